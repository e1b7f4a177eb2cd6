/*
 * Enters the module's shared classes in the engine's registry, one call after another, in a single
 * function with no state of its own. Apart from one direct entry, each class describes itself in a
 * static register_type, which can give its registered name, base, fields, methods and sequences.
 * Shared designs such as ToolDrag and DropTarget come before the tools and targets built on them.
 */
#include "mother/frame/MotherFrameTypes.h"

#include "engine/Reflection.h"
#include "mother/frame/Blinker.h"
#include "mother/frame/CottonWipe.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/Exit.h"
#include "mother/frame/ExpressionController.h"
#include "mother/frame/EyeBlink.h"
#include "mother/frame/FadeAtSceneStart.h"
#include "mother/frame/Fade_Mother.h"
#include "mother/frame/FinalScreenManager.h"
#include "mother/frame/HintController.h"
#include "mother/frame/MainMenuManager.h"
#include "mother/frame/MarkingFamily.h"
#include "mother/frame/MaskColliders.h"
#include "mother/frame/MyUtils.h"
#include "mother/frame/PanelSequencer.h"
#include "mother/frame/Pause.h"
#include "mother/frame/PiodineFamily.h"
#include "mother/frame/PlacedPieceDrag.h"
#include "mother/frame/PlayButtonScript.h"
#include "mother/frame/PopupManager.h"
#include "mother/frame/PreOpTools.h"
#include "mother/frame/ScissorFamily.h"
#include "mother/frame/ScrewFamily.h"
#include "mother/frame/SettingButtonsScript.h"
#include "mother/frame/SettingsButton.h"
#include "mother/frame/SoundControlPanel.h"
#include "mother/frame/SplashManager.h"
#include "mother/frame/StitchFamily.h"
#include "mother/frame/TearsController.h"
#include "mother/frame/ToolDrag.h"
#include "mother/frame/ToolRegulator.h"
#include "mother/frame/ToolRegulatorKneeSurgery.h"
#include "mother/frame/TraySequencer.h"
#include "mother/frame/TweenInStuff.h"
#include "mother/frame/inductController.h"
#include "mother/frame/scalingPingPong.h"
#include "mother/frame/scrollManager.h"
#include "mother/frame/selectionManager.h"
#include "mother/frame/sprites.h"
#include "mother/frame/titleScreenAnimation.h"
#include "mother/frame/toolRegulatorBrainPanel.h"
#include "mother/frame/toolRegulatorPanel.h"
#include "mother/frame/trayInitializer.h"
#include "mother/frame/tweenBGAtStart.h"

namespace Mother_Module {

void register_frame_types() {
    // MyUtils is entered here directly because its class body is empty: it declares no
    // register_type, and there are no fields or methods of its own to list beside the name.
    engine::Registry::instance().add<MyUtils>("Mother_Module.MyUtils");
    SoundControlPanel::register_type();
    // TraySlider goes in ahead of PanelSequencer, which names it as its base when it registers a
    // few lines down; keep that order when moving entries.
    TraySlider::register_type();
    TraySequencer::register_type();
    ToolRegulator::register_type();
    ToolRegulatorKneeSurgery::register_type();
    inductController::register_type();
    trayInitializer::register_type();
    // PanelSequencer leaves ScaleTools pure virtual, so it can't be created itself; its entry
    // carries panelTray and the enableTool and ScaleTools sequences for the panels built on it.
    PanelSequencer::register_type();
    toolRegulatorBrainPanel::register_type();
    toolRegulatorPanel::register_type();
    Fade_Mother::register_type();
    FadeAtSceneStart::register_type();
    PopupManager::register_type();
    FinalScreenManager::register_type();
    TweenInStuff::register_type();
    tweenBGAtStart::register_type();
    scrollManager::register_type();
    hintItem::register_type();
    HintLists::register_type();
    HintController::register_type();
    hintControllerIMPROVISED::register_type();
    selectionManager::register_type();
    // The two halves of the drag pattern: ToolDrag is the base of tools such as injectionDrag and
    // piodineDrag, DropTarget the base of spots such as OxygenMaskTarget and PiodineTarget. Both
    // go in before those four.
    ToolDrag::register_type();
    DropTarget::register_type();
    PlacedPieceDrag::register_type();
    ScrewHoleTarget::register_type();
    DrillTool::register_type();
    DrillContact::register_type();
    StitchToolDrag::register_type();
    StitchSpotTarget::register_type();
    // The tool families.
    stethoscopeDrag::register_type();
    oxygenMaskDrag::register_type();
    OxygenMaskTarget::register_type();
    oxygenMaskCollide::register_type();
    StethoscopeTarget::register_type();
    stethoscopeCollision::register_type();
    injectionDrag::register_type();
    InjectionTapTarget::register_type();
    injectionCollision::register_type();
    injectionPrickCollision::register_type();
    PrickToPanelTarget::register_type();
    ScissorDrag::register_type();
    BandageCutTarget::register_type();
    BandageHalfTarget::register_type();
    BandagePutTarget::register_type();
    MarkingDrag::register_type();
    AnimatedStrokeTarget::register_type();
    cottonDrag::register_type();
    CottonWipeTarget::register_type();
    bloodCollision::register_type();
    piodineDrag::register_type();
    // pourPiodine is entered with PiodineTarget, so piodineCollision after it adds just its two
    // own fields.
    PiodineTarget::register_type();
    piodineCollision::register_type();
    Blinker::register_type();
    EyeBlink::register_type();
    EyeBlinkPanel::register_type();
    eyeBlinkTitleScreen::register_type();
    ExpressionController::register_type();
    TearsController::register_type();
    scalingPingPong::register_type();
    MaskColliders::register_type();
    sprites::register_type();
    Exit::register_type();
    Pause::register_type();
    SettingsButton::register_type();
    SettingButtonsScript::register_type();
    SplashManager::register_type();
    MainMenuManager::register_type();
    PlayButtonScript::register_type();
    titleScreenAnimation::register_type();
}

}  // namespace Mother_Module
