#pragma once

namespace game {

// Registers every game class with the engine's reflection and every static reset; idempotent. The app and
// tests call it once before loading scenes.
void register_all();

}  // namespace game
