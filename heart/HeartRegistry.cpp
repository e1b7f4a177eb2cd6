#include "heart/HeartRegistry.h"

#include "heart/SoundController.h"

namespace game {

void register_heart() {
    SoundController::register_type();
}

}  // namespace game
