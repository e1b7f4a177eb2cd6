/*
 * Blinks a full-screen image while a text scales in, then scales the text out again. ShowPopup
 * starts BG_Blink, which ends by calling ClosePopup, so one call runs the whole warning. Awake has
 * to run first, because it fetches the image and the text that the other methods use without a
 * check.
 */
#include "kit/SlowdownWarning.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/tween/iTween.h"

namespace kit {

namespace {

void scale_to(engine::GameObject& go, const engine::Vector3& scale, engine::EaseType ease) {
    engine::iTween::scale_to(go, {{"scale", scale}, {"time", 0.3f}, {"delay", 0.0f}, {"easetype", ease}});
}

// A warning blink of a full-screen image: 0.2 s, a cross-fade to opaque over 0.15 s, 0.2 s, a cross-fade
// back.
engine::Sequence blink(engine::Ref<engine::Image> image, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        co_await engine::Wait{0.2f};
        image->cross_fade_alpha(1, 0.15f, true);
        co_await engine::Wait{0.2f};
        image->cross_fade_alpha(0, 0.15f, true);
    }
}

}  // namespace

void SlowdownWarning::Awake() {
    bg_img = get_component<engine::Image>();
    bg_img->cross_fade_alpha(0, 0, true);
    engine::Transform* first = game_object().transform().get_child(0);
    // A missing child is reported here at setup, before ShowPopup would use the text.
    if (!first) engine::throw_missing_reference("child object");
    text = &first->game_object();
}

void SlowdownWarning::ShowPopup() {
    play_alarm();
    start_sequence(BG_Blink());
    scale_to(*text, {1, 1, 1}, engine::EaseType::EaseOutBack);
}

engine::Sequence SlowdownWarning::BG_Blink() {
    bg_img->set_enabled(true);
    co_await blink(bg_img, 4);
    // blink returns as its last 0.15 s fade starts, so this wait lets it finish before the image
    // is disabled. Four rounds of 0.4 s plus 0.16 s close the popup about 1.76 s after the start.
    co_await engine::Wait{0.16f};
    bg_img->set_enabled(false);
    ClosePopup();
}

void SlowdownWarning::ClosePopup() {
    scale_to(*text, {0, 0, 0}, engine::EaseType::EaseInBack);
}

void SlowdownWarning::register_type() {
    engine::Registry::instance()
        .add<SlowdownWarning>("kit.SlowdownWarning")
        .method("ShowPopup", &SlowdownWarning::ShowPopup)
        .method("ClosePopup", &SlowdownWarning::ClosePopup)
        .sequence("BG_Blink", &SlowdownWarning::BG_Blink);
}

}  // namespace kit
