/*
 * Registers the injection scene's component types in one call by running their register_type
 * functions. Names, fields and callable methods are set in those functions, so a new type needs a
 * line here as well as its own register_type.
 */
#include "levelgames/injection/RegisterInjectionLevels.h"

#include "levelgames/injection/Bars.h"
#include "levelgames/injection/BloodAnalysis.h"
#include "levelgames/injection/CheckUp.h"
#include "levelgames/injection/InjectionGame.h"
#include "levelgames/injection/LevelUi.h"
#include "levelgames/injection/Needles.h"
#include "levelgames/injection/Preparation.h"
#include "levelgames/injection/ReportManager.h"
#include "levelgames/injection/ToolFrame.h"

namespace levelgames {

void register_injection_levels() {
    using namespace Injection;
    AssigneTag::register_type();
    // The base named here, levelgames::FingerDrag, is not registered by this function; the same
    // goes for kit::CamFocus2D under CamFocus2D.
    ToolMovement::register_type();
    DragHint::register_type();
    PositionCollider::register_type();
    LookAtObject::register_type();
    CamFocus2D::register_type();
    CameraShake::register_type();
    Tool::register_type();
    GameManager::register_type();
    ReportManager::register_type();
    UiController::register_type();
    SoundController::register_type();
    CharacterAnimator::register_type();
    BgScaleToScreenSize::register_type();
    FillBar::register_type();
    ProgressBar::register_type();
    IntensityBar::register_type();
    PerfectTapBar::register_type();
    // Mechanism comes ahead of the types that name it as their base, and NeedleMechanism ahead of
    // the vaccine and blood variants; keep a base above its derived types when adding a line.
    Mechanism::register_type();
    CheckUpMechanism::register_type();
    StethoscopeMachanism::register_type();
    ThermometerMechanism::register_type();
    BpMechanism::register_type();
    AlcholeSwapMachanism::register_type();
    TapTap::register_type();
    TableMechanism::register_type();
    TabletBottle::register_type();
    ClipMechanism::register_type();
    NeedleMechanism::register_type();
    VaccineInjection::register_type();
    BloodInjection1::register_type();
    InectionTestTube::register_type();
    AccelationMovement::register_type();
    TestTubeProcess::register_type();
}

}  // namespace levelgames
