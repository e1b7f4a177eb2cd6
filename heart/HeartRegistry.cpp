#include "heart/HeartRegistry.h"

#include "heart/ANG_capsule.h"
#include "heart/ANG_rod.h"
#include "heart/CharacterSelManager.h"
#include "heart/Constans.h"
#include "heart/HoldToFillTool.h"
#include "heart/New_ECG.h"
#include "heart/NurseStory.h"
#include "heart/RewardPopUp.h"
#include "heart/SP_BP.h"
#include "heart/SP_BPMachine.h"
#include "heart/SP_Bar.h"
#include "heart/SP_Cloth.h"
#include "heart/SP_ECG.h"
#include "heart/SP_Injection.h"
#include "heart/SP_Manager.h"
#include "heart/SP_Oxygen.h"
#include "heart/SP_Slowdown.h"
#include "heart/SP_Steth.h"
#include "heart/SP_Sugar.h"
#include "heart/SP_Therm.h"
#include "heart/SelectionManager.h"
#include "heart/SettingsButton.h"
#include "heart/SoundController.h"
#include "heart/Sp_SugarMachine.h"
#include "heart/StationTool.h"

namespace game {

void register_heart() {
    Constans::register_statics();
    SoundController::register_type();
    SelectionManager::register_type();
    CharacterSelManager::register_type();
    SettingsButton::register_type();
    NurseStory::register_type();
    RewardPopUp::register_type();
    SP_Manager::register_type();
    SP_Bar::register_type();
    SP_Slowdown::register_type();
    StationTool::register_type();
    HoldToFillTool::register_type();
    SP_Oxygen::register_type();
    SP_Steth::register_type();
    SP_ECG::register_type();
    New_ECG::register_type();
    SP_Therm::register_type();
    SP_Sugar::register_type();
    Sp_SugarMachine::register_type();
    SP_BP::register_type();
    SP_BPMachine::register_type();
    SP_Injection::register_type();
    SP_Cloth::register_type();
    ANG_capsule::register_type();
    ANG_rod::register_type();
}

}  // namespace game
