/*
 * Switches both sound keys on at waking, then hands this bank to keep_bank; the registered reset
 * clears the static reference between runs.
 */
#include "foot/SoundControllerScript.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/RunStatics.h"
#include "kit/KeepBank.h"
#include "kit/MyUtils.h"

namespace FootSurgery_Module {

void SoundControllerScript::Awake() {
    // Written before keep_bank, so a later copy also turns both keys back on.
    MyUtils::SetBool("SFXSound_Key", true);
    MyUtils::SetBool("BGSound_Key", true);
    kit::keep_bank(SoundController_Foot, *this);
}

void SoundControllerScript::register_type() {
    engine::Registry::instance().add<SoundControllerScript>("FootSurgery_Module.SoundControllerScript");
    engine::RunStatics::add("FootSurgery_Module.SoundControllerScript", [] { SoundController_Foot.reset(); });
}

}  // namespace FootSurgery_Module
