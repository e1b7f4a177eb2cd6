#pragma once

namespace engine {

// Registers the engine's own component types with the reflection (idempotent; the engine calls it).
void register_core_types();

}  // namespace engine
