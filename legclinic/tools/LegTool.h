#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/physics/Collider2D.h"
#include "legclinic/tools/MoveToolController.h"

namespace FootSurgery_Module {

class GamePlayManager;

// What every leg-clinic tool script shares, beside the drag controller on its object (or the object above,
// for a tool that drags a separate picture): a contact counts when the target wears `tagtoCheck` and the
// child is dragging; the steps' small moves (target on top, colliders and hint off, the tool under the
// target); the count against `numberOfDirtsToRemove`; and the ends: the hand-over to the next tool or the
// level end.
class LegTool : public engine::Behaviour {
  public:
    std::string tagtoCheck;
    int numberOfDirtsToRemove = 1;
    engine::Ref<engine::GameObject> GO_gameplayManager;

    int dirtCount() const { return dirtCount_; }

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void register_type();

  protected:
    virtual void on_contact(engine::GameObject& target) = 0;

    MoveTool_Controller& controller();
    engine::Collider2D* ownCollider() const { return ownCollider_.get(); }
    bool accepts(const engine::Collider2D& other);
    // The mood message to the patient manager, when the scene names it.
    void mood(const char* message);
    // The patient manager found by type, for the voice lines.
    static void voice(void (GamePlayManager::*line)());

    // How a tool takes hold of the target it touched: drawn above its siblings, put under it (keeping its
    // place on the screen), lying on it (a drop leaves it there).
    struct Hold {
        bool onTop = true;
        bool under = true;
        bool stays = false;
    };
    // The hold most tools take at a contact: the target's collider and the tool's off, the tool locked, the
    // target's hint off, and what `how` asks for.
    void lockOn(engine::GameObject& target, Hold how);

    static void on_top(engine::GameObject& target) { target.transform().set_as_last_sibling(); }
    static void collider_off(engine::GameObject& target);
    void ownColliderOff();
    // Under the target, keeping its place on the screen.
    void putUnder(engine::GameObject& target) { transform().set_parent(&target.transform(), true); }
    // The target lays the tool on its tool place when it keeps tools.
    void placeOn(engine::GameObject& target);
    // The tool's holder (its parent) slides out to the left, taking the tool with it.
    void holderOut();
    // The dirt picture of a target: its first child.
    static engine::GameObject* dirtOf(engine::GameObject& target);

    // One more target done; true once the count is met.
    bool countOne() {
        ++dirtCount_;
        return done();
    }
    bool done() const { return dirtCount_ >= numberOfDirtsToRemove; }
    // The hand-over as a delayed call, so that it comes also when this tool is switched off meanwhile.
    void handOverIn(float delay);
    void handOverNow();
    static void levelEnd();

  private:
    engine::Ref<MoveTool_Controller> controller_;
    engine::Ref<engine::Collider2D> ownCollider_;
    int dirtCount_ = 0;
};

}  // namespace FootSurgery_Module
