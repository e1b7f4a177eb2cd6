/*
 * Closes a level: the finish popup gives the shared level-complete popup its timings, reward and
 * scene names in Awake, then opens it on the first enable with the unlock key of the next level.
 * The Done, home and reward buttons forward to that shared popup, and onLeave carries the choice
 * to the selection scene through FromNextButton. The final screen switches its popup object on and
 * plays a sound a second later.
 */
#include "injection/frame/LevelEnd.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "injection/frame/InjectionCommon.h"
#include "injection/frame/InjectionMyConstants.h"
#include "injection/frame/InjectionMyUtils.h"
#include "injection/frame/SelectionScene.h"

namespace Injection_Module {

void FinishPopUp_Injection::Awake() {
    // A reference that is already set is kept; otherwise the component on this object is used.
    // open() relies on it, so Awake has to come before OnEnable.
    if (!_levelComplete) _levelComplete = get_component<kit::LevelCompletePopup>();
    kit::LevelCompletePopup& popup = *_levelComplete;
    popup.coinAmount = 100;
    popup.barsDelay = 0.3f;
    popup.skillStepWait = 0.002f;
    popup.dedicationStepWait = 0.002f;
    popup.doneScene = "SelectionScene_Injection";
    popup.homeScene = "SelectionScene_Injection";
    popup.bannerAt = 0.5f;
    popup.adAt = 1.5f;
    popup.loadAt = 3.5f;
    popup.skillRule = [](int) { return engine::Random::range(3, 6); };
    popup.onLeave = [](bool home) { SelectionScene::FromNextButton = !home; };
}

void FinishPopUp_Injection::OnEnable() {
    // Switching the object off and on again must not open the popup, unlock and log a second time.
    if (opened_) return;
    opened_ = true;
    open();
}

void FinishPopUp_Injection::open() {
    int n = MyUtils::GetInt(MyConstants::CURRENT_LEVEL);
    currentCInjectionLevel_ = n;
    engine::log_info("currentCInjectionLevel" + std::to_string(n));
    std::vector<std::string> keys;
    // Finishing level 3 gives Injectionlevel_4_unlock. Level 8 has no successor and a stored 0
    // means that no level was chosen, so both pass an empty list.
    if (n >= 1 && n <= 7) keys.push_back("Injectionlevel_" + std::to_string(n + 1) + "_unlock");
    _levelComplete->Open(keys);
    log_event("LevelProgression_InjectionHospital", "Completed",
              "Level" + std::to_string(MyUtils::GetInt(MyConstants::CURRENT_LEVEL)));
}

void FinishPopUp_Injection::DonePressed() {
    _levelComplete->DoneClick(false);
}

void FinishPopUp_Injection::GoHome() {
    _levelComplete->DoneClick(true);
}

void FinishPopUp_Injection::ShowRewardVedio() {
    _levelComplete->ShowRewardVedio();
}

void FinishPopUp_Injection::RewardedVideoComplete() {
    _levelComplete->RewardedVideoComplete();
}

void FinishPopUp_Injection::LoadMainmenu() {
    engine::load_scene("Mainmenu");
}

void FinishPopUp_Injection::register_type() {
    using F = FinishPopUp_Injection;
    engine::Registry::instance()
        .add<F>("Injection_Module.FinishPopUp_Injection")
        .field("_levelComplete", &F::_levelComplete)
        .method("DonePressed", &F::DonePressed)
        .method("GoHome", &F::GoHome)
        .method("ShowRewardVedio", &F::ShowRewardVedio)
        .method("RewardedVideoComplete", &F::RewardedVideoComplete)
        .method("LoadMainmenu", &F::LoadMainmenu);
}

void FinalScreen::Start() {
    start_sequence(PopupOpen());
}

engine::Sequence FinalScreen::PopupOpen() {
    Popup->set_active(true);
    co_await engine::Wait{1};
    sound(&SoundController::PlayPopUp);
}

void FinalScreen::register_type() {
    engine::Registry::instance()
        .add<FinalScreen>("Injection_Module.FinalScreen")
        .field("Popup", &FinalScreen::Popup)
        .sequence("PopupOpen", &FinalScreen::PopupOpen);
}

}  // namespace Injection_Module
