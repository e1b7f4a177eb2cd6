/*
 * Enters the injection hospital's classes in the engine registry, under text names that scenes and
 * delayed calls can use. Three animation classes are described field by field right here; the
 * others are entered through their own static register_type. A new class of this module needs its
 * own line in register_injection, or this function makes no entry for it.
 */
#include "injection/InjectionRegistry.h"

#include "engine/Reflection.h"
#include "injection/blooddraw/BloodDrawFrame.h"
#include "injection/blooddraw/CheckupTools.h"
#include "injection/blooddraw/ClassicTool.h"
#include "injection/blooddraw/CollisionCheck.h"
#include "injection/blooddraw/FinalScreenBloodDraw.h"
#include "injection/blooddraw/GamePlayManagers.h"
#include "injection/blooddraw/LabTools.h"
#include "injection/blooddraw/MedicineTools.h"
#include "injection/blooddraw/Microscope.h"
#include "injection/blooddraw/TouchTools.h"
#include "injection/blooddraw/VeinDragTools.h"
#include "injection/blooddraw/VeinTools.h"
#include "injection/frame/CharacterAnimation.h"
#include "injection/frame/InjectionEyeBlinkCanvas.h"
#include "injection/frame/LevelEnd.h"
#include "injection/frame/SceneSwitching.h"
#include "injection/frame/SelectionScene.h"
#include "injection/frame/SmallComponents.h"
#include "injection/frame/StaticVariables.h"
#include "injection/frame/speakAnimScript.h"

namespace game {

void register_injection() {
    using engine::Registry;
    using InjectionBlink = Injection_Module::EyeBlinkCanvas;
    // The text names are the lookup keys, so renaming a C++ member leaves them untouched, while
    // changing a string breaks whoever asks for the old one. The prefix keeps this entry apart
    // from an EyeBlinkCanvas in another namespace.
    Registry::instance()
        .add<InjectionBlink>("Injection_Module.EyeBlinkCanvas")
        .base<kit::EyeBlinker>()
        .field("eyeBlinkSprite1", &InjectionBlink::eyeBlinkSprite1)
        .field("eyeBlinkSprite2", &InjectionBlink::eyeBlinkSprite2)
        .field("BlinkWithTwo", &InjectionBlink::BlinkWithTwo)
        .sequence("EyeBlinkAnim2", &InjectionBlink::EyeBlinkAnim2);
    Registry::instance()
        .add<Injection_Module::speakAnimScript>("Injection_Module.speakAnimScript")
        .sequence("SpeakAnim", &Injection_Module::speakAnimScript::SpeakAnim);
    using Injection_Module::CharacterAnimation;
    // The eye and pain animations are each entered twice: as a method, which is a plain call, and
    // as a sequence, which runs over several frames. The names differ, so a caller picks the form
    // by its string.
    Registry::instance()
        .add<CharacterAnimation>("Injection_Module.CharacterAnimation")
        .field("Character", &CharacterAnimation::Character)
        .method("eyeCloseAnimation", &CharacterAnimation::eyeCloseAnimation)
        .method("PainAnimation", &CharacterAnimation::PainAnimation)
        .sequence("EyesAnim", &CharacterAnimation::EyesAnim)
        .sequence("PainAnim", &CharacterAnimation::PainAnim);
    using namespace Injection_Module;
    // From here on the field lists live beside each class; change them there, not here.
    Fade::register_type();
    SwitchNextScene::register_type();
    LoadingScript::register_type();
    SelectionScene::register_type();
    DetailSceneManager::register_type();
    FinishPopUp_Injection::register_type();
    FinalScreen::register_type();
    BloodDrawScreen::register_type();
    FinalScreen_BloodDraw::register_type();
    // Qualified because a global ProgressBar exists too, the base of this one; with the using
    // directive above, the bare name would be ambiguous.
    Injection_Module::ProgressBar::register_type();
    // This entry carries EnableSettingsButton, which the menu invokes by name to unlock its button
    // after a click.
    SettingsButton::register_type();
    SoundEffectPlay::register_type();
    HintObjectReference::register_type();
    TouchTools::register_type();
    CollisionCheck::register_type();
    Injection_Module::SP_Slowdown::register_type();
    slowDownAnim::register_type();
    GamePlay1Manager::register_type();
    VeinTapManager::register_type();
    GamePlay2Manager::register_type();
    GamePlay4Manager::register_type();
    GamePlay3Manager::register_type();
    TapOnHandScript::register_type();
    ClassicTool::register_type();
    OxygenTool::register_type();
    // BPTool and BPToolScript are two types, as are InjectionToolScript and InjectionTool below;
    // neither call stands in for the other.
    BPTool::register_type();
    BPToolScript::register_type();
    ThermometerTool::register_type();
    SthethoTool::register_type();
    TabletTool::register_type();
    InjectionToolScript::register_type();
    SaniplastTool::register_type();
    BeltFixTool::register_type();
    RubTool::register_type();
    CottonTool::register_type();
    CottonRubTool::register_type();
    SyrengeTool::register_type();
    bloodBottleTool::register_type();
    InjectionTool::register_type();
    GameManagerScript::register_type();
    bloodSampleGlassTool::register_type();
    Joystick::register_type();
    joyStickController::register_type();
    ControllerScript::register_type();
    CellsMove::register_type();
    maskCollideWithGerms::register_type();
    GermTool::register_type();
    AnticepticTool::register_type();
    LaserTool::register_type();
    DropperTool::register_type();
}

}  // namespace game
