/*
 * Flips one image between two sprites on a repeating timer that first fires after 0.2 s and then
 * every 0.1 s, so a full flap takes 0.2 s.
 */
#include "frame/ButterFly.h"

#include "engine/Reflection.h"

namespace frame {

void ButterFly::Start() {
    invoke_repeating("flyAnimation", 0.2f, 0.1f);
}

void ButterFly::flyAnimation() {
    image->sprite = image->sprite == b ? a : b;
}

void ButterFly::register_type() {
    engine::Registry::instance()
        .add<ButterFly>("ButterFly")
        .field("image", &ButterFly::image)
        .field("a", &ButterFly::a)
        .field("b", &ButterFly::b)
        .method("flyAnimation", &ButterFly::flyAnimation);
}

}  // namespace frame
