#include "foot/SoundControllerScript.h"

#include "engine/Engine.h"
#include "engine/KeepFirst.h"
#include "engine/Reflection.h"
#include "engine/RunStatics.h"
#include "kit/MyUtils.h"

namespace FootSurgery_Module {

void SoundControllerScript::Awake() {
    MyUtils::SetBool("SFXSound_Key", true);
    MyUtils::SetBool("BGSound_Key", true);
    engine::keep_first(SoundController_Foot, *this, engine::Duplicate::DestroyObject);
}

void SoundControllerScript::register_type() {
    engine::Registry::instance().add<SoundControllerScript>("FootSurgery_Module.SoundControllerScript");
    engine::RunStatics::add("FootSurgery_Module.SoundControllerScript", [] { SoundController_Foot.reset(); });
}

}  // namespace FootSurgery_Module
