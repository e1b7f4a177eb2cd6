/*
 * Runs the end of an eye level: it saves progress, shows the completion popup with two climbing
 * bars, and returns to the mode selection scene. endLevel takes the save and popup steps in order,
 * though each can also be called alone, so popupShown_ and pathMarked_ keep the work from being
 * repeated. The buttons then lead through startReturn to returnToHub, where returning_ lets only
 * the first press count.
 */
#include "eye/EyeLevelManager.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "eye/Constants_Eye.h"
#include "eye/Fade_Eye.h"
#include "eye/MyConstants_Eye.h"
#include "eye/MyUtils_Eye.h"
#include "eye/SelectionScreen_Eye.h"
#include "eye/SoundController_Eye.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/Gameplay_Selection.h"
#include "services/GameplayAds.h"

namespace eye {

namespace {

// A bar climbs "while below its target": a target past the bar's end would never be met and the popup's
// buttons would never come, so the climb stops at the end.
float reachable(const engine::Slider& bar, float target) {
    // A target of 7 on a bar ending at 5 becomes 5.
    return std::min(target, bar.max_value());
}

}  // namespace

void EyeLevelManager::findBankAndFade() {
    _soundController = engine::find_object_of_type<SoundController_Eye>();
    _fade = engine::find_object_of_type<Fade_Eye>();
}

void EyeLevelManager::disarmBackKey() {
    // Without an exit object to stop, a static flag carries the request instead.
    if (exit)
        exit->StopIEnum();
    else
        Exit_HeartInjection::stopAtLoading = true;
}

void EyeLevelManager::endLevel() {
    disarmBackKey();
    saveLevelEnd();
    ShowLevelCompletePopup();
}

void EyeLevelManager::saveLevelEnd() {
    engine::Prefs::current().write_together([&] {
        UnlockLevel();
        // This return leaves only the lambda, and the unlock above has already run. A popup
        // already showing counts as marked, since ShowLevelCompletePopup marks the step itself.
        if (popupShown_ || pathMarked_) return;
        markPathStep();
        pathMarked_ = true;
    });
}

void EyeLevelManager::UnlockLevel() {
    int level = Constants_Eye::GP_NO;
    if (level < values_.firstLevel || level > values_.lastLevel) return;
    // Finishing level 3 opens level 4. An empty key means there is nothing to write, and a level
    // already open isn't written again.
    const std::string& key = MyConstants_Eye::unlock_key(level + 1);
    if (!key.empty() && !MyUtils_Eye::GetBool(key)) MyUtils_Eye::SetBool(key, true);
}

void EyeLevelManager::markPathStep() {
    // The key counts from one: _currentGamePlayNo 0 writes "level1". DonePressed raises that
    // number, so the mark must be made before it.
    engine::Prefs::current().set_int("level" + std::to_string(Gameplay_Selection::_currentGamePlayNo + 1), 1);
}

void EyeLevelManager::ShowLevelCompletePopup() {
    if (popupShown_) return;
    engine::Prefs::current().write_together([&] {
        if (!pathMarked_) markPathStep();
        if (values_.popupUnlocks) UnlockLevel();
    });
    dedicaitonlevel = engine::Random::range(4, 8);
    if (values_.skill == LevelEnd::Skill::DrawnAndKept) _skillLevel = engine::Random::range(3, 8);
    popupShown_ = true;
    _completePopUp->set_active(true);
    AnimateSkillBar();
}

// Shows the popup without saving anything. Call saveLevelEnd first: once popupShown_ is set, it no
// longer marks the path step.
void EyeLevelManager::openPopup(int skillTarget) {
    if (popupShown_) return;
    dedicaitonlevel = engine::Random::range(4, 8);
    popupShown_ = true;
    _completePopUp->set_active(true);
    start_sequence(ShowSKillAnimation(skillTarget));
}

void EyeLevelManager::AnimateSkillBar() {
    // Outside DrawnEachFill the bar uses _skillLevel, which must have been set beforehand.
    int target = values_.skill == LevelEnd::Skill::DrawnEachFill ? engine::Random::range(4, 8) : _skillLevel;
    start_sequence(ShowSKillAnimation(target));
}

void EyeLevelManager::AssigneDrSkill() {
    _skillLevel = engine::Random::range(3, 5);
}

// Fills the skill bar, then the dedication bar, and only then enables the button tweens. Both
// sliders need whole_numbers off, or each small step would round back and the loop would never
// end.
engine::Sequence EyeLevelManager::ShowSKillAnimation(int skills) {
    co_await engine::Wait{0.3f};
    float skillTarget = reachable(*_skillsSlider, static_cast<float>(skills));
    while (_skillsSlider->value() < skillTarget) {
        _skillsSlider->set_value(_skillsSlider->value() + 0.1f);
        co_await engine::Wait{values_.skillStepWait};
    }
    float dedicationTarget = reachable(*_dedicationSlider, static_cast<float>(dedicaitonlevel));
    while (_dedicationSlider->value() < dedicationTarget) {
        // The last step may overshoot: from 0 towards 4, 19 steps end near 4.18 unless the bar's
        // end cuts it short.
        _dedicationSlider->set_value(_dedicationSlider->value() + 0.22f);
        co_await engine::Wait{values_.dedicationStepWait};
    }
    _buttonTween->set_enabled(true);
    _buttonTween2->set_enabled(true);
}

bool EyeLevelManager::startReturn() {
    if (returning_) return false;
    returning_ = true;
    disarmBackKey();
    return true;
}

void EyeLevelManager::DonePressed() {
    if (!startReturn()) return;
    // These statics outlive the scene, so the next one can read them after the load.
    if (values_.doneJumpsAhead) SelectionScreen_Eye::FromNext_Eye = true;
    Gameplay_Selection::next = true;
    Gameplay_Selection::_currentGamePlayNo += 1;
    start_sequence(returnToHub(values_.done, true));
}

void EyeLevelManager::GoHome() {
    if (!startReturn()) return;
    start_sequence(returnToHub(values_.home, false));
}

// The road is taken by value because the coroutine goes on using it after the caller has returned.
engine::Sequence EyeLevelManager::returnToHub(LevelEnd::Road road, bool afterDone) {
    if (afterDone && values_.doneCelebrates) {
        co_await engine::Wait{1};
        sound(_soundController, &SoundController_Eye::PLAY_WeldoneSound);
        if (_fade) _fade->FadeIn();
        co_await engine::Wait{1.5f};
    }
    Loading->set_active(true);
    // The banner is hidden once, either before or after the first wait, as the road chooses.
    if (road.hideFirst) GameplayAds::hide_banner();
    co_await engine::Wait{road.beforeHide};
    if (!road.hideFirst) GameplayAds::hide_banner();
    co_await engine::Wait{road.beforeAd};
    GameplayAds::show_gated_interstitial();
    co_await engine::Wait{road.afterAd};
    engine::load_scene("ModeSelection");
}

// Leaves at once, with no waits, ad or returning_ check.
void EyeLevelManager::LoadMainmenu() {
    engine::load_scene("ModeSelection");
}

void EyeLevelManager::register_type() {
    engine::Registry::instance()
        .add<EyeLevelManager>("eye.EyeLevelManager")
        .field("exit", &EyeLevelManager::exit)
        .field("_completePopUp", &EyeLevelManager::_completePopUp)
        .field("_skillsSlider", &EyeLevelManager::_skillsSlider)
        .field("_dedicationSlider", &EyeLevelManager::_dedicationSlider)
        .field("_skillLevel", &EyeLevelManager::_skillLevel)
        .field("_buttonTween", &EyeLevelManager::_buttonTween)
        .field("_buttonTween2", &EyeLevelManager::_buttonTween2)
        .field("Loading", &EyeLevelManager::Loading)
        .method("UnlockLevel", &EyeLevelManager::UnlockLevel)
        .method("ShowLevelCompletePopup", &EyeLevelManager::ShowLevelCompletePopup)
        .method("AnimateSkillBar", &EyeLevelManager::AnimateSkillBar)
        .method("AssigneDrSkill", &EyeLevelManager::AssigneDrSkill)
        .method("DonePressed", &EyeLevelManager::DonePressed)
        .method("GoHome", &EyeLevelManager::GoHome)
        .method("LoadMainmenu", &EyeLevelManager::LoadMainmenu);
}

}  // namespace eye
