#pragma once

namespace game {

// Registers the app frame's classes, the members of other hospitals that the frame uses, and their static
// resets; idempotent.
void register_frame();

}  // namespace game
