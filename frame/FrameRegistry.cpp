/*
 * Makes the app frame's components known to the engine's registry by calling each class's
 * register_type in turn, then installs the level-end services. Registration ties a class name to
 * its fields, methods and sequences, and the names given there must match those passed to invoke
 * and start_sequence, such as "flyAnimation" or "_Click".
 */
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

// A new frame component needs its include above and its register_type call here.
void register_frame() {
    frame::SplashManager::register_type();
    // Two namespaces each have a SplashManager, so both calls must stay qualified.
    Injection_Module::SplashManager::register_type();
    Injection_Module::SoundController::register_type();
    Injection_Module::MainMenuScript::register_type();
    frame::ModeSelection::register_type();
    frame::NotificationCostumer::register_type();
    frame::MainScreen::register_type();
    frame::LogoAnimation::register_type();
    frame::ButterFly::register_type();
    frame::PlayButtonScaling::register_type();
    frame::PlayButtonMovingIn::register_type();
    frame::Gameplay_Selection::register_type();
    frame::VaccinationCenter::register_type();
    frame::VaccinationCenterAssigner::register_type();
    frame::VaccineCenterUnlock::register_type();
    frame::EventOffer::register_type();
    frame::Exit_HeartInjection::register_type();
    frame::BackButton::register_type();
    frame::PausePopup::register_type();
    frame::Pause::register_type();
    frame::PauseBtn::register_type();
    frame::QuitBtn::register_type();
    frame::Fade::register_type();
    frame::LoadingPanel::register_type();
    // Unlike the calls above, this one registers no component; it sets behaviour used when a level
    // ends.
    install_app_level_end_services();
}

}  // namespace game
