/*
 * Runs the syringe step from the drop on its target to the hand-over. on_target fixes the syringe
 * in place and unlocks tapping; InjectionClick then judges each tap by the time since the one
 * before and either pushes the piston, starts Reset or starts InjectionBack. The tap count and the
 * time of the last tap carry over between calls, and the collider stored by on_target has to be
 * there before InjectionBack runs.
 */
#include "heart/transplant/HS_Injection.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/tween/iTween.h"
#include "heart/Constans.h"
#include "heart/HeartTween.h"
#include "heart/checkup/SP_Slowdown.h"
#include "heart/transplant/GpTimer.h"
#include "heart/transplant/HS_Tools.h"

namespace heart {

using engine::EaseType;

void HS_Injection::Awake() {
    HS_Tool::Awake();
    _slowdown = engine::find_object_of_type<SP_Slowdown>();
    _timer = engine::find_object_of_type<GpTimer>();
    Inject_Hint->set_active(false);
}

void HS_Injection::on_target(engine::Collider2D& other) {
    attachTo(other.game_object());
    heart::move_local(game_object(), {98, -107, 0}, 0.1f);
    engine::iTween::rotate_to(game_object(), {{"rotation", engine::Vector3{0, 0, 30}}, {"time", 0.1f}});
    hint->set_active(false);
    Inject_Hint->set_active(true);
    injection_collider = &other.game_object();
    _sc->PlayNeedleInLvl2();
    _sc->PlayInjectionInsertSound();
    setMovingTag("MoveToolTag");
}

void HS_Injection::InjectionClick() {
    if (!movingFree()) return;
    clicks += 1;
    currentTime = engine::Time::time();
    float gap = currentTime - previousTime;
    // Taps at 10.0, 10.5 and 10.7 s give the third a gap of 0.2 s, so the count returns to 0; that
    // tap still sets previousTime, so the next one has to come after 11.0 s. A hurried fifth tap
    // fits neither this branch nor the next: it just moves the piston, and the next slow tap
    // finishes.
    if (gap <= 0.3f && clicks >= 1 && clicks <= 4) {
        _slowdown->ShowPopup();
        _sc->onBpCheckWrong->play();
        start_sequence("Reset");
    } else if (gap > 0.3f && clicks >= 5 && !done) {
        // Locked before the sequence starts, as InjectionBack waits 1 s with the syringe still in
        // place.
        setMovingTag("Untagged");
        done = true;
        start_sequence("InjectionBack");
    } else {
        Inject_Hint->set_active(true);
        float y = piston->transform().local_position().y;
        heart::move_local(*piston, {0, y + 15, 0}, 1);
    }
    previousTime = currentTime;
}

engine::Sequence HS_Injection::Reset() {
    clicks = 0;
    heart::move_local(*piston, {0, -127, 0}, 0.2f, EaseType::Linear);
    co_await engine::Wait{0.3f};
    setMovingTag("MoveToolTag");
}

engine::Sequence HS_Injection::InjectionBack() {
    Inject_Hint->set_active(false);
    finishParticles(*injection_collider, {0, 0, -10});
    co_await engine::Wait{1};
    comeBackAndLeave(0.26f);
    heart::rotate_local_z(game_object(), 0, 0.25f);
    _manager->EnableTool(1);
    if (Constans::GP_NO == 8) _timer->invoke("BringBar", 1);
}

void HS_Injection::register_type() {
    engine::Registry::instance()
        .add<HS_Injection>("HS_Injection")
        .base<HS_Tool>()
        .field("piston", &HS_Injection::piston)
        .field("hint", &HS_Injection::hint)
        .field("Inject_Hint", &HS_Injection::Inject_Hint)
        .method("InjectionClick", &HS_Injection::InjectionClick)
        .sequence("Reset", &HS_Injection::Reset)
        .sequence("InjectionBack", &HS_Injection::InjectionBack);
}

}  // namespace heart
