#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "heart/HeartTool.h"
#include "heart/checkup/SP_Manager.h"

namespace heart {

// A check-up station tool: the heart tray tool with the station's hints by number and a ghost of the tool at
// its target. It shows its tray picture 0.26 s after the let-go.
class StationTool : public HeartTool {
  public:
    engine::Ref<SP_Manager> _manager;
    // Set by the first pick-up and never cleared: from then on every drag event that passes the tag moves
    // the tool.
    bool canMove = false;
    // A ghost of the tool at its target, shown while the child drags.
    engine::Ref<engine::GameObject> HintObject;

    void Awake() override;
    void EndDrag() override;
    virtual void HintDhekaDO() {}

    static void register_type();

  protected:
    StationTool();

    virtual int hintNumber() const = 0;
    // Hides the ghost at the end of every drag, allowed or not.
    virtual void hideGhostOnEndDrag();

    bool may_follow() const override { return (canMove || held()) && !locked(); }
    bool may_let_go() const override { return !locked(); }
    void show_hint() override;
    void on_pick_up() override { canMove = true; }
    void hide_hint() override;

    // The parts every tool finds on itself, its slot and in the scene.
    void findParts();
    void startPop(engine::GameObject& obj);
};

}  // namespace heart
