/*
 * Makes the general hospital known to the engine: one call registers its component types with the
 * reflection registry and adds the hospital's entry, with its level-opening callback, to the kit.
 * Small types are registered through their own register_type, while the level families go through
 * grouped functions that each cover several classes.
 */
#include "general/GeneralRegistry.h"

#include "engine/Reflection.h"
#include "general/Bandage.h"
#include "general/Bottle.h"
#include "general/Families.h"
#include "general/Injection.h"
#include "general/Step.h"
#include "general/ToolDrag.h"
#include "general/frame/CharactersNarration.h"
#include "general/frame/GeneralHospitalEyeBlinkCanvas.h"
#include "general/frame/LevelEnd.h"
#include "general/frame/SelectionManager.h"
#include "general/frame/SoundController.h"
#include "general/frame/StartScreens.h"
#include "general/levels/ArmLevel.h"
#include "general/levels/EarLevel.h"
#include "general/levels/EyeLevel.h"
#include "general/levels/FingerLevel.h"
#include "general/levels/HeadLevel.h"
#include "general/levels/HeadSurgeryGameManager.h"
#include "general/levels/KneeLevel.h"
#include "general/levels/LipLevel.h"
#include "general/levels/ShoulderLevel.h"
#include "kit/HospitalEntry.h"

namespace game {

void register_general() {
    using engine::Registry;
    using namespace GeneralHospital_Module;
    // This type is registered in place, with kit::EyeBlinker as its base and parentImg as its
    // field.
    Registry::instance()
        .add<EyeBlinkCanvas>("GeneralHospital_Module.EyeBlinkCanvas")
        .base<kit::EyeBlinker>()
        .field("parentImg", &EyeBlinkCanvas::parentImg);
    SelectionManager::register_type();
    LoadingScript::register_type();
    HeadSurgeryGameManager::register_type();
    SoundController::register_type();
    DontDestroy::register_type();
    // The hub's path: a level picked there brings the music back; the level's number is its scene's last
    // entry.
    kit::add_hospital({.area = "general", .openLevel = [](const kit::PathLevel& opened) {
                           // The music object is switched on again if the level was picked and the
                           // instance exists; a level opened another way leaves it as it is.
                           if (opened.picked && DontDestroy::instance)
                               DontDestroy::instance->game_object().set_active(true);
                           // Without a scene list there is nothing to search, so _Levelno keeps
                           // its earlier value.
                           if (!opened.scenes) return;
                           // The loop runs on after a match so that the last one wins: a scene at
                           // indices 2 and 5 gives 5. A scene not in the list leaves the number
                           // unchanged.
                           for (size_t i = 0; i < opened.scenes->size(); ++i)
                               if ((*opened.scenes)[i] == opened.scene)
                                   SelectionManager::_Levelno = static_cast<int>(i);
                       }});
    UIController::register_type();
    ToolDrag::register_type();
    ItemsDrag::register_type();
    ItemsDrag1::register_type();
    StepDrag::register_type();
    // Step and LastStep go in ahead of the tubes, needles, bottles and bandages, whose
    // registrations name them as their base.
    Step::register_base();
    LastStep::register_base();
    FinishPopup::register_type();
    CharactersNarration::register_type();
    SplashScript::register_type();
    StartingSceneManager::register_type();
    register_head_level();
    register_eye_level();
    register_injection();
    register_families();
    register_lip_level();
    register_shoulder_level();
    register_bottles();
    register_bandages();
    register_arm_level();
    register_finger_level();
    register_knee_level();
    register_ear_level();
}

}  // namespace game
