/*
 * Drives the fade picture with cross-fades and with timed sequences that switch it off at the end.
 * begin takes the picture and its touch setting; the fade steps then use imgOfFade without a
 * check, so begin has to come first. A failed load can arrive earlier, so its handler looks the
 * picture up itself.
 */
#include "kit/SceneFade.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"

namespace kit {

void SceneFade::Awake() {
    if (!clearOnFailedLoad) return;
    // The listener holds a Ref and tests it, so a failed load reported after this object is gone
    // does nothing.
    engine::Ref<SceneFade> self(this);
    failedLoadListener_ = game_object().engine().add_scene_load_failed_listener([self](const std::string&) {
        if (self)
            self->game_object().engine().guarded(self.get(), "a failed load",
                                                 [&] { self->clearAfterFailedLoad(); });
    });
}

void SceneFade::OnDestroy() {
    // Zero means that Awake registered no listener.
    if (failedLoadListener_) game_object().engine().remove_scene_load_failed_listener(failedLoadListener_);
}

void SceneFade::clearAfterFailedLoad() {
    // Pending steps are stopped first; otherwise a delayed ScreenLoad would set the alpha back to
    // 1 after the picture was cleared.
    stop_all_sequences();
    cancel_invoke("ScreenLoad");
    if (!imgOfFade) imgOfFade = get_component<engine::Image>();
    if (!imgOfFade) return;
    set_alpha_now(0);
    imgOfFade->set_enabled(false);
}

void SceneFade::Start() {
    begin();
}

void SceneFade::begin() {
    imgOfFade = get_component<engine::Image>();
    // Remembered before catch_touches first overwrites it, so that darkening does not make a
    // picture catch touches when the scene set it to ignore them.
    if (imgOfFade) catches_ = imgOfFade->raycast_target;
    on_start();
    if (delayFadeInStart)
        invoke("ScreenLoad", delayAmount);
    else
        ScreenLoad();
}

void SceneFade::set_alpha_now(float alpha) {
    imgOfFade->cross_fade_alpha(alpha, 0, true);
}

void SceneFade::catch_touches(bool darkening) {
    if (touchesOnlyWhileDarkening) imgOfFade->raycast_target = darkening && catches_;
}

void SceneFade::ScreenLoad() {
    catch_touches(false);
    set_alpha_now(1);
    imgOfFade->cross_fade_alpha(0, 2, true);
    start_sequence(DisableFadeImage());
}

engine::Sequence SceneFade::DisableFadeImage() {
    co_await engine::Wait{2};
    imgOfFade->set_enabled(false);
}

void SceneFade::FadeIn() {
    before_fade_in();
    catch_touches(true);
    imgOfFade->set_enabled(true);
    set_alpha_now(0);
    imgOfFade->cross_fade_alpha(kHeldFadeAlpha, 1, true);
}

// Does not switch the picture on, so it needs one that is still on, as FadeIn leaves it.
void SceneFade::FadeOut() {
    catch_touches(false);
    set_alpha_now(1);
    imgOfFade->cross_fade_alpha(0, 1, true);
    if (offAfterFadeOut) start_sequence(FadeOutE());
}

engine::Sequence SceneFade::FadeOutE() {
    co_await engine::Wait{1};
    imgOfFade->set_enabled(false);
}

void SceneFade::FadeInFadeOut() {
    before_fade_in_fade_out();
    catch_touches(true);
    imgOfFade->set_enabled(true);
    start_sequence(FadeInThenFadeOutAnimE());
}

engine::Sequence SceneFade::FadeInThenFadeOutAnimE() {
    set_alpha_now(0);
    imgOfFade->cross_fade_alpha(1, 1, true);
    // One second of darkening plus 0.2 s held fully dark; with the 1 s clear, the picture goes off
    // after 2.2 s.
    co_await engine::Wait{1.2f};
    imgOfFade->cross_fade_alpha(0, 1, true);
    co_await engine::Wait{1};
    imgOfFade->set_enabled(false);
    after_fade_in_fade_out();
}

void SceneFade::register_type() {
    engine::Registry::instance()
        .add<SceneFade>("kit.SceneFade")
        .field("imgOfFade", &SceneFade::imgOfFade)
        .field("delayFadeInStart", &SceneFade::delayFadeInStart)
        .field("delayAmount", &SceneFade::delayAmount)
        .method("ScreenLoad", &SceneFade::ScreenLoad)
        .method("FadeIn", &SceneFade::FadeIn)
        .method("FadeOut", &SceneFade::FadeOut)
        .method("FadeInFadeOut", &SceneFade::FadeInFadeOut)
        .sequence("DisableFadeImage", &SceneFade::DisableFadeImage)
        .sequence("FadeOutE", &SceneFade::FadeOutE)
        .sequence("FadeInThenFadeOutAnimE", &SceneFade::FadeInThenFadeOutAnimE);
}

}  // namespace kit
