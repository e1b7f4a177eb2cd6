#include "mother/MotherRegistry.h"

#include "mother/SoundControlPanel.h"

namespace game {

void register_mother() {
    Mother_Module::SoundControlPanel::register_type();
}

}  // namespace game
