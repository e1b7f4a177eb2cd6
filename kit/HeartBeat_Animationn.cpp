/*
 * Beats a chest by swapping two sprites on the object's own image, started by a repeating call.
 */
#include "kit/HeartBeat_Animationn.h"

namespace kit {

void HeartBeat_Animationn::Awake() {
    chest_img = get_component<engine::Image>();
    invoke_repeating("ChestAnimation", 0.3f, 1.5f);
}

void HeartBeat_Animationn::ChestAnimation() {
    start_sequence("ChestAnimation_New");
}

// The first sprite stays 0.5 s plus the 0.3 s pause, the second 0.5 s: 1.3 s, inside the 1.5 s
// repeat.
engine::Sequence HeartBeat_Animationn::ChestAnimation_New() {
    for (int i = 0; i < 5; ++i) {
        if (!ChestSprtie1.empty()) chest_img->sprite = ChestSprtie1;
        chest_img->set_enabled(true);
        co_await engine::Wait{0.1f};
    }
    co_await engine::Wait{0.3f};
    for (int i = 0; i < 5; ++i) {
        if (!ChestSprtie2.empty()) chest_img->sprite = ChestSprtie2;
        chest_img->set_enabled(true);
        co_await engine::Wait{0.1f};
    }
}

}  // namespace kit
