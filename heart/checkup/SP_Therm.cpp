/*
 * Carries the thermometer from its target back to the tray and then on to the next step of the
 * station. on_target starts a chain of timed calls: a counting reading, a blink, the way back and
 * the send-out, each link starting the next. The names given to invoke, invoke_repeating and
 * start_sequence are those registered in register_type, so a renamed method has to change in both
 * places. Constans::GP_NO picks the hint number, the final reading and the way the station goes
 * on.
 */
#include "heart/checkup/SP_Therm.h"

#include <string>

#include "engine/Reflection.h"
#include "heart/Constans.h"
#include "heart/HeartTween.h"

namespace heart {

using engine::EaseType;

// The base's show_hint and hide_hint ask for this number too, so the hint shown and the hint taken
// away stay the same one.
int SP_Therm::hintNumber() const {
    return Constans::GP_NO == 1 ? 2 : 3;
}

// The ghost gets its pose before it is switched on; the 0.02 s move is nearly a jump, while the
// turn to 350 degrees takes 0.2 s.
void SP_Therm::HintDhekaDO() {
    heart::move_local(*HintObject, {-70, -150, 0}, 0.02f, EaseType::Linear);
    heart::rotate_local_z(*HintObject, 350, 0.2f, EaseType::Linear);
    HintObject->set_active(true);
}

void SP_Therm::ShowTrayPicture() {
    StationTool::ShowTrayPicture();
    heart::move_local(game_object(), home, 0.3f);
}

// Attaches first, because the move and the turn that follow are in local coordinates. The count
// starts after 0.2 s, the length of both tweens, so the tool is in place by then.
void SP_Therm::on_target(engine::Collider2D& other) {
    attachTo(other.game_object());
    heart::move_local(game_object(), {-70, -50, 0}, 0.2f, EaseType::Linear);
    heart::rotate_local_z(game_object(), 350, 0.2f, EaseType::Linear);
    // Kept for ThermBack, which plays the finish particles at this object.
    therm_collider = &other.game_object();
    invoke("ThermTextAnimationStart", 0.2f);
    _manager->DisbaleHint(hintNumber());
    _sc->PlayTempSound();
    HintObject->set_active(false);
}

void SP_Therm::ThermTextAnimationStart() {
    randomNo = Constans::GP_NO == 1 ? 104 : 99;
    invoke_repeating("ThermTextAnimation", 0.1f, 0.1f);
    SoundController::_sc->PlayTempIncrease(true);
}

void SP_Therm::ThermTextAnimation() {
    ++upper_reading;
    ThermText->text = std::to_string(upper_reading);
    if (upper_reading != randomNo) return;
    SoundController::_sc->PlayTempIncrease(false);
    cancel_invoke("ThermTextAnimation");
    start_sequence("BlinkReading");
}

// Four rounds of 0.4 s after a 0.1 s pause, about 1.7 s in all. Each round ends with the text
// switched on, so the reading stays visible afterwards.
engine::Sequence SP_Therm::BlinkReading() {
    co_await engine::Wait{0.1f};
    SoundController::_sc->PlayTempAlert();
    for (int i = 0; i < 4; ++i) {
        co_await engine::Wait{0.2f};
        ThermText->game_object().set_active(false);
        co_await engine::Wait{0.2f};
        ThermText->game_object().set_active(true);
    }
    start_sequence(ThermBack());
}

// The tool becomes a child of the tray before it moves, so the local position 0, 0, 0 is the
// tray's own origin. The second wait matches the 0.3 s tweens.
engine::Sequence SP_Therm::ThermBack() {
    co_await engine::Wait{0.2f};
    _manager->PlayFinishParticles(therm_collider.get());
    transform().set_parent(&bottom_tray->transform());
    heart::move_local(game_object(), {0, 0, 0}, 0.3f);
    heart::rotate_local_z(game_object(), 0, 0.3f);
    co_await engine::Wait{0.3f};
    ShowTrayPicture();
    SendOut();
    // Level 1 stops here until its popup calls CallNextTool; the other levels enable tool 3 at
    // once.
    if (Constans::GP_NO == 1)
        PopUp->set_active(true);
    else
        _manager->EnableTool(3);
}

void SP_Therm::SendOut() {
    trayPicture->set_enabled(true);
    heart::move_local(game_object(), SendOutPosition, 0.3f);
    handPicture->set_active(false);
}

// Level 1 goes on to tool 4, where the other levels got tool 3 from ThermBack.
void SP_Therm::CallNextTool() {
    PopUp->set_active(false);
    _manager->EnableTool(4);
}

void SP_Therm::register_type() {
    engine::Registry::instance()
        .add<SP_Therm>("SP_Therm")
        .base<StationTool>()
        .field("SendOutPosition", &SP_Therm::SendOutPosition)
        .field("ThermText", &SP_Therm::ThermText)
        .field("PopUp", &SP_Therm::PopUp)
        .method("ThermTextAnimationStart", &SP_Therm::ThermTextAnimationStart)
        .method("ThermTextAnimation", &SP_Therm::ThermTextAnimation)
        .method("SendOut", &SP_Therm::SendOut)
        .method("CallNextTool", &SP_Therm::CallNextTool)
        .sequence("BlinkReading", &SP_Therm::BlinkReading)
        .sequence("ThermBack", &SP_Therm::ThermBack);
}

}  // namespace heart
