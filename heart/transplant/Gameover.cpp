/*
 * Shows the game-over message over a blinking background and takes the player back to the level
 * selection. Start looks up the image, the message and the sound controller that the later calls
 * use, so it has to run before ShowPopup. From there the blink runs on until HomeClick stops it
 * and starts the way out.
 */
#include "heart/transplant/Gameover.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/Fade.h"
#include "heart/HeartMotions.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"

namespace heart {

using engine::EaseType;

void Gameover::Start() {
    bg_img = get_component<engine::Image>();
    // A fade to 0 over no time, so the background starts out transparent.
    bg_img->cross_fade_alpha(0, 0, true);
    text = &heart::child(game_object(), 0);
    _sc = engine::find_object_of_type<SoundController>();
}

void Gameover::ShowPopup() {
    _sc->PlayAlarm();
    home->set_active(true);
    start_sequence("Blink");
    heart::scale_to(*text, {1, 1, 1}, 0.3f, EaseType::EaseOutBack);
}

engine::Sequence Gameover::Blink() {
    bg_img->set_enabled(true);
    co_await heart::blink(bg_img, -1);
}

void Gameover::ClosePopup() {
    heart::scale_to(*text, {0, 0, 0}, 0.3f, EaseType::EaseInBack);
}

void Gameover::HomeClick() {
    // This has to come before GoHome starts, or it would stop that sequence too.
    stop_all_sequences();
    start_sequence(GoHome());
}

engine::Sequence Gameover::GoHome() {
    frame::Exit_HeartInjection::LoadStarts();
    frame::Fade::_Fade->FadeInFadeOut();
    // The fade gets 0.7 s before the scene is replaced.
    co_await engine::Wait{0.7f};
    engine::load_scene("GPSelectionScreen");
}

void Gameover::register_type() {
    engine::Registry::instance()
        .add<Gameover>("Gameover")
        .field("home", &Gameover::home)
        .method("ShowPopup", &Gameover::ShowPopup)
        .method("ClosePopup", &Gameover::ClosePopup)
        .method("HomeClick", &Gameover::HomeClick)
        .sequence("Blink", &Gameover::Blink);
}

}  // namespace heart
