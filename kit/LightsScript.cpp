/*
 * Cross-fades two lights from a repeating timer, with alpha and alpha2 holding the progress
 * between ticks.
 */
#include "kit/LightsScript.h"

#include "engine/ui/Image.h"

namespace kit {

namespace {
engine::Ref<engine::Image> image_of(engine::Ref<engine::GameObject>& light) {
    return light->get_component<engine::Image>();
}
}  // namespace

void LightsScript::Start() {
    invoke_repeating("SideLightStart", 0.025f, 0.025f);
}

void LightsScript::SideLightStart() {
    if (alpha < 1) {
        image_of(sideLight)->set_color({1, 1, 1, alpha});
        image_of(midLight)->set_color({1, 1, 1, alpha2});
        alpha += 0.1f;
        alpha2 -= 0.1f;
    } else {
        // This tick only resets the values and sets no colour, so the last blend stays visible for
        // one extra tick before the cycle restarts.
        alpha = 0;
        alpha2 = 1;
    }
}

}  // namespace kit
