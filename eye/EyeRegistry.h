#pragma once

namespace game {

// Registers the eye hospital's classes and static resets; idempotent.
void register_eye();

}  // namespace game
