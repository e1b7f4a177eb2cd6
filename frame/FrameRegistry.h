#pragma once

namespace game {

// Registers the app frame's classes and static resets; idempotent.
void register_frame();

}  // namespace game
