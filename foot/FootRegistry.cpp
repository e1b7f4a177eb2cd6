/*
 * Enters the foot module's component classes in the engine's type registry, in one call. Most
 * classes describe themselves through their own register_type, and this code only calls them in
 * turn, grouped by frame and by surgery. Two thin subclasses of kit components are described right
 * here, and surgeries 3 and 4 each bring their classes in through a single function.
 */
#include "foot/FootRegistry.h"

#include "engine/Reflection.h"
#include "foot/FootSurgeryEyeBlinkCanvas.h"
#include "foot/FootSurgeryPlayITween.h"
#include "foot/SoundController_Foot.h"
#include "foot/frame/FootTool.h"
#include "foot/frame/ItemsDrag.h"
#include "foot/frame/LastPopup.h"
#include "foot/frame/ModuleScreens.h"
#include "foot/frame/SceneButtons.h"
#include "foot/frame/SceneDecor.h"
#include "foot/frame/SelectionScript.h"
#include "foot/frame/SurgeryFrame.h"
#include "foot/surgeries/surgery1/ExtractionTools.h"
#include "foot/surgeries/surgery1/PreparationTools.h"
#include "foot/surgeries/surgery1/StaplerBandage.h"
#include "foot/surgeries/surgery1/SuckerAndLaser.h"
#include "foot/surgeries/surgery1/SyringePlierDish.h"
#include "foot/surgeries/surgery2/Potion.h"
#include "foot/surgeries/surgery2/Surgery2Tools.h"
#include "foot/surgeries/surgery3/Surgery3Tools.h"
#include "foot/surgeries/surgery4/Surgery4Tools.h"

namespace game {

// A new component class of the frame, surgery 1 or surgery 2 needs its own line here, since
// nothing in this function discovers classes by itself.
void register_foot() {
    using engine::Registry;
    // PlayITween has no register_type of its own, so its name and base are given here. Naming the
    // base links it to kit::EventTweenPlayer, because the subclass adds no registered fields or
    // methods itself.
    Registry::instance()
        .add<FootSurgery_Module::PlayITween>("FootSurgery_Module.PlayITween")
        .base<kit::EventTweenPlayer>();
    // EyeBlinkCanvas has an empty body; its behaviour comes from kit::EyeBlinker, and the entry
    // exists to give it its own name in the registry.
    Registry::instance()
        .add<FootSurgery_Module::EyeBlinkCanvas>("FootSurgery_Module.EyeBlinkCanvas")
        .base<kit::EyeBlinker>();
    // This is the class SoundController_Foot, not the static reference of the same name inside
    // SoundControllerScript. Besides its fields and methods, the call also enters the bank as a
    // variant with kit::SoundBank.
    FootSurgery_Module::SoundController_Foot::register_type();

    // The foot hospital's frame: selection screen, surgery scene parts, popup, tool bases.
    FootSurgery_Module::SelectionScript::register_type();
    FootSurgery_Module::PanelNavigation::register_type();
    FootSurgery_Module::ToolControllerScript::register_type();
    FootSurgery_Module::GameManager::register_type();
    FootSurgery_Module::HintController::register_type();
    FootSurgery_Module::ZoomScreenScript::register_type();
    FootSurgery_Module::UI::register_type();
    FootSurgery_Module::ItemsDrag::register_type();
    FootSurgery_Module::NurseScript::register_type();
    FootSurgery_Module::SmellAnimation::register_type();
    FootSurgery_Module::LastPopup::register_type();
    FootSurgery_Module::FootTool::register_type();
    FootSurgery_Module::SplashManager::register_type();
    FootSurgery_Module::MainMenuScript::register_type();
    FootSurgery_Module::MainMenuCharacterAnim::register_type();
    FootSurgery_Module::LettersAnimation::register_type();
    FootSurgery_Module::Stop::register_type();

    // Foot surgery 1.
    FootSurgery_Module::IceToolScript::register_type();
    FootSurgery_Module::SprayScript::register_type();
    FootSurgery_Module::ShowerScript::register_type();
    FootSurgery_Module::CottonScript::register_type();
    FootSurgery_Module::TweezerScript::register_type();
    FootSurgery_Module::TubeScript::register_type();
    FootSurgery_Module::OintmentScript::register_type();
    FootSurgery_Module::BloodSuckerScript::register_type();
    FootSurgery_Module::PimpleMachineScript::register_type();
    FootSurgery_Module::InjectionScript::register_type();
    FootSurgery_Module::PlierScript::register_type();
    FootSurgery_Module::PlateCollision::register_type();
    FootSurgery_Module::StaplerScript::register_type();
    FootSurgery_Module::BandageScript::register_type();

    // Foot surgery 2.
    FootSurgery_Module::G2TweezerScript::register_type();
    // The G2 prefix keeps these classes apart from surgery 1's in the same namespace, such as
    // G2CottonScript beside CottonScript; mixing up the two lines would leave one class
    // unregistered.
    FootSurgery_Module::G2PlateScript::register_type();
    FootSurgery_Module::G2InjcetionScript::register_type();
    FootSurgery_Module::G2CottonScript::register_type();
    FootSurgery_Module::G2UVScript::register_type();
    FootSurgery_Module::G2TweezerGreenLayerScript::register_type();
    FootSurgery_Module::G2BlackHeadRemoverScript::register_type();
    FootSurgery_Module::G2FilerScript::register_type();
    FootSurgery_Module::G2TubeScript::register_type();
    FootSurgery_Module::G2SoapScript::register_type();
    FootSurgery_Module::G2ShowerScript::register_type();
    FootSurgery_Module::G2TissueScript::register_type();
    FootSurgery_Module::G2PotionBottle::register_type();
    FootSurgery_Module::G2PotionMakingScript::register_type();
    FootSurgery_Module::G2DropperScript::register_type();

    // Surgeries 3 and 4 keep their lists in these two functions, so a class added to either of
    // them is registered there and not here.
    FootSurgery_Module::register_surgery3();
    FootSurgery_Module::register_surgery4();
}

}  // namespace game
