/*
 * Pulls the object toward the pointer each frame in world space, then limits it to its box in
 * local space.
 */
#include "kit/MoveEyeBallToCursor.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace kit {

namespace {
// The platform's clamp, defined also for limits given the wrong way round.
float clamp(float v, float lo, float hi) {
    // The lower limit is tested first: 5 between 10 and 0 gives 10.
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}
}  // namespace

void MoveEyeBallToCursor::Update() {
    engine::Ref<engine::Camera> camera(engine::Camera::main());
    engine::Vector3 pointer = camera->screen_to_world_point(engine::Input::mouse_position());
    mousePos = {pointer.x, pointer.y};
    // A frame of 0.02 seconds covers 4% of the remaining distance; the clamp keeps a frame longer
    // than half a second from overshooting the pointer.
    float t = engine::mathf::clamp01(2 * engine::Time::delta_time());
    transform().set_position(engine::Vector3::lerp(transform().position(), {mousePos.x, mousePos.y, 0}, t));
    engine::Vector3 local = transform().local_position();
    transform().set_local_position({clamp(local.x, minX, maxX), clamp(local.y, minY, maxY), 0});
}

}  // namespace kit
