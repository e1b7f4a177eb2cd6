/*
 * Registers the dentist fade as a kit::SceneFade, with a reset that clears its shared instance
 * between runs.
 */
#include "dentist/Fade_Dentist.h"

#include "engine/Reflection.h"
#include "engine/RunStatics.h"

namespace dentist {

void Fade_Dentist::register_type() {
    engine::Registry::instance().add<Fade_Dentist>("Fade_Dentist").base<kit::SceneFade>();
    engine::RunStatics::add("Fade_Dentist", [] { _instance.reset(); });
}

}  // namespace dentist
