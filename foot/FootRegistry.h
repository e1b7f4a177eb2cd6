#pragma once

namespace game {

// Registers the foot hospital's and the leg clinic's classes and static resets; idempotent.
void register_foot();

}  // namespace game
