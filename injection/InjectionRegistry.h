#pragma once

namespace game {

// Registers the injection hospital's classes and static resets; idempotent.
void register_injection();

}  // namespace game
