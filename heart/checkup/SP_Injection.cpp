/*
 * Plays the injection as a count of well-spaced presses. Landing on the arm poses the syringe and
 * remembers the target, InjectionClick judges each press by the time since the last, and then
 * either Reset refills the syringe or InjectionBack returns it to the tray and enables the next
 * tool. The hand picture's tag gates the presses: it is Untagged during a refill and after the
 * finish.
 */
#include "heart/checkup/SP_Injection.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"

namespace heart {

using engine::EaseType;

void SP_Injection::Awake() {
    StationTool::Awake();
    _slowdown = engine::find_object_of_type<SP_Slowdown>();
}

void SP_Injection::on_pick_up() {
    StationTool::on_pick_up();
    if (hasPopup) return;
    _sc->PlayPopupDown();
    heart::move_local(*injection_popup, {0, 0, 0}, 0.4f, EaseType::EaseOutBack);
    hasPopup = true;
}

void SP_Injection::on_target(engine::Collider2D& other) {
    injection_collider = &other.game_object();
    attachTo(other.game_object());
    heart::move_local(game_object(), {-87, 184, 0}, 0.3f, EaseType::Linear);
    heart::rotate_local_z(game_object(), 204, 0.3f, EaseType::Linear);
    heart::scale_to(heart::child(other.game_object(), 0), {1, 1, 1}, 0.1f, EaseType::Linear, 0.3f);
    handPicture->set_tag("MoveToolTag");
    _manager->DisbaleHint(4);
}

// The count includes the current press when it is tested. With presses 0.5 s apart, four push the
// piston and the fifth finishes without a push. A fifth press after 0.32 s is neither too fast nor
// slow enough, so it pushes as usual and a later, slower press finishes.
void SP_Injection::InjectionClick() {
    if (handPicture->compare_tag("Untagged")) return;
    ++clicks;
    currentTime = engine::Time::time();
    float d = currentTime - previousTime;
    if (d <= 0.3f && clicks <= 5) {
        _slowdown->ShowPopup();
        start_sequence(Reset());
    } else if (d >= 0.35f && clicks >= 5 && !done) {
        handPicture->set_tag("Untagged");
        done = true;
        start_sequence(InjectionBack());
    } else {
        // Each push starts from the current values, and its 0.2 s move is over before a press more
        // than 0.3 s later. From the refilled state, four pushes take the piston from -157 to -77
        // and the medicine's height from 0.8 to 0.48.
        engine::Vector3 p = piston->transform().local_position();
        engine::Vector3 m = medicine->transform().local_scale();
        heart::move_local(*piston, {0, p.y + 20, 0}, 0.2f);
        heart::scale_to(*medicine, {1, m.y - 0.08f, 0}, 0.2f);
        _sc->PlayInjectionInsertSound();
    }
    previousTime = currentTime;
}

engine::Sequence SP_Injection::Reset() {
    handPicture->set_tag("Untagged");
    clicks = 0;
    heart::move_local(*piston, {0, -157, 0}, 0.2f, EaseType::Linear);
    heart::scale_to(*medicine, {1, 0.8f, 1}, 0.2f, EaseType::Linear);
    // Longer than the 0.2 s refill, so the next accepted press reads settled values.
    co_await engine::Wait{0.3f};
    handPicture->set_tag("MoveToolTag");
}

engine::Sequence SP_Injection::InjectionBack() {
    _manager->PlayFinishParticles(injection_collider.get());
    co_await engine::Wait{0.5f};
    // home is used as a local position, so the syringe must be under the tray before it moves
    // there.
    transform().set_parent(&bottom_tray->transform());
    heart::move_local(game_object(), home, 0.3f);
    heart::rotate_local_z(game_object(), 0, 0.3f);
    co_await engine::Wait{0.3f};
    heart::move_local(*injection_popup, {0, 800, 0}, 0.4f, EaseType::EaseInBack);
    _sc->PlayPopupWooshSound();
    ShowTrayPicture();
    // The station has no "ToolsBack" to ask for, so the syringe hands on itself and the level goes on.
    _manager->EnableTool(Nexttool);
}

void SP_Injection::register_type() {
    engine::Registry::instance()
        .add<SP_Injection>("SP_Injection")
        .base<StationTool>()
        .field("injection_popup", &SP_Injection::injection_popup)
        .field("piston", &SP_Injection::piston)
        .field("medicine", &SP_Injection::medicine)
        .field("Nexttool", &SP_Injection::Nexttool)
        .method("InjectionClick", &SP_Injection::InjectionClick)
        .sequence("Reset", &SP_Injection::Reset)
        .sequence("InjectionBack", &SP_Injection::InjectionBack);
}

}  // namespace heart
