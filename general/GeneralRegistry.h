#pragma once

namespace game {

// Registers the general hospital's classes and static resets; idempotent.
void register_general();

}  // namespace game
