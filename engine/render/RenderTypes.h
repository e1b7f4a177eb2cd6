#pragma once

namespace engine {

// Registers the renderers and particle systems with the reflection (idempotent).
void register_render_types();

}  // namespace engine
