#include "levelgames/LevelGamesRegistry.h"

#include "levelgames/GameManager_BodyParts.h"

namespace game {

void register_levelgames() {
    GameManager_BodyParts::register_type();
}

}  // namespace game
