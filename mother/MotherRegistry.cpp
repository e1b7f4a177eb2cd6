/*
 * Enters the mother module into the game: its classes go into the reflection registry first, then
 * the area goes to the hospital list with two callbacks. The tween player is added here directly,
 * while each register call hands over the types of one group. Nothing starts during registration;
 * the callbacks run later, one when a level is opened from the path and one at launch.
 */
#include "mother/MotherRegistry.h"

#include "engine/Reflection.h"
#include "kit/HospitalEntry.h"
#include "mother/PlayITween_Mother.h"
#include "mother/brain/BrainTypes.h"
#include "mother/chin/ChinTypes.h"
#include "mother/finger/FingerTypes.h"
#include "mother/frame/MotherFrameTypes.h"
#include "mother/frame/SoundControlPanel.h"
#include "mother/frame/SplashManager.h"
#include "mother/frame/selectionManager.h"
#include "mother/knee/KneeTypes.h"
#include "mother/nose/NoseTypes.h"
#include "mother/skin/SkinTypes.h"

namespace game {

void register_mother() {
    engine::Registry::instance()
        .add<Mother_Module::PlayITween_Mother>("Mother_Module.PlayITween_Mother")
        .base<kit::EventTweenPlayer>();
    Mother_Module::register_frame_types();
    Mother_Module::register_brain_types();
    Mother_Module::register_chin_types();
    Mother_Module::register_nose_types();
    Mother_Module::register_skin_types();
    Mother_Module::register_knee_types();
    Mother_Module::register_finger_types();
    // The hub's path: the kept bank back on with its music, and the level end's way back to the path.
    kit::add_hospital({.area = "mother",
                       .openLevel =
                           [](const kit::PathLevel& opened) {
                               using Mother_Module::SoundControlPanel;
                               // A missing bank only skips the music; the level still starts
                               // below. A bank that is found is switched on before playBGM and
                               // must carry a SoundControlPanel.
                               if (engine::GameObject* bank = SoundControlPanel::bank_object(nullptr)) {
                                   bank->set_active(true);
                                   bank->get_component<SoundControlPanel>()->playBGM();
                               }
                               Mother_Module::selectionManager::startFromPath(opened.level);
                           },
                       .atLaunch = &Mother_Module::SplashManager::writeFirstLaunchKeys});
}

}  // namespace game
