#include "foot/FootRegistry.h"

#include "engine/Reflection.h"
#include "foot/FootSurgeryEyeBlinkCanvas.h"
#include "foot/FootSurgeryPlayITween.h"
#include "foot/SoundControllerScript.h"
#include "foot/SoundController_Foot.h"

namespace game {

void register_foot() {
    using engine::Registry;
    Registry::instance()
        .add<FootSurgery_Module::PlayITween>("FootSurgery_Module.PlayITween")
        .base<kit::EventTweenPlayer>();
    Registry::instance()
        .add<FootSurgery_Module::EyeBlinkCanvas>("FootSurgery_Module.EyeBlinkCanvas")
        .base<kit::EyeBlinker>();
    FootSurgery_Module::SoundController_Foot::register_type();
    FootSurgery_Module::SoundControllerScript::register_type();
}

}  // namespace game
