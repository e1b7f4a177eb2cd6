/*
 * Enters the heart hospital in the kit and puts its classes on the engine's registry. One function
 * does both: it first hands over the hospital's area name and launch step, then runs one static
 * register_type call per class. Those calls need no object; as in HeartTool and SP_Slowdown, they
 * bind string names to a class and its members. The launch step is a lambda without captures, so
 * it can run after this function has returned.
 */
#include "heart/HeartRegistry.h"
#include "heart/heartblock/HB_Artery.h"
#include "heart/heartblock/HB_Dropper.h"
#include "heart/heartblock/HB_Laser.h"
#include "heart/heartblock/HB_Manager.h"
#include "heart/heartblock/HB_Tool.h"
#include "heart/heartblock/HB_Vacumm.h"
#include "heart/repair/HER_InjectionToolDrag.h"
#include "heart/repair/HER_SubManager.h"
#include "heart/repair/HER_Targets.h"
#include "heart/repair/HER_Tool.h"
#include "heart/valve/VALVE_Tool.h"
#include "heart/valve/VALVE_Tools.h"

#include "heart/Constans.h"
#include "heart/HeartTool.h"
#include "heart/Keys.h"
#include "heart/ToolSequencer.h"
#include "heart/angioplasty/ANG_capsule.h"
#include "heart/angioplasty/ANG_rod.h"
#include "heart/checkup/HoldToFillTool.h"
#include "heart/checkup/New_ECG.h"
#include "heart/checkup/NurseStory.h"
#include "heart/checkup/SP_BP.h"
#include "heart/checkup/SP_BPMachine.h"
#include "heart/checkup/SP_Bar.h"
#include "heart/checkup/SP_Cloth.h"
#include "heart/checkup/SP_ECG.h"
#include "heart/checkup/SP_Injection.h"
#include "heart/checkup/SP_Manager.h"
#include "heart/checkup/SP_Oxygen.h"
#include "heart/checkup/SP_Slowdown.h"
#include "heart/checkup/SP_Steth.h"
#include "heart/checkup/SP_Sugar.h"
#include "heart/checkup/SP_Therm.h"
#include "heart/checkup/Sp_SugarMachine.h"
#include "heart/checkup/StationTool.h"
#include "heart/frame/CharacterSelManager.h"
#include "heart/frame/RewardPopUp.h"
#include "heart/frame/SelectionManager.h"
#include "heart/frame/SettingsButton.h"
#include "heart/frame/SoundController.h"
#include "heart/transplant/Gameover.h"
#include "heart/transplant/GpTimer.h"
#include "heart/transplant/HS_Bandage.h"
#include "heart/transplant/HS_ClipCollision.h"
#include "heart/transplant/HS_Clips.h"
#include "heart/transplant/HS_Handtray.h"
#include "heart/transplant/HS_HeartMachine.h"
#include "heart/transplant/HS_Injection.h"
#include "heart/transplant/HS_Jhilri.h"
#include "heart/transplant/HS_JhilriAnimation.h"
#include "heart/transplant/HS_Knife.h"
#include "heart/transplant/HS_Marker.h"
#include "heart/transplant/HS_Medicine.h"
#include "heart/transplant/HS_Pipes.h"
#include "heart/transplant/HS_Pliers.h"
#include "heart/transplant/HS_PopupManager.h"
#include "heart/transplant/HS_Scissor.h"
#include "heart/transplant/HS_Sew.h"
#include "heart/transplant/HS_SewCollision.h"
#include "heart/transplant/HS_Skeleton.h"
#include "heart/transplant/HS_Strecher.h"
#include "heart/transplant/HS_StrecherCollision.h"
#include "heart/transplant/HS_StrokeTool.h"
#include "heart/transplant/HS_Tissue.h"
#include "heart/transplant/HS_Tongs.h"
#include "heart/transplant/HS_Tool.h"
#include "heart/transplant/HS_Tools.h"
#include "heart/transplant/Heart_Animation.h"
#include "kit/HospitalEntry.h"
#include "kit/MyUtils.h"

