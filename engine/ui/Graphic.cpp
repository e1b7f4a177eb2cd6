/*
 * Keeps a graphic's fade multiplier apart from its colour and joins the two, with the canvas group
 * alpha, when the drawn colour is asked for. A fade runs as a sequence that updates the multiplier
 * once a frame.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::cross_fade_alpha(float alpha, float duration, bool ignore_time_scale) {
    if (fading_) stop_sequence(fading_);
    fading_ = {};
    // Tested after the stop, so asking for the alpha a running fade has just reached freezes it
    // there.
    if (alpha == fade_alpha_) return;
    if (duration <= 0 || !game_object().active_in_hierarchy()) {
        fade_alpha_ = alpha;
        return;
    }
    fading_ = start_sequence(fade(fade_alpha_, alpha, duration, ignore_time_scale));
}

Sequence Graphic::fade(float from, float to, float duration, bool real_time) {
    float elapsed = 0;
    while (elapsed < duration) {
        co_await NextFrame{};
        elapsed += real_time ? Time::unscaled_delta_time() : Time::delta_time();
        // Fading 1 to 0 over 0.5 seconds, 0.125 elapsed gives 0.75.
        fade_alpha_ = mathf::lerp(from, to, elapsed / duration);
    }
    // The last frame rarely lands on the duration exactly, so the end value is set outright.
    fade_alpha_ = to;
    fading_ = {};
}

Color Graphic::drawn_color() const {
    Color c = color_;
    c.a *= fade_alpha_ * CanvasGroup::effect_on(game_object()).alpha;
    return c;
}

Canvas* Graphic::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (auto* c : t->game_object().get_components<Canvas>())
            if (c->is_active_and_enabled()) return c;
    return nullptr;
}

RectTransform* Graphic::rect_transform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

}  // namespace engine
