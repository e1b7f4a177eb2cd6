#pragma once

namespace game {

// Registers the level-path games' classes and static resets; idempotent.
void register_levelgames();

}  // namespace game
