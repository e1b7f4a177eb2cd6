#include "eye/EyeRegistry.h"

#include "eye/Fade_Eye.h"
#include "eye/SoundController_Eye.h"

namespace game {

void register_eye() {
    SoundController_Eye::register_type();
    Fade_Eye::register_type();
}

}  // namespace game
