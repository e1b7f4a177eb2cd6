/*
 * Runs a timed warning: ShowPopup sounds the alarm, starts the blinking and grows the text, and
 * BG_Blink closes it again when the blinking ends.
 */
#include "heart/SP_Slowdown.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "heart/HeartMotions.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"

void SP_Slowdown::Awake() {
    bg_img = get_component<engine::Image>();
    // Starts clear, so the first fade to opaque shows.
    bg_img->cross_fade_alpha(0, 0, true);
    text = &heart::child(game_object(), 0);
    _sc = engine::find_object_of_type<SoundController>();
}

void SP_Slowdown::ShowPopup() {
    play_alarm();
    start_sequence(BG_Blink());
    heart::scale_to(*text, {1, 1, 1}, 0.3f, engine::EaseType::EaseOutBack);
}

engine::Sequence SP_Slowdown::BG_Blink() {
    bg_img->set_enabled(true);
    co_await heart::blink(bg_img, 4);
    // Lets the last 0.15 s fade finish before the image goes off; after four rounds of 0.4 s, the
    // text starts shrinking at 1.76 s.
    co_await engine::Wait{0.16f};
    bg_img->set_enabled(false);
    ClosePopup();
}

void SP_Slowdown::play_alarm() {
    _sc->PlayAlarm();
}

void SP_Slowdown::ClosePopup() {
    heart::scale_to(*text, {0, 0, 0}, 0.3f, engine::EaseType::EaseInBack);
}

void SP_Slowdown::register_type() {
    engine::Registry::instance()
        .add<SP_Slowdown>("SP_Slowdown")
        .method("ShowPopup", &SP_Slowdown::ShowPopup)
        .method("ClosePopup", &SP_Slowdown::ClosePopup)
        .sequence("BG_Blink", &SP_Slowdown::BG_Blink);
}
