#include "frame/FrameRegistry.h"

#include "frame/AppLevelEndServices.h"
#include "frame/BackButton.h"
#include "frame/ButterFly.h"
#include "frame/EventOffer.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/Fade.h"
#include "frame/Gameplay_Selection.h"
#include "frame/InjectionSoundController.h"
#include "frame/InjectionSplashManager.h"
#include "frame/LoadingPanel.h"
#include "frame/LogoAnimation.h"
#include "frame/MainMenuScript.h"
#include "frame/MainScreen.h"
#include "frame/ModeSelection.h"
#include "frame/NotificationCostumer.h"
#include "frame/Pause.h"
#include "frame/PauseBtn.h"
#include "frame/PausePopup.h"
#include "frame/PlayButtonMovingIn.h"
#include "frame/PlayButtonScaling.h"
#include "frame/QuitBtn.h"
#include "frame/SplashManager.h"
#include "frame/VaccinationCenter.h"
#include "frame/VaccinationCenterAssigner.h"
#include "frame/VaccineCenterUnlock.h"

namespace game {

void register_frame() {
    SplashManager::register_type();
    Injection_Module::SplashManager::register_type();
    Injection_Module::SoundController::register_type();
    Injection_Module::MainMenuScript::register_type();
    ModeSelection::register_type();
    NotificationCostumer::register_type();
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
    frame::PausePopup::register_type();
    Pause::register_type();
    PauseBtn::register_type();
    QuitBtn::register_type();
    Fade::register_type();
    LoadingPanel::register_type();
    install_app_level_end_services();
}

}  // namespace game
