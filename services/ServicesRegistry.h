#pragma once

namespace game {

// Registers the services' components and the resets of their static state.
void register_services();

}  // namespace game
