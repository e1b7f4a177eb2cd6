/*
 * Gives the hold tool its electrode behaviour: where it shows its ghost, how it settles on the
 * patient and what comes next. One number links the steps: with Nexttool 4, hint 3 is switched off
 * and tool 4 enabled.
 */
#include "heart/checkup/New_ECG.h"

#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"

namespace heart {

void New_ECG::HintDhekaDO() {
    heart::move_local(game_object(), {53, -685, 0}, 0.02f);
    HintObject->set_active(true);
}

// Hint_Drag may be left unset.
void New_ECG::onContactStep() {
    if (Hint_Drag) Hint_Drag->set_active(false);
}

// The last electrode keeps its ghost between drags until Complete hides it.
void New_ECG::hideGhostOnEndDrag() {
    if (!_iAmTheLast) HintObject->set_active(false);
}

engine::Sequence New_ECG::Complete() {
    _manager->DisbaleHint(Nexttool - 1);
    BarLoaded = true;
    playOwnParticles();
    setColliderEnabled(false);
    game_object().set_tag("Untagged");
    // The new parent comes first, so that local (0, 0, 0) is the target's own position.
    transform().set_parent(&oxygen_collider->transform());
    heart::move_local(game_object(), {0, 0, 0}, 0.2f);
    _bar->BarBack();
    HintObject->set_active(false);
    if (_iAmTheLast)
        heart::need<engine::TweenPosition>(*_machine).set_enabled(true);
    else
        _manager->EnableTool(Nexttool);
    // Nothing is awaited here, so this is what makes the function a coroutine.
    co_return;
}

void New_ECG::register_type() {
    engine::Registry::instance()
        .add<New_ECG>("New_ECG")
        .base<HoldToFillTool>()
        .field("oxygen_collider", &New_ECG::oxygen_collider)
        .field("Hint_Drag", &New_ECG::Hint_Drag)
        .field("Nexttool", &New_ECG::Nexttool)
        .field("_iAmTheLast", &New_ECG::_iAmTheLast)
        .field("_machine", &New_ECG::_machine)
        .method("HintDhekaDO", &New_ECG::HintDhekaDO);
}

}  // namespace heart
