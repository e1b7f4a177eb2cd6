#include "foot/SoundController_Foot.h"

#include "engine/Reflection.h"
#include "engine/RunStatics.h"

namespace FootSurgery_Module {

void SoundController_Foot::Start() {
    _soundController_FootBrenik = this;
}

void SoundController_Foot::register_type() {
    engine::Registry::instance().add<SoundController_Foot>("FootSurgery_Module.SoundController_Foot");
    engine::RunStatics::add("FootSurgery_Module.SoundController_Foot",
                            [] { _soundController_FootBrenik.reset(); });
}

}  // namespace FootSurgery_Module
