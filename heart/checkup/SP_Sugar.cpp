/*
 * Plays the blood-sugar test as a chain of timed steps. Picking the meter up or letting it go
 * slides a close-up in or out; landing on the target starts ShowBlood, which leads through
 * SugarReadingStart, the repeating SugarReading and BlinkReading to moveback_movingsugar. The
 * steps are started by name, so the strings must match those in register_type. The last step calls
 * ChangeScene instead of enabling another tool.
 */
#include "heart/checkup/SP_Sugar.h"

#include <string>

#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/tween/TweenScale.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"

namespace heart {

using engine::EaseType;

void SP_Sugar::BeginDrag() {
    StationTool::BeginDrag();
    // Also on the placed meter, whose drag is ignored.
    HintDhekaDO();
}

void SP_Sugar::on_pick_up() {
    StationTool::on_pick_up();
    start_sequence("HandPopup_comein");
}

void SP_Sugar::on_let_go() {
    start_sequence("HandPopup_goback");
}

void SP_Sugar::HintDhekaDO() {
    heart::move_local(*HintObject, {-100, -87, 0}, 0.1f);
    heart::rotate_local_z(*HintObject, 318, 0.3f, EaseType::Linear);
    HintObject->set_active(true);
}

// Waits as long as HandPopup_goback does, which keeps quick changes in order: picked up at 0 s and
// let go at 0.1 s, the close-up starts in at 0.2 s and out at 0.3 s.
engine::Sequence SP_Sugar::HandPopup_comein() {
    co_await engine::Wait{0.2f};
    heart::move_local(*sugarPopup, {0, 0, 0}, 0.25f);
}

engine::Sequence SP_Sugar::HandPopup_goback() {
    co_await engine::Wait{0.2f};
    heart::move_local(*sugarPopup, {0, 980, 0}, 0.25f);
}

void SP_Sugar::on_target(engine::Collider2D& other) {
    SoundController::_sc->PlaySugerCheck();
    // Kept because moveback_movingsugar plays the finish particles there, long after this call.
    sugar_collider = &other.game_object();
    attachTo(other.game_object());
    handPicture->set_tag("MoveToolTag");
    sugar_reading->game_object().set_active(true);
    other.transform().set_as_first_sibling();
    heart::move_local(game_object(), {-100, -87, 0}, 0.1f);
    heart::rotate_local_z(game_object(), 318, 0.3f, EaseType::Linear);
    _manager->DisbaleHint(4);
    start_sequence("ShowBlood");
    HintObject->set_active(false);
}

engine::Sequence SP_Sugar::ShowBlood() {
    co_await engine::Wait{0.5f};
    heart::need<engine::TweenScale>(*blood).set_enabled(true);
    co_await engine::Wait{2};
    heart::need<engine::Image>(*blood).cross_fade_alpha(0, 0.4f, true);
    // Comes 0.3 s into the 0.4 s fade; with the 0.1 s before the first tick, the number starts to
    // change as the blood vanishes.
    invoke("SugarReadingStart", 0.3f);
}

void SP_Sugar::SugarReadingStart() {
    random_reading = engine::Random::range(160, 200);
    invoke_repeating("SugarReading", 0.1f, 0.1f);
    SoundController::_sc->PlaySugerReding(true);
}

// Each tick adds one and only an exact match stops the count, so it has to begin below the drawn
// target. From 150 with a target of 172, it would take 22 ticks, about 2.2 s.
void SP_Sugar::SugarReading() {
    ++initial_sugarlevel;
    sugar_reading->text = std::to_string(initial_sugarlevel);
    if (initial_sugarlevel != random_reading) return;
    SoundController::_sc->PlaySugerReding(false);
    cancel_invoke("SugarReading");
    start_sequence("BlinkReading");
}

// Holds the final number for 1 s and then blinks it twice in phases of 0.5 s. It ends switched on,
// so the reading stays visible while the meter waits to go back.
engine::Sequence SP_Sugar::BlinkReading() {
    engine::GameObject& reading = sugar_reading->game_object();
    co_await engine::Wait{1};
    reading.set_active(false);
    co_await engine::Wait{0.5f};
    reading.set_active(true);
    co_await engine::Wait{0.5f};
    reading.set_active(false);
    co_await engine::Wait{0.5f};
    reading.set_active(true);
    start_sequence("moveback_movingsugar");
}

engine::Sequence SP_Sugar::moveback_movingsugar() {
    co_await engine::Wait{1.5f};
    _manager->PlayFinishParticles(sugar_collider.get());
    co_await engine::Wait{0.5f};
    // The new parent comes first, since home is then reached in the tray's own coordinates.
    transform().set_parent(&bottom_tray->transform());
    heart::move_local(game_object(), home, 0.3f);
    heart::rotate_local_z(game_object(), 0, 0.3f);
    co_await engine::Wait{0.3f};
    heart::move_local(*sugarPopup, {0, 980, 0}, 0.4f, EaseType::EaseInBack);
    _sc->PlayPopupWooshSound();
    ShowTrayPicture();
    _manager->ChangeScene();
}

void SP_Sugar::register_type() {
    engine::Registry::instance()
        .add<SP_Sugar>("SP_Sugar")
        .base<StationTool>()
        .field("sugarPopup", &SP_Sugar::sugarPopup)
        .field("sugar_reading", &SP_Sugar::sugar_reading)
        .field("blood", &SP_Sugar::blood)
        .method("SugarReadingStart", &SP_Sugar::SugarReadingStart)
        .method("SugarReading", &SP_Sugar::SugarReading)
        .sequence("ShowBlood", &SP_Sugar::ShowBlood)
        .sequence("HandPopup_comein", &SP_Sugar::HandPopup_comein)
        .sequence("HandPopup_goback", &SP_Sugar::HandPopup_goback)
        .sequence("BlinkReading", &SP_Sugar::BlinkReading)
        .sequence("moveback_movingsugar", &SP_Sugar::moveback_movingsugar);
}

}  // namespace heart