namespace game {

// The using directive holds inside this body alone. It lets the list name classes of namespace
// heart, such as HeartTool, next to global ones, such as ANG_rod, without a prefix. A class name
// present in both places would be ambiguous here and fail to compile.
void register_heart() {
    using namespace heart;
    // The first heart character is open from the first launch on.
    kit::add_hospital(
        {.area = "heart", .atLaunch = [] { kit::MyUtils::SetBool(MyConstants::CHAR_1_UNLOCK, true); }});
    SoundController::register_type();
    SelectionManager::register_type();
    CharacterSelManager::register_type();
    SettingsButton::register_type();
    NurseStory::register_type();
    RewardPopUp::register_type();
    ToolSequencer::register_type();
    SP_Manager::register_type();
    SP_Bar::register_type();
    // Goes on the registry under the plain name SP_Slowdown, with ShowPopup, ClosePopup and
    // BG_Blink bound to strings. Renaming the C++ methods leaves those strings as they are.
    SP_Slowdown::register_type();
    // Registered as heart.HeartTool, with the namespace in the string, on the base kit::DragTool.
    // Its constructor is protected, so it serves as a base for other tools.
    HeartTool::register_type();
    // Base of SP_Cloth and ANG_rod, which follow further down.
    StationTool::register_type();
    HoldToFillTool::register_type();
    SP_Oxygen::register_type();
    SP_Steth::register_type();
    SP_ECG::register_type();
    New_ECG::register_type();
    SP_Therm::register_type();
    SP_Sugar::register_type();
    // Spelled with a small p, unlike its neighbours; C++ tells the two spellings apart.
    Sp_SugarMachine::register_type();
    SP_BP::register_type();
    SP_BPMachine::register_type();
    SP_Injection::register_type();
    SP_Cloth::register_type();
    ANG_capsule::register_type();
    ANG_rod::register_type();
    // HS_Tools and HS_Tool, further down, are two classes one letter apart, and each needs its own
    // call.
    HS_Tools::register_type();
    HS_PopupManager::register_type();
    GpTimer::register_type();
    Gameover::register_type();
    Heart_Animation::register_type();
    HS_Handtray::register_type();
    HS_HeartMachine::register_type();
    HS_Pipes::register_type();
    HS_Tool::register_type();
    HS_StrokeTool::register_type();
    HS_Injection::register_type();
    // Derives from HS_Tool directly and counts its strokes with its own StrokeCounter, not through
    // HS_StrokeTool.
    HS_Marker::register_type();
    HS_Knife::register_type();
    HS_Tissue::register_type();
    HS_Strecher::register_type();
    HS_StrecherCollision::register_type();
    HS_Skeleton::register_type();
    HS_Jhilri::register_type();
    HS_JhilriAnimation::register_type();
    HS_Pliers::register_type();
    HS_Clips::register_type();
    HS_ClipCollision::register_type();
    HS_Tongs::register_type();
    HS_Scissor::register_type();
    HS_Sew::register_type();
    HS_SewCollision::register_type();
    HS_Medicine::register_type();
    HS_Bandage::register_type();
    HB_Manager::register_type();
    HB_Artery::register_type();
    // Has no header of its own name in the list above, so its declaration comes in through another
    // include.
    HB_PopupInfo::register_type();
    HB_Tool::register_type();
    HB_Laser::register_type();
    HB_Vacumm::register_type();
    HB_Dropper::register_type();
    VALVE_Tools::register_type();
    VALVE_Tool::register_type();
    // This class and the VALVE ones after it have no headers named after them; their declarations
    // come in through other includes, so look there before adding one.
    VALVE_Spray::register_type();
    VALVE_Clip::register_type();
    VALVE_Scissor::register_type();
    VALVE_Tweezer::register_type();
    VALVE_Patti::register_type();
    VALVE_Stitch::register_type();
    VALVE_Dropper::register_type();
    VALVE_TouchTools::register_type();
    VALVE_TouchTools1::register_type();
    VALVE_TouchTools2::register_type();
    HER_SubManager::register_type();
    HER_Tool::register_type();
    HER_WallPipe::register_type();
    HER_Laser::register_type();
    HER_PressTool::register_type();
    HER_GelTube::register_type();
    HER_SprayTool::register_type();
    HER_ElectricShock::register_type();
    HER_InjectionToolDrag::register_type();
    HER_Target::register_type();
    // A different class from HER_WallPipe above, with the two words swapped.
    HER_PipeWall::register_type();
    HER_Fat::register_type();
    HER_InjectionInjury::register_type();
    HER_TubeInjury::register_type();
    HER_SprayDirt::register_type();
    HER_ShockCollider::register_type();
}

}  // namespace game
