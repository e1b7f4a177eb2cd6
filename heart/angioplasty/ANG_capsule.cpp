/*
 * Plays the capsule step from the contact with the mouth to whatever follows it in the level. The
 * contact shrinks the capsule away and starts TimerMoveIn, which runs the clock and then starts
 * EnablePopup, where the level number decides how to go on.
 */
#include "heart/angioplasty/ANG_capsule.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "heart/Constans.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "heart/angioplasty/ANG_rod.h"

namespace heart {

// Does its own lookup instead of calling findParts, which would also take child 0 as the hand
// picture.
void ANG_capsule::Start() {
    trayPicture = get_component<engine::Image>();
    bottom_tray = &heart::parent(game_object());
    _manager = engine::find_object_of_type<SP_Manager>();
    _sc = engine::find_object_of_type<SoundController>();
}

void ANG_capsule::HintDhekaDO() {
    heart::move_local(game_object(), {-2.6f, 1.6f, 0}, 0.03f);
    HintObject->set_active(true);
    Mounth->set_active(true);
}

void ANG_capsule::hideGhostOnEndDrag() {
    HintObject->set_active(false);
    Mounth->set_active(false);
}

// The capsule is attached first because the offset (-2.6, 1.6) is local to the target. The move
// and the shrinking both last 0.3 s, so it vanishes as it arrives.
void ANG_capsule::on_target(engine::Collider2D& other) {
    SoundController::_sc->PlayEatingCapsule();
    capsule_collider = &other.game_object();
    attachTo(other.game_object());
    heart::move_local(game_object(), {-2.6f, 1.6f, 0}, 0.3f);
    heart::scale_to(game_object(), {0, 0, 0}, 0.3f);
    _manager->DisbaleHint(4);
    start_sequence(TimerMoveIn());
    HintObject->set_active(false);
}

// Counted from the contact, the ticking starts at 1.0 s and stops at 11.0 s, the finish sound
// comes at 11.1 s, and at 11.2 s the clock slides out and EnablePopup starts.
engine::Sequence ANG_capsule::TimerMoveIn() {
    co_await engine::Wait{0.5f};
    heart::need<engine::TweenPosition>(*TimerObj).set_enabled(true);
    co_await engine::Wait{0.5f};
    _sc->PlayClockTickTick(true);
    heart::need<engine::TweenRotation>(heart::child(*TimerObj, 0)).set_enabled(true);
    co_await engine::Wait{10};
    _sc->PlayClockTickTick(false);
    co_await engine::Wait{0.1f};
    _sc->PlayClockFinish();
    co_await engine::Wait{0.1f};
    heart::need<engine::TweenPosition>(*TimerObj).play_reverse();
    start_sequence(EnablePopup());
}

// Tool 5 is enabled without a wait, while the popup of level 1 gives the clock 0.5 s to leave.
// `ang` is needed in level 1 only, and other level numbers do nothing.
engine::Sequence ANG_capsule::EnablePopup() {
    // Level 3 goes on like level 2: a capsule that opened nothing would stall the level.
    if (Constans::GP_NO == 2 || Constans::GP_NO == 3) {
        _manager->EnableTool(5);
    } else if (Constans::GP_NO == 1) {
        co_await engine::Wait{0.5f};
        _sc->PlayPopupDown();
        ang->ShowLevelCompletePopup();
    }
}

void ANG_capsule::register_type() {
    engine::Registry::instance()
        .add<ANG_capsule>("ANG_capsule")
        .base<StationTool>()
        .field("TimerObj", &ANG_capsule::TimerObj)
        .field("Mounth", &ANG_capsule::Mounth)
        .field("ang", &ANG_capsule::ang)
        .sequence("TimerMoveIn", &ANG_capsule::TimerMoveIn)
        .sequence("EnablePopup", &ANG_capsule::EnablePopup);
}

}  // namespace heart
