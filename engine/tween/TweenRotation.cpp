/*
 * Lerps each Euler angle as a plain number: 350 to 10 sweeps back through 180.
 */
#include "engine/tween/TweenRotation.h"

#include "engine/Transform.h"

namespace engine {

void TweenRotation::sample(float f) {
    transform().set_local_euler_angles(Vector3::lerp_unclamped(from, to, f));
}

}  // namespace engine
