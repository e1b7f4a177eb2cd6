/*
 * Makes the dentist classes known to the engine by calling the static register_type() of each from
 * one function. The details stay with the classes: DentistBarTool, for one, gives its registered
 * name, its base, its fields and the methods that can be called by name. A new class needs its own
 * line in the list, or this call passes it by.
 */
#include "dentist/DentistRegistry.h"

#include "dentist/DentistTool.h"
#include "dentist/checkup/CheckupTools.h"
#include "dentist/checkup/GameplayCommonManager.h"
#include "dentist/checkup/PatientFace.h"
#include "dentist/frame/Constants_Dentist.h"
#include "dentist/frame/Fade_Dentist.h"
#include "dentist/frame/NewSelectionManager.h"
#include "dentist/frame/SettingButtonsScript.h"
#include "dentist/frame/SoundController_Dentist.h"
#include "dentist/teeth/Braces.h"
#include "dentist/teeth/Brush.h"
#include "dentist/teeth/ChainTools.h"
#include "dentist/teeth/Drill.h"
#include "dentist/teeth/FiveTeeth.h"
#include "dentist/teeth/FreeTools.h"
#include "dentist/teeth/GameplayMainManager.h"
#include "dentist/teeth/GumPopup.h"
#include "dentist/teeth/Microscope.h"
#include "dentist/teeth/PasteBowl.h"
#include "dentist/teeth/SprayAndBrownDirt.h"
#include "dentist/teeth/SyringeAndPuzzle.h"
#include "dentist/teeth/TeethTools.h"
#include "dentist/teeth/Tweezers.h"

namespace game {

// There is no guard against a second call here: a repeat runs the whole list again, so each
// register_type() has to accept being called more than once.
void register_dentist() {
    using namespace dentist;
    SoundController_Dentist::register_type();
    // Besides the type, this adds a run-static reset that clears the fade's shared instance.
    Fade_Dentist::register_type();
    NewSelectionManager::register_type();
    GameplayMainManager::register_type();
    GameplayCommonManager::register_type();
    FaceRotation::register_type();
    SetExpression::register_type();
    SpriteRendererEyeBlink::register_type();
    CharacterExpressionAnim::register_type();
    // The class is abstract, since gate_open() is pure virtual. Its entry carries the fields and
    // pointer methods declared at that level.
    DentistBarTool::register_type();
    CheckupTool::register_type();
    OxygenMaskTool::register_type();
    TemperatureTool::register_type();
    // The using directive makes dentist names visible only as if they were global, so a HeartTool
    // in namespace game would hide this one and a global one would clash with it. The qualified
    // name picks the dentist class in both cases.
    dentist::HeartTool::register_type();
    StethoTool::register_type();
    MachineOfThermometer::register_type();
    HeartbeatAnimation::register_type();
    SettingButtonsScript::register_type();
    SettingButtonsScript2::register_type();
    TeethBarTool::register_type();
    // BracesCreamTool and BracesTool derive from SlotTool; the list takes the base before both.
    SlotTool::register_type();
    FreeTool::register_type();
    WaterMouthTool::register_type();
    CylinderOxygenTool::register_type();
    BracesStepTool::register_type();
    BracesCreamTool::register_type();
    BracesTool::register_type();
    BracesPoint::register_type();
    BracesCreamCollider::register_type();
    BracesCollider::register_type();
    // BracesTimer starts its sequence by the text "TimerE", so renaming that method means changing
    // the text as well.
    BracesTimer::register_type();
    DirtTray::register_type();
    LeafDirtTray::register_type();
    WoodDirtTray::register_type();
    BlackDirtTray::register_type();
    Tweezer::register_type();
    TweezerLeafTool::register_type();
    TweezerWoodTool::register_type();
    PlasBlackDirtTool::register_type();
    TeethAttachBack::register_type();
    TeethAttach::register_type();
    MicroscopeTool::register_type();
    TongueScreenManager::register_type();
    TongueBacteria::register_type();
    BacteriaAnimation::register_type();
    InjectionTool::register_type();
    InjectionCollider::register_type();
    TeethPuzzleTool::register_type();
    PuzzleManager::register_type();
    PuzzleSmall::register_type();
    SprayTool::register_type();
    BrownDirtRemoverTool::register_type();
    BrownDirtCollider::register_type();
    DentistChainTool::register_type();
    GreenDirtCollider::register_type();
    YellowDirtTool::register_type();
    YellowDirtTool2::register_type();
    FirstTool::register_type();
    GreenDirtTool::register_type();
    GumFillingTool::register_type();
    SewTool::register_type();
    TeethBrushTool::register_type();
    TeethYellowness::register_type();
    Bar_Script::register_type();
    MoveObjects_Script::register_type();
    BowlCollider::register_type();
    BowlStick::register_type();
    TeethHoleRemoveTool::register_type();
    MedicineDrop::register_type();
    Medicine::register_type();
    Capsule::register_type();
    MedicineCollider::register_type();
    TeethFillingAnim::register_type();
}

}  // namespace game
