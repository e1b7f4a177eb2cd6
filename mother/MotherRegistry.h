#pragma once

namespace game {

// Registers the mother module's classes and static resets; idempotent.
void register_mother();

}  // namespace game
