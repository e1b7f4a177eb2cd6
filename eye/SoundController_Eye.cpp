#include "eye/SoundController_Eye.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/RunStatics.h"
#include "eye/Constants_Eye.h"

void SoundController_Eye::Awake() {
    if (instance && instance.get() != this) {
        engine::destroy(&game_object());
        return;
    }
    instance = this;
    engine::dont_destroy_on_load(game_object());
}

void SoundController_Eye::register_type() {
    engine::Registry::instance().add<SoundController_Eye>("SoundController_Eye");
    engine::RunStatics::add("SoundController_Eye", [] { instance.reset(); });
    engine::RunStatics::add("Constants_Eye", [] { Constants_Eye::GP_NO = 1; });
}
