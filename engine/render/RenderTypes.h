#pragma once

namespace engine {

// Registers the camera, the renderers and particle systems with the reflection (idempotent).
void register_render_types();

}  // namespace engine
