/*
 * Moves the object along the unclamped line between two points, so factors outside 0..1 overshoot.
 */
#include "engine/tween/TweenPosition.h"

#include "engine/Transform.h"

namespace engine {

void TweenPosition::sample(float f) {
    Vector3 p = Vector3::lerp_unclamped(from, to, f);
    if (world_space)
        transform().set_position(p);
    else
        transform().set_local_position(p);
}

}  // namespace engine
