#include "dentist/SoundController_Dentist.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/RunStatics.h"

void SoundController_Dentist::Awake() {
    if (_instance && _instance.get() != this) {
        engine::destroy(&game_object());
        return;
    }
    _instance = this;
    engine::dont_destroy_on_load(game_object());
}

void SoundController_Dentist::register_type() {
    engine::Registry::instance().add<SoundController_Dentist>("SoundController_Dentist");
    engine::RunStatics::add("SoundController_Dentist", [] { _instance.reset(); });
}
