/*
 * Adds the foot-care level's component classes to the engine's type registry through a single
 * call. The order puts a base ahead of the classes that name it: FootCareTool comes before
 * NailScrubbingMachine, and ErasableLayer before DrawLines and ApplyCream. The small scene
 * components come last, through a function of their own, so a new one belongs there rather than in
 * this list.
 */
#include "levelgames/footcare/RegisterFootCare.h"

#include "levelgames/footcare/Cutting.h"
#include "levelgames/footcare/FootCareTool.h"
#include "levelgames/footcare/GameManager_Hyper.h"
#include "levelgames/footcare/MoveMe.h"
#include "levelgames/footcare/Picking.h"
#include "levelgames/footcare/Scrubbing.h"
#include "levelgames/footcare/SmallComponents.h"
#include "levelgames/footcare/UIController_Hyper.h"
#include "levelgames/footcare/Washing.h"

namespace levelgames {

void register_footcare() {
    GameManager_Hyper::register_type();
    UIController_Hyper::register_type();
    ProgressBarImage_Hyper::register_type();
    PatientDetails_Hyper::register_type();
    TagAssigner::register_type();
    MoveMe::register_type();
    ToolsManager::register_type();
    FootCareTool::register_type();
    NailScrubbingMachine::register_type();
    ErasableLayer::register_type();
    DrawLines::register_type();
    ApplyCream::register_type();
    Soap::register_type();
    WaterMachine::register_type();
    NailCutter::register_type();
    Trimmer::register_type();
    Twizer::register_type();
    Picker::register_type();
    Picker_Pull::register_type();
    Clipper::register_type();
    register_footcare_small_components();
}

}  // namespace levelgames
