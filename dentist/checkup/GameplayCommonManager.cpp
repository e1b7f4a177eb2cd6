/*
 * The turn order of the check-up and the end of its level are decided here. Each finished tool
 * calls NextTool, which moves the pulse and the turn number on; once the number passes 4,
 * GamePlayEnd plays the good-job sound and a second later the popup opens with the keys to unlock.
 * The remaining methods mostly pass button presses on to _levelComplete, which must be assigned
 * for them and for the popup. Two flags, one for the end sequence and one for the popup, keep
 * either from running twice.
 */
#include "dentist/checkup/GameplayCommonManager.h"

#include "dentist/frame/Constants_Dentist.h"
#include "dentist/frame/Fade_Dentist.h"
#include "dentist/frame/LevelEndHooks.h"
#include "dentist/frame/NewSelectionManager.h"
#include "dentist/frame/SoundController_Dentist.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/tween/TweenScale.h"
#include "frame/Exit_HeartInjection.h"

namespace dentist {

void GameplayCommonManager::Start() {
    processedTool = 1;
    _Fade_Dentist = engine::find_object_of_type<Fade_Dentist>();
    _soundController = engine::find_object_of_type<SoundController_Dentist>();
    dentist::show_top_banner();
    if (_levelComplete) {
        // Done and home wait differently before their interstitial.
        _levelComplete->onLeave = [](bool home) {
            // Raised only on leaving by done; leaving by home keeps the flag as it was.
            if (!home) NewSelectionManager::FromNextButton_Dentist = true;
        };
        dentist::hand_over(*this, *_levelComplete);
    }
}

void GameplayCommonManager::setPulse(int tool, bool on) {
    // A slot outside the list or left empty is logged and skipped, so a short list costs a pulse
    // but does not stop the turns.
    if (tool < 0 || tool >= static_cast<int>(bottomBarTools.size()) || !bottomBarTools[tool]) {
        engine::log_warning("GameplayCommonManager: no tool slot " + std::to_string(tool));
        return;
    }
    // A tool without a TweenScale simply has no pulse; this is not logged.
    if (auto* pulse = bottomBarTools[tool]->get_component<engine::TweenScale>()) pulse->set_enabled(on);
}

// After the fourth tool, slot 4 goes dark, the turn becomes 5, slot 5 lights up and the level
// ends. Calls after that return at the first line, so the number never passes 5 here.
void GameplayCommonManager::NextTool() {
    if (processedTool > 4) return;
    setPulse(processedTool, false);
    ++processedTool;
    setPulse(processedTool, true);
    if (processedTool > 4) GamePlayEnd();
}

void GameplayCommonManager::GamePlayEnd() {
    // ended_ alone would not do: it is set only when the popup opens, a second later, and a second
    // call in between would play the sound again.
    if (endStarted_) return;
    endStarted_ = true;
    start_sequence("GamePlayEndE");
}

engine::Sequence GameplayCommonManager::GamePlayEndE() {
    frame::Exit_HeartInjection::LoadStarts();
    if (auto* bank = SoundController_Dentist::live()) bank->PlayGoodJobSound();
    co_await engine::Wait{1};
    ShowLevelCompletePopup();
}

void GameplayCommonManager::ShowLevelCompletePopup() {
    if (ended_) return;
    ended_ = true;
    dentist::log_level_event("Completed");
    // The skill is assigned before the popup opens, from the same unlock list that Open receives.
    AssigneDrSkill();
    _levelComplete->Open(UnlockGameplay());
}

std::vector<std::string> GameplayCommonManager::UnlockGameplay() const {
    // Only while GP_NO is 1 is there a key to unlock; otherwise the popup gets an empty list.
    if (Constants_Dentist::GP_NO == 1) return {MyConstants_Dentist::LEVEL_2_UNLOCK};
    return {};
}

void GameplayCommonManager::AssigneDrSkill() {
    dentist::assign_skill(*_levelComplete, UnlockGameplay());
}

void GameplayCommonManager::AnimateSkillBar() {
    dentist::animate_skill(*_levelComplete);
}

// Done and home wait differently before their interstitial.
engine::Sequence GameplayCommonManager::Load__SelectionScreen() {
    // Nothing is awaited in this function, so it is no coroutine itself: adAt is set at the call,
    // before the popup's own sequence is created and returned to the caller.
    _levelComplete->adAt = 1.5f;
    return _levelComplete->Leave(_levelComplete->doneScene);
}

engine::Sequence GameplayCommonManager::Load_GoHome() {
    _levelComplete->adAt = 2.5f;
    return _levelComplete->Leave(_levelComplete->homeScene);
}

void GameplayCommonManager::Done() {
    DonePressed();
}

void GameplayCommonManager::DonePressed() {
    _levelComplete->DoneClick(false);
}

void GameplayCommonManager::GoHome() {
    // The argument tells home from done: true here, false in DonePressed.
    _levelComplete->DoneClick(true);
}

void GameplayCommonManager::LoadMainmenu() {
    // Loads the scene directly, without the popup's leaving sequence.
    engine::load_scene("SelectionScreen_Dentist");
}

void GameplayCommonManager::DisableAll() {
    character1->set_active(false);
}

void GameplayCommonManager::ShowRewardVedio() {
    _levelComplete->ShowRewardVedio();
}

void GameplayCommonManager::RewardedVideoComplete() {
    _levelComplete->RewardedVideoComplete();
}

void GameplayCommonManager::Give_VedioReward() {
    _levelComplete->Give_VedioReward();
}

void GameplayCommonManager::register_type() {
    using G = GameplayCommonManager;
    engine::Registry::instance()
        .add<G>("GameplayCommonManager")
        .field("character1", &G::character1)
        .field("bottomBarTools", &G::bottomBarTools)
        .field("_levelComplete", &G::_levelComplete)
        .method("NextTool", &G::NextTool)
        .method("GamePlayEnd", &G::GamePlayEnd)
        .method("ShowLevelCompletePopup", &G::ShowLevelCompletePopup)
        .method("AssigneDrSkill", &G::AssigneDrSkill)
        .method("AnimateSkillBar", &G::AnimateSkillBar)
        .method("Done", &G::Done)
        .method("DonePressed", &G::DonePressed)
        .method("GoHome", &G::GoHome)
        .method("LoadMainmenu", &G::LoadMainmenu)
        .method("DisableAll", &G::DisableAll)
        .method("ShowRewardVedio", &G::ShowRewardVedio)
        .method("RewardedVideoComplete", &G::RewardedVideoComplete)
        .method("Give_VedioReward", &G::Give_VedioReward)
        .sequence("GamePlayEndE", &G::GamePlayEndE)
        .sequence("Load__SelectionScreen", &G::Load__SelectionScreen)
        .sequence("Load_GoHome", &G::Load_GoHome);
}

}  // namespace dentist
