/*
 * Leads a level through its tools. Start turns the level index into a tray and a range of tool
 * slots, and pulses the first one. Finished tools call NextTool, which moves currentSelectedTool
 * on and, a frame later, either pulses the next slot or ends the level. The ended_ flag keeps the
 * ending to a single run. Beside this it offers the tools shared effects, such as the gum popup,
 * the mouth water and the green oxygen, and passes the closing buttons on to _levelComplete.
 */
#include "dentist/teeth/GameplayMainManager.h"

#include "dentist/DentistTween.h"
#include "dentist/frame/Constants_Dentist.h"
#include "dentist/frame/Fade_Dentist.h"
#include "dentist/frame/LevelEndHooks.h"
#include "dentist/frame/NewSelectionManager.h"
#include "dentist/frame/SoundController_Dentist.h"
#include "dentist/teeth/FreeTools.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "frame/Exit_HeartInjection.h"

namespace dentist {

// Bounds-checked access to bottomTools. An index out of range or an empty slot gives null and a
// warning in which what names the caller's purpose, so callers must test the result.
engine::GameObject* GameplayMainManager::slot(int index, const char* what) const {
    if (index >= 0 && index < static_cast<int>(bottomTools.size()) && bottomTools[index])
        return bottomTools[index].get();
    engine::log_warning(std::string("GameplayMainManager: ") + what + ": no tool slot " +
                        std::to_string(index));
    return nullptr;
}

// Switches a tool's scale tween. A slot without a tool is skipped, and a tool without the tween
// can still be moved last among its siblings.
void GameplayMainManager::pulse(int index, bool on, bool onTop) {
    engine::GameObject* tool = slot(index, on ? "pulse on" : "pulse off");
    if (!tool) return;
    if (auto* tween = tool->get_component<engine::TweenScale>()) tween->set_enabled(on);
    if (onTop) tool->transform().set_as_last_sibling();
}

void GameplayMainManager::Start() {
    int level = currentLevelIndex;
    if (_startingDescription && level >= 0 && level < static_cast<int>(_descriptions.size()))
        _startingDescription->text = _descriptions[level];
    _soundController = engine::find_object_of_type<SoundController_Dentist>();
    _Fade_Dentist = engine::find_object_of_type<Fade_Dentist>();
    // Two level indexes share a tray: 0 and 1 use the first, 2 and 3 the second, 4 and 5 the
    // third, and 6 upwards the new one.
    if (level <= 1) {
        _barTrayOpen = 0;
        if (level == 1 && BigTooth) BigTooth->set_enabled(false);
    } else if (level <= 3) {
        _barTrayOpen = 1;
    } else if (level <= 5) {
        _barTrayOpen = 2;
    } else {
        _barTrayOpen = 3;
        for (auto& dirt : _gandagiForNewBar)
            set_active(dirt, true);
    }
    showBar(_barTrayOpen);
    // An index outside the list leaves currentSelectedTool at the value it already had.
    if (level >= 0 && level < static_cast<int>(levelsStartIndexes.size()))
        currentSelectedTool = levelsStartIndexes[level];
    if (_barTrayOpen == 3) {
        for (auto& dirt : _gandagiForNewBar)
            set_active(dirt, true);
    } else if (level >= 0 && level < static_cast<int>(levelsEndIndexes.size())) {
        // The end index is exclusive: with start 2 and end 5, slots 2, 3 and 4 are switched on.
        // _gandagi uses the same slot numbers but may be shorter, hence its own range test.
        for (int s = currentSelectedTool; s < levelsEndIndexes[level]; ++s) {
            if (engine::GameObject* tool = slot(s, "start")) tool->set_active(true);
            if (s >= 0 && s < static_cast<int>(_gandagi.size())) set_active(_gandagi[s], true);
        }
    } else {
        engine::log_warning("GameplayMainManager: no slice for level index " + std::to_string(level));
    }
    dentist::show_top_banner();
    // The new tray does not work through a slot range, so no first tool is pulsed there.
    if (_barTrayOpen != 3) pulse(currentSelectedTool, true, true);
    if (_levelComplete) {
        // Runs when the level is left; only a way out other than home sets the flag for the
        // selection screen.
        _levelComplete->onLeave = [](bool home) {
            if (!home) NewSelectionManager::FromNextButton_Dentist = true;
        };
        dentist::hand_over(*this, *_levelComplete);
    }
}

// At most one tray is visible. The number counts from 0, so 1 means bar2; a number outside 0 to 3
// hides them all.
void GameplayMainManager::showBar(int open) {
    set_active(bar1, open == 0);
    set_active(bar2, open == 1);
    set_active(bar3, open == 2);
    set_active(barNew, open == 3);
}

// The pulse is stopped before the index moves, because afterwards currentSelectedTool already
// names the next slot.
void GameplayMainManager::NextTool() {
    toolSelected = false;
    pulse(currentSelectedTool, false, false);
    ++currentSelectedTool;
    NextToolCoroutineMethod();
}

void GameplayMainManager::NextToolCoroutineMethod() {
    start_sequence("NextTool_Coroutine");
}

// Decides what follows a step. If the end index is 5, finishing slot 4 makes the index 5 and opens
// the popup; a smaller index pulses that slot instead. The test is for equality, so the index must
// move one slot at a time. A level without an end index does nothing.
engine::Sequence GameplayMainManager::NextTool_Coroutine() {
    co_await engine::NextFrame{};
    int level = currentLevelIndex;
    if (level < 0 || level >= static_cast<int>(levelsEndIndexes.size())) co_return;
    if (levelsEndIndexes[level] == currentSelectedTool)
        ShowLevelCompletePopup();
    else
        pulse(currentSelectedTool, true, true);
}

// The counter is raised before the test, so the very first filling already passes the turn.
void GameplayMainManager::TeethFilligComplete() {
    ++teethFillingCount;
    if (teethFillingCount > 0) NextTool();
}

// Reached from the last tool as well as from GameFinished. The first call sets ended_, and later
// ones return before the event is logged or the popup opened again.
void GameplayMainManager::ShowLevelCompletePopup() {
    if (ended_) return;
    ended_ = true;
    dentist::log_level_event("Completed");
    AssigneDrSkill();
    _levelComplete->Open(UnlockGameplay());
}

// Goes by GP_NO, not currentLevelIndex. Values 2 to 7 give the key of the following number, so 2
// yields the key for 3 and 7 the key for 8; outside that range the list is empty. The result of
// unlock_key is dereferenced, so it must have an entry for 3 to 8.
std::vector<std::string> GameplayMainManager::UnlockGameplay() const {
    int level = Constants_Dentist::GP_NO;
    if (level >= 2 && level <= 7) return {*MyConstants_Dentist::unlock_key(level + 1)};
    return {};
}

void GameplayMainManager::AssigneDrSkill() {
    dentist::assign_skill(*_levelComplete, UnlockGameplay());
}

void GameplayMainManager::AnimateSkillBar() {
    dentist::animate_skill(*_levelComplete);
}

// Returns the sequence made by Leave for the caller to run; nothing is awaited here.
engine::Sequence GameplayMainManager::Load__SelectionScreen() {
    return _levelComplete->Leave(_levelComplete->doneScene);
}

engine::Sequence GameplayMainManager::Load_GoHome() {
    return _levelComplete->Leave(_levelComplete->homeScene);
}

void GameplayMainManager::GameFinished() {
    // Tested here as well as in ShowLevelCompletePopup, so that the sound is not played again
    // after the level has ended.
    if (ended_) return;
    if (auto* bank = SoundController_Dentist::live()) bank->PlayGoodJobSound();
    ShowLevelCompletePopup();
}

void GameplayMainManager::EnableGumInjuryPopup() {
    set_active(gumInjuryPopup, true);
    set_active(bottomToolInjury, true);
}

// Hides the tool in slot 0 at once; the popup itself closes in the sequence.
void GameplayMainManager::DisableGumInjuryPopup() {
    if (engine::GameObject* first = slot(0, "close the gum popup")) first->set_active(false);
    start_sequence("DisableGumInjuryPopupE");
}

engine::Sequence GameplayMainManager::DisableGumInjuryPopupE() {
    if (_tweenInjuryPopup) _tweenInjuryPopup->play_reverse();
    // Gives the reversed tween time to be seen; deactivating the popup at once would cut it off.
    co_await engine::Wait{1};
    set_active(gumInjuryPopup, false);
    set_active(bottomToolInjury, false);
    // The first level goes on with slot 1, the others with slot 2. The tool is woken by message
    // name, so its class need not be known here, and currentSelectedTool is left alone.
    if (engine::GameObject* next = slot(currentLevelIndex == 0 ? 1 : 2, "after the gum popup")) {
        next->send_message("EnableTween");
        next->transform().set_as_last_sibling();
    }
}

void GameplayMainManager::ResetMouthWater() {
    start_sequence("ResetMouthE");
}

// Lets the water return after a treatment: a random pause of at least 10 s, then 15 s of growth to
// full size, so the tube is ready again after 25 s at the earliest.
engine::Sequence GameplayMainManager::ResetMouthE() {
    co_await engine::Wait{static_cast<float>(engine::Random::range(10, 15))};
    if (mouthWaterGO) dentist::scale_local(*mouthWaterGO, dentist::uniform(1), 15, engine::EaseType::Linear);
    co_await engine::Wait{15};
    if (auto* tool = engine::find_object_of_type<WaterMouthTool>()) {
        // Cleared before Move starts, because Move checks it only at its beginning and would
        // otherwise end at once.
        tool->used = false;
        tool->start_sequence("Move");
    }
}

void GameplayMainManager::EnableGreenOxygen() {
    set_active(greenOxygen, true);
}

void GameplayMainManager::DisableGreenOxygen() {
    set_active(greenOxygen, false);
}

// The method names count trays from 1 while showBar counts from 0, hence the 1 here and the 2 in
// ActivateBar3.
void GameplayMainManager::ActivateBar2() {
    showBar(1);
}

void GameplayMainManager::ActivateBar3() {
    showBar(2);
}

void GameplayMainManager::ActivateBarNew() {
    showBar(3);
}

// Completing the new tray brings back the second one.
void GameplayMainManager::BarNewCompleted() {
    ActivateBar2();
}

// Shares DoneClick with GoHome; only the flag differs, false here and true there.
void GameplayMainManager::DonePressed() {
    _levelComplete->DoneClick(false);
}

// Loads the selection scene directly, without going through _levelComplete as DonePressed does.
void GameplayMainManager::DoneButtonMethod() {
    frame::Exit_HeartInjection::LoadStarts();
    engine::load_scene("SelectionScreen_Dentist");
    if (_Fade_Dentist) _Fade_Dentist->FadeIn();
}

void GameplayMainManager::GoHome() {
    _levelComplete->DoneClick(true);
}

void GameplayMainManager::LoadMainmenu() {
    frame::Exit_HeartInjection::LoadStarts();
    engine::load_scene("Mainmenu");
}

void GameplayMainManager::ShowRewardVedio() {
    _levelComplete->ShowRewardVedio();
}

void GameplayMainManager::RewardedVideoComplete() {
    _levelComplete->RewardedVideoComplete();
}

void GameplayMainManager::Give_VedioReward() {
    _levelComplete->Give_VedioReward();
}

void GameplayMainManager::register_type() {
    using G = GameplayMainManager;
    // The sequence names must stay the same as the strings passed to start_sequence above.
    engine::Registry::instance()
        .add<G>("GameplayMainManager")
        .field("greenOxygen", &G::greenOxygen)
        .field("levelsStartIndexes", &G::levelsStartIndexes)
        .field("levelsEndIndexes", &G::levelsEndIndexes)
        .field("bottomTools", &G::bottomTools)
        .field("mouthWaterGO", &G::mouthWaterGO)
        .field("bar1", &G::bar1)
        .field("bar2", &G::bar2)
        .field("bar3", &G::bar3)
        .field("barNew", &G::barNew)
        .field("gumInjuryPopup", &G::gumInjuryPopup)
        .field("bottomToolInjury", &G::bottomToolInjury)
        .field("_tweenInjuryPopup", &G::_tweenInjuryPopup)
        .field("_gandagi", &G::_gandagi)
        .field("_gandagiForNewBar", &G::_gandagiForNewBar)
        .field("_startingDescription", &G::_startingDescription)
        .field("_descriptions", &G::_descriptions)
        .field("BigTooth", &G::BigTooth)
        .field("_levelComplete", &G::_levelComplete)
        .method("NextTool", &G::NextTool)
        .method("NextToolCoroutineMethod", &G::NextToolCoroutineMethod)
        .method("TeethFilligComplete", &G::TeethFilligComplete)
        .method("ShowLevelCompletePopup", &G::ShowLevelCompletePopup)
        .method("AssigneDrSkill", &G::AssigneDrSkill)
        .method("AnimateSkillBar", &G::AnimateSkillBar)
        .method("GameFinished", &G::GameFinished)
        .method("EnableGumInjuryPopup", &G::EnableGumInjuryPopup)
        .method("DisableGumInjuryPopup", &G::DisableGumInjuryPopup)
        .method("ResetMouthWater", &G::ResetMouthWater)
        .method("EnableGreenOxygen", &G::EnableGreenOxygen)
        .method("DisableGreenOxygen", &G::DisableGreenOxygen)
        .method("ActivateBar2", &G::ActivateBar2)
        .method("ActivateBar3", &G::ActivateBar3)
        .method("ActivateBarNew", &G::ActivateBarNew)
        .method("BarNewCompleted", &G::BarNewCompleted)
        .method("DonePressed", &G::DonePressed)
        .method("DoneButtonMethod", &G::DoneButtonMethod)
        .method("GoHome", &G::GoHome)
        .method("LoadMainmenu", &G::LoadMainmenu)
        .method("ShowRewardVedio", &G::ShowRewardVedio)
        .method("RewardedVideoComplete", &G::RewardedVideoComplete)
        .method("Give_VedioReward", &G::Give_VedioReward)
        .sequence("NextTool_Coroutine", &G::NextTool_Coroutine)
        .sequence("DisableGumInjuryPopupE", &G::DisableGumInjuryPopupE)
        .sequence("ResetMouthE", &G::ResetMouthE)
        .sequence("Load__SelectionScreen", &G::Load__SelectionScreen)
        .sequence("Load_GoHome", &G::Load_GoHome);
}

}  // namespace dentist
