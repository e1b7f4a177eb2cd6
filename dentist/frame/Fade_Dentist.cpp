/*
 * Makes the dentist fade known to the registry by name, as a kind of kit::SceneFade.
 */
#include "dentist/frame/Fade_Dentist.h"

#include "engine/Reflection.h"

namespace dentist {

void Fade_Dentist::register_type() {
    engine::Registry::instance().add<Fade_Dentist>("Fade_Dentist").base<kit::SceneFade>();
}

}  // namespace dentist
