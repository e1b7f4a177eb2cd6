/*
 * Fills in the steps of kit::DragTool for the module's tools: the pick-up test, pictures, sound,
 * hints and rotation. The steps read flags that the variants set in their constructors, while
 * canMove and the gate decide whether a pick-up is allowed. Raycasts go off when the hand picture
 * is shown and come back only at the end of the reset sequence, which keeps the tool from being
 * grabbed again too early.
 */
#include "mother/frame/ToolDrag.h"

#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/iTween.h"
#include "mother/frame/ToolRegulator.h"
#include "mother/frame/toolRegulatorBrainPanel.h"

namespace Mother_Module {

ToolDrag::ToolDrag() {
    returnTime = 0.295f;
    returnEase = engine::kDefaultEase;
    lockedTag = "";
}

void ToolDrag::Start() {
    trayPicture = get_component<engine::Image>();
    handCollider = get_component<engine::Collider2D>();
    if (canMoveFromStart) canMove = true;
    // Must be read before the tool is moved, since home is where it returns. Without the flag,
    // home keeps the scene's `stationaryPosition`.
    if (homeFromStart) home = transform().local_position();
}

ToolDrag* ToolDrag::of(engine::GameObject& object) {
    return object.get_component<ToolDrag>();
}

// A missing sequencer counts as a closed gate: a Panel or Tray tool cannot be picked up in a scene
// without one. A tool with Gate::None skips the test.
bool ToolDrag::gate_open() const {
    switch (gate) {
        case Gate::Panel: {
            engine::Ref<toolRegulatorBrainPanel> panel = toolRegulatorBrainPanel::Instance();
            return panel && panel->tweenScaleComplete;
        }
        case Gate::Tray: {
            engine::Ref<ToolRegulator> tray = ToolRegulator::Instance();
            return tray && tray->tweenScaleComplete;
        }
        case Gate::None:
            break;
    }
    return true;
}

const HintList* ToolDrag::hint_list() const {
    HintController* hints = hint_controller();
    return hints ? &hints->hints : nullptr;
}

void ToolDrag::set_raycast(bool on) {
    if (trayPicture) trayPicture->raycast_target = on;
    if (dragImage) dragImage->raycast_target = on;
}

void ToolDrag::ShowHandPicture() {
    // Done before the return below, so single-image tools and those that keep their picture also
    // stop catching the pointer while in the hand.
    set_raycast(false);
    if (singleImage || !swaps_on_pick_up()) return;
    if (trayPicture) trayPicture->set_enabled(false);
    if (dragImage) dragImage->set_enabled(true);
}

// Leaves raycasts off; reset turns them on after its last wait.
void ToolDrag::ShowTrayPicture() {
    if (singleImage) return;
    if (trayPicture) trayPicture->set_enabled(true);
    if (dragImage) dragImage->set_enabled(false);
}

void ToolDrag::play_pick_up_sound() {
    if (pickUpSound) SoundControlPanel::Play(pickUpSound);
}

void ToolDrag::show_hint() {
    // An override of hint_list must return null when the object has no HintController, because the
    // controller is used here without a further check.
    if (const HintList* list = hint_list()) hint_controller()->EnableHint(*list);
}

void ToolDrag::hide_hint() {
    if (const HintList* list = hint_list()) hint_controller()->DisableHint(*list);
}

void ToolDrag::on_pick_up() {
    if (rotatesOnPickUp)
        engine::iTween::rotate_to(game_object(),
                                  {{"rotation", pickupRotation}, {"time", 0.3f}, {"islocal", true}});
}

void ToolDrag::on_let_go() {
    if (rotatesOnPickUp && turnsBackOnLetGo)
        engine::iTween::rotate_to(game_object(),
                                  {{"rotation", trayRotation}, {"time", 0.3f}, {"islocal", true}});
}

void ToolDrag::picture_back() {
    // Started by the name registered below; that entry points to a virtual method, so a variant's
    // own reset runs.
    start_sequence("reset");
}

engine::Sequence ToolDrag::reset() {
    // With {0.1, 0.1} the picture returns at 0.1 s and raycasts at 0.2 s. With a single wait both
    // happen together; with an empty list raycasts return at once and the picture is not swapped.
    for (size_t i = 0; i < resetWaits.size(); ++i) {
        co_await engine::Wait{resetWaits[i]};
        if (i == 0 && swaps_back()) ShowTrayPicture();
    }
    set_raycast(true);
}

void ToolDrag::register_type() {
    engine::Registry::instance()
        .add<ToolDrag>("Mother_Module.ToolDrag")
        .base<kit::DragTool>()
        .field<engine::Vector3>("stationaryPosition", &ToolDrag::home)
        .field("dragImage", &ToolDrag::dragImage)
        .field("canMove", &ToolDrag::canMove)
        .method("beginDrag", &ToolDrag::beginDrag)
        .method("endDrag", &ToolDrag::endDrag)
        .sequence("reset", &ToolDrag::reset);
}

}  // namespace Mother_Module
