/*
 * Awake offers this bank to the shared _instance, and a later duplicate loses its whole object;
 * the registered reset empties the static reference again.
 */
#include "dentist/SoundController_Dentist.h"

#include "engine/Engine.h"
#include "engine/KeepFirst.h"
#include "engine/Reflection.h"
#include "engine/RunStatics.h"

void SoundController_Dentist::Awake() {
    engine::keep_first(_instance, *this, engine::Duplicate::DestroyObject);
}

void SoundController_Dentist::register_type() {
    engine::Registry::instance().add<SoundController_Dentist>("SoundController_Dentist");
    engine::RunStatics::add("SoundController_Dentist", [] { _instance.reset(); });
}
