/*
 * Covers and uncovers the screen with one full-screen image, and tells QuitBtn while a load is
 * under way. Each fade snaps the image's alpha to its starting value, cross-fades to the end
 * value, and leaves a sequence to disable the image once it is transparent. Awake keeps the first
 * Fade and listens for failed loads, which clear the cover at once.
 */
#include "frame/Fade.h"

#include "engine/Engine.h"
#include "engine/KeepFirst.h"
#include "engine/Reflection.h"
#include "frame/QuitBtn.h"

namespace frame {

void Fade::setQuitLoading(bool loading) {
    if (engine::Ref<QuitBtn> quit = QuitBtn::Instance()) quit->isLoading = loading;
}

void Fade::Awake() {
    // A duplicate leaves before adding a listener, so its failedLoadListener_ stays 0 and
    // OnDestroy has nothing to remove.
    if (!engine::keep_first(_Fade, *this, engine::Duplicate::DestroyObject)) return;
    engine::Ref<Fade> self(this);
    failedLoadListener_ = game_object().engine().add_scene_load_failed_listener([self](const std::string&) {
        if (self)
            self->game_object().engine().guarded(self.get(), "a failed load",
                                                 [&] { self->clearAfterFailedLoad(); });
    });
}

void Fade::OnDestroy() {
    if (failedLoadListener_) game_object().engine().remove_scene_load_failed_listener(failedLoadListener_);
}

void Fade::clearAfterFailedLoad() {
    // A sequence or delayed ScreenLoad left running would fade the image again or disable it
    // during a later fade.
    stop_all_sequences();
    cancel_invoke("ScreenLoad");
    // A load can fail before Start has looked the image up.
    if (!imgOfFade) imgOfFade = get_component<engine::Image>();
    imgOfFade->cross_fade_alpha(0, 0, true);
    imgOfFade->set_enabled(false);
    setQuitLoading(false);
}

void Fade::Start() {
    imgOfFade = get_component<engine::Image>();
    if (KeepFaded) return;
    if (delayFadeInStart)
        invoke("ScreenLoad", 1);
    else
        ScreenLoad();
}

void Fade::ScreenLoad() {
    imgOfFade->cross_fade_alpha(1, 0, true);
    imgOfFade->cross_fade_alpha(0, 2, true);
    start_sequence(screenLoadEnd());
}

// The fades run in real time, as their cross-fades do: a frozen game (the exit popup, a pause) must not
// leave the full-screen image up, taking every tap.
engine::Sequence Fade::screenLoadEnd() {
    // Matches the 2 s cross-fade in ScreenLoad; change both together.
    co_await engine::WaitRealtime{2};
    imgOfFade->set_enabled(false);
    setQuitLoading(false);
}

void Fade::FadeIn() {
    setQuitLoading(true);
    imgOfFade->set_enabled(true);
    imgOfFade->cross_fade_alpha(0, 0, true);
    imgOfFade->cross_fade_alpha(1, 1, true);
}

void Fade::FadeOut() {
    imgOfFade->cross_fade_alpha(1, 0, true);
    imgOfFade->cross_fade_alpha(0, 1, true);
    start_sequence(fadeOutEnd());
}

engine::Sequence Fade::fadeOutEnd() {
    co_await engine::WaitRealtime{1};
    imgOfFade->set_enabled(false);
}

void Fade::FadeInFadeOut() {
    setQuitLoading(true);
    imgOfFade->set_enabled(true);
    start_sequence(fadeInFadeOutE());
}

engine::Sequence Fade::fadeInFadeOutE() {
    imgOfFade->cross_fade_alpha(0, 0, true);
    imgOfFade->cross_fade_alpha(1, 0.7f, true);
    // The 0.7 s fade-in leaves 0.1 s of full cover before the fade-out, so the whole run takes 1.5
    // s.
    co_await engine::WaitRealtime{0.8f};
    imgOfFade->cross_fade_alpha(0, 0.7f, true);
    co_await engine::WaitRealtime{0.7f};
    imgOfFade->set_enabled(false);
}

void Fade::register_type() {
    engine::Registry::instance()
        .add<Fade>("Fade")
        .field("imgOfFade", &Fade::imgOfFade)
        .field("delayFadeInStart", &Fade::delayFadeInStart)
        .method("FadeIn", &Fade::FadeIn)
        .method("FadeOut", &Fade::FadeOut)
        .method("FadeInFadeOut", &Fade::FadeInFadeOut)
        .method("ScreenLoad", &Fade::ScreenLoad);
}

}  // namespace frame
