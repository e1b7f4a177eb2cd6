#pragma once

namespace game {

// Registers the heart hospital's classes and static resets; idempotent.
void register_heart();

}  // namespace game
