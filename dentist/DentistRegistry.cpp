#include "dentist/DentistRegistry.h"

#include "dentist/SoundController_Dentist.h"

namespace game {

void register_dentist() {
    SoundController_Dentist::register_type();
}

}  // namespace game
