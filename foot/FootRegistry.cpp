#include "foot/FootRegistry.h"

#include "foot/SoundControllerScript.h"
#include "foot/SoundController_Foot.h"

namespace game {

void register_foot() {
    FootSurgery_Module::SoundController_Foot::register_type();
    FootSurgery_Module::SoundControllerScript::register_type();
}

}  // namespace game
