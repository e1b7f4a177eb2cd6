#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "heart/SP_Manager.h"
#include "heart/SoundController.h"
#include "kit/DragTool.h"

// What every check-up station tool shares: the tray layout and the station's hints. The tool is the first
// child of its tray slot; its own image is the tray picture and its first child the picture shown while
// dragged. It hangs 150 pixels left of and above the finger, drags only while it is not tagged "Untagged",
// glides home in 0.25 s and shows its tray picture 0.26 s after the let-go.
class StationTool : public kit::DragTool {
  public:
    engine::Ref<engine::GameObject> bottom_tray;
    engine::Ref<SP_Manager> _manager;
    engine::Ref<SoundController> _sc;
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
    void set_pulse(bool on) override;

    // The parts every tool finds on itself, its slot and in the scene.
    void findParts();
    // Untagged, under the target (world position kept), its box collider off.
    void attachTo(engine::GameObject& target);
    void setColliderEnabled(bool on);
    void startPop(engine::GameObject& obj);
};
