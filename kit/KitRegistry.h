#pragma once

namespace game {

// Registers the shared scene kit's classes and static resets; idempotent.
void register_kit();

}  // namespace game
