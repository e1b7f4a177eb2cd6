#pragma once

namespace game {

// Registers the dentist hospital's classes and static resets; idempotent.
void register_dentist();

}  // namespace game
