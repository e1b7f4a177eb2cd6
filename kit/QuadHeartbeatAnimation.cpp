/*
 * Derives the texture offset from the total time instead of adding up frames, so no rounding error
 * builds up.
 */
#include "kit/QuadHeartbeatAnimation.h"

#include "engine/Time.h"

namespace kit {

void QuadHeartbeatAnimation::Awake() {
    rend = get_component<engine::Renderer>();
}

void QuadHeartbeatAnimation::Update() {
    offset = engine::Time::time() * scrollSpeed;
    rend->material().main_texture_offset = {0, offset};
}

}  // namespace kit
