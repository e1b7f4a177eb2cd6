/*
 * Puts the leg clinic's component types into the engine's registry, all from one function. It
 * builds no objects itself: it calls the static register_type of one class after another, and the
 * ones for the frame classes add the type under a string name together with the fields, methods
 * and sequences that can be reached by name. The calls run from the sound bank through the drag
 * controllers, targets and level flow to the tools, the creatures and the clinic's own buttons.
 */
#include "legclinic/LegClinicRegistry.h"

#include "legclinic/frame/Fade.h"
#include "legclinic/frame/LevelFlow.h"
#include "legclinic/frame/SoundControllerScript.h"
#include "legclinic/frame/StandAlone.h"
#include "legclinic/tools/BoneTools.h"
#include "legclinic/tools/Creatures.h"
#include "legclinic/tools/InPlaceTools.h"
#include "legclinic/tools/InjectionBandage.h"
#include "legclinic/tools/LaserTweezerSpray.h"
#include "legclinic/tools/LegTool.h"
#include "legclinic/tools/MoveToolController.h"
#include "legclinic/tools/RubbingTools.h"
#include "legclinic/tools/Targets.h"

namespace game {

// The using directive sits inside the function, so the clinic's class names do not spill into the
// game namespace, where this function lives. A new clinic component that must be found by name
// needs its own call here.
void register_legclinic() {
    using namespace FootSurgery_Module;
    // Besides its fields and methods, this call also announces the clinic's bank to kit::SoundBank
    // as a variant.
    SoundControllerScript::register_type();
    // The drag controller family (on kit::DragTool, registered with the kit).
    MoveTool_Controller::register_type();
    MoveTool_Controller_2::register_type();
    ToolsEventController::register_type();
    MoveTool::register_type();
    Move_Tool::register_type();

    // Targets, the hand-over, the level flow, the fade.
    ToolDirtSupportScript::register_type();
    GermsKillController::register_type();
    NextToolScript::register_type();
    BonePlateSupportScript::register_type();
    ScrewSupportScript::register_type();
    BandageToolSupportScript::register_type();
    GelToolSupportScript::register_type();
    SoapToolSupportScript::register_type();
    TweezerToolSupportScript::register_type();
    BoneSupportScript::register_type();
    ManagerLegsSwipe::register_type();
    GamePlayManager::register_type();
    FinishParticleController::register_type();
    // Registered under the bare name "SlideCharacter", without the "FootSurgery_Module." prefix
    // that Fade and the level manager carry, so a lookup by name must leave the prefix out.
    SlideCharacter::register_type();
    Fade::register_type();

    // The tools.
    LegTool::register_type();
    RubbingTool::register_type();
    CottonToolScript::register_type();
    TissueToolScript::register_type();
    ShowerToolScript::register_type();
    SoapToolScript::register_type();
    CrackerToolScript::register_type();
    InPlaceTool::register_type();
    IceBagToolScript::register_type();
    GelToolScript::register_type();
    SucktionToolScript::register_type();
    MassagerToolScript::register_type();
    LaserToolScript::register_type();
    TweezerToolScript::register_type();
    SprayToolScript::register_type();
    XRayToolScript::register_type();
    XRayToolSupportScript::register_type();
    XRayPositionController::register_type();
    BoneBreakPanelScript::register_type();
    BoneTweezerToolScript::register_type();
    HandPlateScript::register_type();
    BrokenBoneScript::register_type();
    BonePlateScript::register_type();
    ScrewScript::register_type();
    ScrewDriverToolScript::register_type();
    BoneTweezerToolScript_2::register_type();
    InjectionToolScript::register_type();
    BandageToolScript::register_type();

    // Creatures on the leg.
    CreatureScript::register_type();
    AntAnimationScript::register_type();
    LobsterAnimationScript::register_type();
    EarthWormAnimationScript::register_type();
    GermsAnimationScript_Tolmer::register_type();

    // The clinic's own road and settings buttons.
    SelectionScreenManager::register_type();
    LoadSceneScript::register_type();
    KeyToCheck::register_type();
    SettingButtonsScript_New::register_type();
    SettingButtonsScript2::register_type();
}

}  // namespace game
