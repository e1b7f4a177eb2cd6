/*
 * Writes the interpolated alpha into each live Colorable component of the object, reading its
 * current colour first so red, green and blue survive.
 */
#include "engine/tween/TweenAlpha.h"

#include "engine/Colorable.h"
#include "engine/GameObject.h"

namespace engine {

void TweenAlpha::sample(float f) {
    float a = mathf::lerp_unclamped(from, to, f);
    for (auto& c : game_object().components())
        if (auto* tint = dynamic_cast<Colorable*>(c.get()); tint && c->alive()) {
            Color now = tint->color();
            now.a = a;
            tint->set_color(now);
        }
}

}  // namespace engine
