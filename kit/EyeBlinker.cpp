/*
 * Runs an endless blink loop on the object's own image, started by Start and again by a later
 * enable.
 */
#include "kit/EyeBlinker.h"

#include "engine/GameObject.h"
#include "engine/Random.h"

namespace kit {

void EyeBlinker::Start() {
    imgOfEyeBlink = get_component<engine::Image>();
    start_blinking();
    isFirstTimeRunningScript = false;
}

// Does nothing until Start has found the image and cleared the flag, so launch doesn't start two
// loops.
void EyeBlinker::OnEnable() {
    if (!isFirstTimeRunningScript && resumes_on_enable()) start_blinking();
}

engine::Sequence EyeBlinker::EyeBlinkAnimE() {
    for (;;) {
        ran = engine::Random::range(1, 3);
        imgOfEyeBlink->set_enabled(true);
        eyes_closed(true);
        co_await engine::Wait{0.1f};
        imgOfEyeBlink->set_enabled(false);
        eyes_closed(false);
        co_await engine::Wait{0.1f};
        co_await engine::Wait{static_cast<float>(ran)};
    }
}

}  // namespace kit
