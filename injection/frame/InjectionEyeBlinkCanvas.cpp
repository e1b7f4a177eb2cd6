/*
 * Picks the blink sequence from BlinkWithTwo; the two-frame one shows each sprite for 0.1 s, then
 * hides the image until the next round.
 */
#include "injection/frame/InjectionEyeBlinkCanvas.h"

#include "engine/Random.h"

namespace Injection_Module {

void EyeBlinkCanvas::start_blinking() {
    if (BlinkWithTwo)
        start_sequence("EyeBlinkAnim2");
    else
        start_sequence("EyeBlinkAnimE");
}

engine::Sequence EyeBlinkCanvas::EyeBlinkAnim2() {
    co_await engine::Wait{1};
    for (;;) {
        // Drawn again each round, so the pause after each blink varies.
        ran = engine::Random::range(1, 4);
        imgOfEyeBlink->sprite = eyeBlinkSprite1;
        imgOfEyeBlink->set_enabled(true);
        co_await engine::Wait{0.1f};
        imgOfEyeBlink->sprite = eyeBlinkSprite2;
        co_await engine::Wait{0.1f};
        imgOfEyeBlink->set_enabled(false);
        co_await engine::Wait{static_cast<float>(ran)};
    }
}

}  // namespace Injection_Module
