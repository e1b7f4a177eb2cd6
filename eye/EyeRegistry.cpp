#include "eye/EyeRegistry.h"

#include "eye/SoundController_Eye.h"

namespace game {

void register_eye() {
    SoundController_Eye::register_type();
}

}  // namespace game
