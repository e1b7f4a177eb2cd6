/*
 * Sets the local scale unclamped: from 1 to 2, factor 1.5 gives 2.5.
 */
#include "engine/tween/TweenScale.h"

#include "engine/Transform.h"

namespace engine {

void TweenScale::sample(float f) {
    transform().set_local_scale(Vector3::lerp_unclamped(from, to, f));
}

}  // namespace engine
