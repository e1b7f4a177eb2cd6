/*
 * Drives the two treatments that do not advance the tool order: suction of the mouth water and
 * oxygen. For both, on_target locks the tool, marks it selected and starts MoveBackE, which plays
 * the treatment, returns the tool and undoes both. The suction tube also works with
 * GameplayMainManager, which regrows the water, clears used and starts Move again.
 */
#include "dentist/teeth/FreeTools.h"

#include "dentist/DentistTween.h"
#include "dentist/frame/Constants_Dentist.h"
#include "dentist/frame/SoundController_Dentist.h"
#include "dentist/teeth/GameplayMainManager.h"
#include "engine/Reflection.h"

namespace dentist {

using engine::EaseType;

WaterMouthTool::WaterMouthTool() {
    targetTag = "MouthWaterCollider";
    movableSprite = "Gameplay/ToolsMove/13Animation/13";
    stationarySprite = movableSprite;
    handPivot = {0.29f, 0.65f};
}

// The attention loop: 3 s of rest, 2 s of pulse, without end. used is read once, at the start, so
// it must be cleared before Move is started or the tube stays still.
engine::Sequence WaterMouthTool::Move() {
    if (used) {
        co_await engine::NextFrame{};
        co_return;
    }
    for (;;) {
        co_await engine::Wait{3};
        set_pulse(true);
        co_await engine::Wait{2};
        set_pulse(false);
    }
}

void WaterMouthTool::on_let_go() {
    FreeTool::on_let_go();
    // Set after the base's handling, so that the pivot and the collider state chosen here are the
    // ones that last.
    set_pivot(handPivot);
    // The tube's box stays on in the tray.
    if (handCollider) handCollider->set_enabled(true);
    start_sequence("Move");
}

void WaterMouthTool::on_target(engine::Collider2D& /*target*/) {
    hide_hint();
    canMove = false;
    isBegin = false;
    forget_hold();
    setToolSelected(true);
    if (moveableParent) move_under(*moveableParent);
    dentist::move_local(game_object(), {240, -180, 0}, 1);
    dentist::rotate_local(game_object(), {0, 0, 24}, 1);
    // Set before the sequence starts, so a Move started from now on ends at once until the manager
    // clears the flag.
    used = true;
    start_sequence("MoveBackE");
}

// Sucks the water away, shows the finish effect and brings the tube home before unlocking it.
engine::Sequence WaterMouthTool::MoveBackE() {
    if (auto* b = bank()) b->PlayWaterSuckingSound();
    canMove = false;
    co_await engine::Wait{1};
    if (mouthWaterGO) dentist::scale_local(*mouthWaterGO, {0, 0, 0}, 5, EaseType::Linear);
    set_look(spriteAnim1);
    // Eight rounds of 0.4 s make 3.2 s of flicker. With the 2 s wait below that is 5.2 s, just
    // past the 5 s shrink, so the finish effect appears when the water is gone.
    for (int shown = 0; shown < 8; ++shown) {
        co_await engine::Wait{0.2f};
        set_look(spriteAnim2);
        co_await engine::Wait{0.2f};
        set_look(spriteAnim1);
    }
    if (auto* b = bank()) b->StopWaterSuckingSound();
    set_look(stationarySprite);
    co_await engine::Wait{2};
    set_active(finishParticle, true);
    co_await engine::Wait{3};
    set_active(finishParticle, false);
    // Undoes the 24 degree tilt given in on_target.
    dentist::rotate_local(game_object(), {0, 0, 0}, 0.5f);
    if (stationaryParent) move_under(*stationaryParent);
    dentist::move_local(game_object(), home, MyConstants::moveBackSpeedMain, EaseType::Linear);
    co_await engine::Wait{1};
    if (handCollider) handCollider->set_enabled(false);
    co_await engine::Wait{1};
    canMove = true;
    if (handCollider) handCollider->set_enabled(true);
    // Asked for only now, with the tube home and unlocked, so the water does not start to return
    // during the suction.
    if (auto* m = manager()) m->ResetMouthWater();
    setToolSelected(false);
}

void WaterMouthTool::register_type() {
    using T = WaterMouthTool;
    engine::Registry::instance()
        .add<T>("WaterMouthTool")
        .base<FreeTool>()
        .field("mouthWaterGO", &T::mouthWaterGO)
        .field("used", &T::used)
        .sequence("Move", &T::Move)
        .sequence("MoveBackE", &T::MoveBackE);
}

CylinderOxygenTool::CylinderOxygenTool() {
    targetTag = "OxygenCylinderCollider";
    movableSprite = "Gameplay/ToolsMove/14";
    stationarySprite = "Gameplay/ToolsMove/15";
    handPivot = {0.5f, 0.8f};
}

engine::Sequence CylinderOxygenTool::Move() {
    for (;;) {
        co_await engine::Wait{5};
        set_pulse(true);
        co_await engine::Wait{2};
        set_pulse(false);
    }
}

void CylinderOxygenTool::play_pick_up_sound() {
    if (auto* b = bank()) b->PlayButtonTapSound();
}

void CylinderOxygenTool::on_let_go() {
    FreeTool::on_let_go();
    // Unlike the suction tube, the cylinder keeps its collider off while it lies in the tray.
    if (handCollider) handCollider->set_enabled(false);
}

void CylinderOxygenTool::on_target(engine::Collider2D& target) {
    hide_hint();
    canMove = false;
    isBegin = false;
    forget_hold();
    setToolSelected(true);
    // Moved under the new parent first, since the target below is a local position.
    if (moveableParent) move_under(*moveableParent);
    dentist::move_local(game_object(), target.transform().local_position(), 0.5f);
    start_sequence("MoveBackE");
}

// Waits for the pop to end, then gives 7 s of oxygen and 3 s of finish effect. The mask sound runs
// through both and stops only before the return.
engine::Sequence CylinderOxygenTool::MoveBackE() {
    co_await dentist::pop(game_object());
    if (auto* b = bank()) b->PlayOxygenMaskSound();
    canMove = false;
    set_active(oxygenParticles, true);
    co_await engine::Wait{7};
    set_active(oxygenParticles, false);
    set_active(finishParticle, true);
    co_await engine::Wait{3};
    set_active(finishParticle, false);
    if (auto* b = bank()) b->StopOxygenMaskSound();
    return_to_tray(MyConstants::moveBackSpeedMain, EaseType::Linear);
    co_await engine::Wait{1};
    if (handCollider) handCollider->set_enabled(false);
    if (auto* b = bank()) b->PlayDoneEffectSound();
    setToolSelected(false);
    // Unlocked before the attention loop restarts, so the cylinder can be picked up whenever it
    // pulses.
    canMove = true;
    start_sequence("Move");
}

void CylinderOxygenTool::register_type() {
    using T = CylinderOxygenTool;
    engine::Registry::instance()
        .add<T>("CylinderOxygenTool")
        .base<FreeTool>()
        .field("oxygenParticles", &T::oxygenParticles)
        .sequence("Move", &T::Move)
        .sequence("MoveBackE", &T::MoveBackE);
}

}  // namespace dentist
