#pragma once

namespace engine {

// Registers the engine's own component types with the reflection (idempotent). A program calls it once,
// before its first scene: the app through the game's registration, the headless Sim itself. An engine alone
// knows no types, not even Transform.
void register_core_types();

}  // namespace engine
