#pragma once

#include "engine/Math.h"
#include "engine/Transform.h"

namespace Injection_Module {

// One stroke of a syringe's plunger, as every syringe of the hospital pulls or pushes it: each drag event
// whose pointer moved the stroke's way moves the handle by `step` along its local y, however far the
// pointer went, until the handle reaches `end`.
struct PlungerStroke {
    float end;
    float step;
    // +1: the pointer moving up the screen counts; -1: moving down.
    int pointer;

    // The handle has not reached the end yet.
    bool open(const engine::Transform& handle) const {
        float y = handle.local_position().y;
        return step < 0 ? y > end : y < end;
    }
    bool counts(float pointerY, float lastY) const {
        return pointer > 0 ? pointerY > lastY : pointerY < lastY;
    }
    // Moves the handle one step; true when this step reached the end.
    bool advance(engine::Transform& handle) const {
        engine::Vector3 p = handle.local_position();
        handle.set_local_position({p.x, p.y + step, 0});
        return !open(handle);
    }
};

// The liquid of a syringe shown by its y scale.
inline void grow_y(engine::Transform& liquid, float by, float z = 1) {
    engine::Vector3 s = liquid.local_scale();
    liquid.set_local_scale({s.x, s.y + by, z});
}

}  // namespace Injection_Module
