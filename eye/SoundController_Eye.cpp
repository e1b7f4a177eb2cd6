/*
 * Keeps one sound bank in instance, where a later copy's whole object is destroyed, and registers
 * two resets for the run: instance becomes empty and GP_NO returns to 1.
 */
#include "eye/SoundController_Eye.h"

#include "engine/Engine.h"
#include "engine/KeepFirst.h"
#include "engine/Reflection.h"
#include "engine/RunStatics.h"
#include "eye/Constants_Eye.h"

void SoundController_Eye::Awake() {
    engine::keep_first(instance, *this, engine::Duplicate::DestroyObject);
}

void SoundController_Eye::register_type() {
    engine::Registry::instance().add<SoundController_Eye>("SoundController_Eye");
    engine::RunStatics::add("SoundController_Eye", [] { instance.reset(); });
    engine::RunStatics::add("Constants_Eye", [] { Constants_Eye::GP_NO = 1; });
}
