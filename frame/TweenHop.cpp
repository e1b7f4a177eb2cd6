/*
 * Moves an object along one axis with a temporary tween component.
 */
#include "frame/TweenHop.h"

#include "engine/Engine.h"
#include "engine/tween/TweenPosition.h"

namespace frame {

engine::Sequence hop_axis(engine::Ref<engine::GameObject> target, int axis, float value, float duration) {
    engine::Ref<engine::TweenPosition> tween(&target->add_component<engine::TweenPosition>());
    engine::Vector3 from = target->transform().local_position();
    // Copying the start keeps the other axes: from (5, 3, 0), axis 0 and value 20 give (20, 3, 0).
    engine::Vector3 to = from;
    (axis == 0 ? to.x : to.y) = value;
    tween->from = from;
    tween->to = to;
    tween->duration = duration;
    co_await engine::Wait{duration};
    engine::destroy(tween.get());
}

}  // namespace frame
