/*
 * Scales rotationSpeed by the frame time, so the spin keeps its pace at any frame rate.
 */
#include "kit/PowerUp.h"

#include "engine/Time.h"
#include "engine/Transform.h"

namespace kit {

void PowerUp::Update() {
    float angle = engine::Time::delta_time() * rotationSpeed;
    transform().rotate({0, 0, reverse ? -angle : angle});
}

}  // namespace kit
