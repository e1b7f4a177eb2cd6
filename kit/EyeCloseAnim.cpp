/*
 * Shows two eye sprites in turn on one image and then hides it, on a timer set up in Awake.
 */
#include "kit/EyeCloseAnim.h"

namespace kit {

void EyeCloseAnim::Awake() {
    eyeCloseImg = eyeClose->get_component<engine::Image>();
    invoke_repeating("eyeCloseAnimation", 0.5f, 3);
}

void EyeCloseAnim::eyeCloseAnimation() {
    start_sequence("EyesAnim");
}

// Each sprite gets two 0.05 s steps, so a closing lasts about 0.2 s.
engine::Sequence EyeCloseAnim::EyesAnim() {
    for (const engine::Sprite* frame : {&eyesSprite1, &eyesSprite2}) {
        for (int i = 0; i < 2; ++i) {
            // An empty frame keeps the sprite the image already shows.
            if (!frame->empty()) eyeCloseImg->sprite = *frame;
            eyeCloseImg->set_enabled(true);
            co_await engine::Wait{0.05f};
        }
    }
    eyeCloseImg->set_enabled(false);
}

}  // namespace kit
