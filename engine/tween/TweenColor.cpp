/*
 * Interpolates the four channels separately, alpha included, and gives the one resulting colour to
 * each live Colorable component of the object.
 */
#include "engine/tween/TweenColor.h"

#include "engine/Colorable.h"
#include "engine/GameObject.h"

namespace engine {

void TweenColor::sample(float f) {
    Color c{mathf::lerp_unclamped(from.r, to.r, f), mathf::lerp_unclamped(from.g, to.g, f),
            mathf::lerp_unclamped(from.b, to.b, f), mathf::lerp_unclamped(from.a, to.a, f)};
    for (auto& comp : game_object().components())
        if (auto* tint = dynamic_cast<Colorable*>(comp.get()); tint && comp->alive()) tint->set_color(c);
}

}  // namespace engine
