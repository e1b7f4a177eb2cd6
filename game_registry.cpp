#include "game_registry.h"

namespace game {

void register_all() {}

}  // namespace game
