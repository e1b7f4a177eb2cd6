/*
 * Registers the eye hospital's component classes with the engine and the hospital itself with the
 * kit. register_eye runs four groups in turn; each calls the register_type of its classes, and the
 * frame group ends with add_hospital. The two callbacks given there run later, when the kit opens
 * a level or asks for the current one. They reach the scenes through shared state: the static
 * Constants_Eye::GP_NO, the stored SELECTED_CHARACTER and the sound bank's instance.
 */
#include "eye/EyeRegistry.h"

#include "eye/FaceAnimations.h"
#include "eye/checkup/CheckupLevel.h"
#include "eye/checkup/CheckupTools.h"
#include "eye/cleaning/CleaningLevel.h"
#include "eye/cleaning/CleaningTools.h"
#include "eye/diagnosis/DiagnosisLevel.h"
#include "eye/frame/Constants_Eye.h"
#include "eye/frame/EyeLevelManager.h"
#include "eye/frame/Fade_Eye.h"
#include "eye/frame/MyConstants_Eye.h"
#include "eye/frame/MyUtils_Eye.h"
#include "eye/frame/PatientPickers.h"
#include "eye/frame/SelectionScreen_Eye.h"
#include "eye/frame/SettingButtonsScript_Eye.h"
#include "eye/frame/SoundController_Eye.h"
#include "eye/frame/StandaloneMenus.h"
#include "eye/lenses/LensLevel.h"
#include "eye/vision/VisionLevel.h"
#include "eye/vision/WireJoining.h"
#include "kit/HospitalEntry.h"

namespace game {

namespace {

using namespace eye;

// EyeLevelManager is added here, ahead of register_checkup, whose GamePlayCommonManager names it
// as its base. FaceFlipBook::register_type also adds CharacterHappy, CharacterSad and
// CharacterNormal, so those three have no line of their own.
void register_frame_of_the_hospital() {
    SoundController_Eye::register_type();
    Fade_Eye::register_type();
    SelectionScreen_Eye::register_type();
    SettingButtonsScript_Eye::register_type();
    eye::SelectionManager_Eye::register_type();
    eye::CharacterSelect_Eye::register_type();
    eye::CharacterSelectOfGameplay1::register_type();
    eye::EyeSelect::register_type();
    eye::FaceFlipBook::register_type();
    eye::EyeLevelManager::register_type();
    eye::SplashManager_Eye::register_type();
    eye::MainMenu::register_type();
    eye::MainmenuManager::register_type();
    eye::LoadingScreen::register_type();
    // The hub's path: the bank back on, the first patient, the level's number.
    kit::add_hospital({.area = "eye",
                       .openLevel =
                           [](const kit::PathLevel& opened) {
                               // The reference is empty until a bank's Awake has run, and again
                               // after the run's statics are reset, so it is tested before use.
                               if (SoundController_Eye::instance)
                                   SoundController_Eye::instance->game_object().set_active(true);
                               // Written to the store, not to a static: CharacterParent::Start and
                               // CheckupTool::Start read this key back, so it must be set before
                               // the level's objects start. The value 1 selects the figure
                               // character1.
                               MyUtils_Eye::SetInt(MyConstants_Eye::SELECTED_CHARACTER, 1);
                               // GP_NO is one above the path's number: opened.level 0 gives 1,
                               // which is also the value the run reset in
                               // SoundController_Eye::register_type restores, and opened.level 2
                               // gives 3.
                               Constants_Eye::GP_NO = opened.level + 1;
                           },
                       .currentLevel = [] { return Constants_Eye::GP_NO; }});
}

// CheckupTool is added before the three tools, which name it as their base and take the drag
// methods and MoveBack from its registration.
void register_checkup() {
    eye::GamePlayCommonManager::register_type();
    eye::CharacterParent::register_type();
    eye::CheckupTool::register_type();
    eye::ThermometerTool::register_type();
    eye::HeartbeatTool::register_type();
    eye::BpTool::register_type();
    eye::TempratureValue::register_type();
    eye::QuadHeartbeatAnimation_Eye::register_type();
    eye::BpResultMachine::register_type();
}

void register_diagnosis_and_cleaning() {
    eye::GamePlay1Manager::register_type();
    eye::ButtonPad::register_type();
    eye::GamePlay2Manager::register_type();
    eye::CleaningTool::register_type();
    eye::Tweezer::register_type();
    eye::Laser::register_type();
    eye::Shower::register_type();
    eye::Tissue::register_type();
    eye::Catcher::register_type();
    eye::CleaningTarget::register_type();
    eye::TweezerBug::register_type();
    eye::FadingDirt::register_type();
    eye::LaserDirt::register_type();
    eye::ShowerDirt::register_type();
    eye::EyeWaterCollider::register_type();
}

void register_vision_and_lenses() {
    eye::GamePlay3Manager::register_type();
    eye::ChartButton::register_type();
    eye::NumberButton::register_type();
    eye::AbcButton::register_type();
    eye::BoardAbcParent::register_type();
    eye::ChartPicture::register_type();
    eye::LettersAnimation_Eye::register_type();
    eye::WireManager::register_type();
    eye::Wire::register_type();
    eye::WireEnable::register_type();
    eye::TrailRendererWire::register_type();
    eye::HintForStar::register_type();
    eye::StarHint::register_type();
    eye::StarTrailGenerator::register_type();
    eye::Star::register_type();
    eye::GamePlay4Manager::register_type();
    eye::Lense::register_type();
    eye::TrayLensesTool::register_type();
    eye::TrayLensesPanel::register_type();
    eye::TrayGlassesTool::register_type();
}

}  // namespace

void register_eye() {
    register_frame_of_the_hospital();
    register_checkup();
    register_diagnosis_and_cleaning();
    register_vision_and_lenses();
}

}  // namespace game
