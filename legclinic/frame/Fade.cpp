/*
 * Covers and uncovers the screen by cross-fading an image's alpha, enabling the image before it
 * covers and disabling it after it has cleared.
 */
#include "legclinic/frame/Fade.h"

#include "engine/Reflection.h"

namespace FootSurgery_Module {

void Fade::FadeInFast() {
    imgOfFade->set_enabled(true);
    set_alpha_now(0);
    imgOfFade->cross_fade_alpha(1, 0.5f, true);
}

void Fade::FadeOutFast() {
    set_alpha_now(1);
    imgOfFade->cross_fade_alpha(0, 0.5f, true);
    start_sequence(FadeOutFastE());
}

engine::Sequence Fade::FadeOutFastE() {
    // Matches the 0.5 given to cross_fade_alpha in FadeOutFast; change both together, or the image
    // goes before it has faded.
    co_await engine::Wait{0.5f};
    imgOfFade->set_enabled(false);
}

void Fade::register_type() {
    engine::Registry::instance()
        .add<Fade>("FootSurgery_Module.Fade")
        .base<kit::SceneFade>()
        .method("FadeInFast", &Fade::FadeInFast)
        .method("FadeOutFast", &Fade::FadeOutFast)
        .sequence("FadeOutFastE", &Fade::FadeOutFastE);
}

}  // namespace FootSurgery_Module
