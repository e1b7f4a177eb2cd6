#include "frame/FrameRegistry.h"

#include "dentist/SoundController_Dentist.h"
#include "eye/SoundController_Eye.h"
#include "foot/SoundControllerScript.h"
#include "foot/SoundController_Foot.h"
#include "frame/BackButton.h"
#include "frame/ButterFly.h"
#include "frame/EventOffer.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/Fade.h"
#include "frame/Gameplay_Selection.h"
#include "frame/InjectionSoundController.h"
#include "frame/InjectionSplashManager.h"
#include "frame/LogoAnimation.h"
#include "frame/MainMenuScript.h"
#include "frame/MainScreen.h"
#include "frame/ModeSelection.h"
#include "frame/Pause.h"
#include "frame/PauseBtn.h"
#include "frame/PlayButtonMovingIn.h"
#include "frame/PlayButtonScaling.h"
#include "frame/QuitBtn.h"
#include "frame/SplashManager.h"
#include "frame/VaccinationCenter.h"
#include "frame/VaccinationCenterAssigner.h"
#include "frame/VaccineCenterUnlock.h"
#include "general/SelectionManager.h"
#include "levelgames/GameManager_BodyParts.h"
#include "mother/SoundControlPanel.h"

namespace game {

void register_frame() {
    SplashManager::register_type();
    Injection_Module::SplashManager::register_type();
    Injection_Module::SoundController::register_type();
    Injection_Module::MainMenuScript::register_type();
    ModeSelection::register_type();
    MainScreen::register_type();
    LogoAnimation::register_type();
    ButterFly::register_type();
    PlayButtonScaling::register_type();
    PlayButtonMovingIn::register_type();
    Gameplay_Selection::register_type();
    VaccinationCenter::register_type();
    VaccinationCenterAssigner::register_type();
    VaccineCenterUnlock::register_type();
    EventOffer::register_type();
    Exit_HeartInjection::register_type();
    BackButton::register_type();
    Pause::register_type();
    PauseBtn::register_type();
    QuitBtn::register_type();
    Fade::register_type();

    // The other hospitals' members the frame calls; each class keeps its own registration as it grows.
    SoundController_Dentist::register_type();
    SoundController_Eye::register_type();
    GeneralHospital_Module::SelectionManager::register_type();
    Mother_Module::SoundControlPanel::register_type();
    FootSurgery_Module::SoundController_Foot::register_type();
    FootSurgery_Module::SoundControllerScript::register_type();
    GameManager_BodyParts::register_type();
}

}  // namespace game
