#pragma once

namespace engine {

// Registers the 2D physics components (colliders, rigid body) and their scene-file fields. Idempotent.
void register_physics_types();

}  // namespace engine
