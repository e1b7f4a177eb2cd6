#include "heart/HeartRegistry.h"

#include "heart/CharacterSelManager.h"
#include "heart/Constans.h"
#include "heart/SelectionManager.h"
#include "heart/SettingsButton.h"
#include "heart/SoundController.h"

namespace game {

void register_heart() {
    Constans::register_statics();
    SoundController::register_type();
    SelectionManager::register_type();
    CharacterSelManager::register_type();
    SettingsButton::register_type();
}

}  // namespace game
