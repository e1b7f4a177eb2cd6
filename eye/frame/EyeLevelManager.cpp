/*
 * Ends a level in two phases, first saving progress and showing the popup, then leaving for the
 * hub. Three flags that are never reset here guard the phases: one for the popup, one for the path
 * mark and one for the return. The mark is computed from the current path number, which Done later
 * raises, so it must be written before Done is handled. The table row passed to the constructor
 * decides which steps and waits apply.
 */
#include "eye/frame/EyeLevelManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "eye/frame/Constants_Eye.h"
#include "eye/frame/Fade_Eye.h"
#include "eye/frame/MyConstants_Eye.h"
#include "eye/frame/SelectionScreen_Eye.h"
#include "eye/frame/SoundController_Eye.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/Gameplay_Selection.h"
#include "kit/LevelEnd.h"
#include "kit/MyConstants.h"
#include "kit/MyUtils.h"

namespace eye {

void EyeLevelManager::findBankAndFade() {
    _soundController = engine::find_object_of_type<SoundController_Eye>();
    _fade = engine::find_object_of_type<Fade_Eye>();
}

// Without a linked exit object, the static flag carries the request instead.
void EyeLevelManager::disarmBackKey() {
    if (exit)
        exit->StopIEnum();
    else
        frame::Exit_HeartInjection::stopAtLoading = true;
}

void EyeLevelManager::endLevel() {
    disarmBackKey();
    saveLevelEnd();
    ShowLevelCompletePopup();
}

// The unlock runs on every call, while the mark is skipped once it is written or the popup has
// opened. The return leaves only the lambda, not this method.
void EyeLevelManager::saveLevelEnd() {
    kit::MyUtils::WriteTogether([&] {
        UnlockLevel();
        if (popupShown_ || pathMarked_) return;
        markPathStep();
        pathMarked_ = true;
    });
}

// Both bounds are inclusive: for a manager of level 2 alone, GP_NO 2 opens level 3 and GP_NO 3
// changes nothing.
void EyeLevelManager::UnlockLevel() {
    int level = Constants_Eye::GP_NO;
    if (level < values_.firstLevel || level > values_.lastLevel) return;
    kit::open_level(MyConstants_Eye::unlock_key(level + 1));
}

// With the path number at 4 this marks level 5, the number that DonePressed then makes current.
void EyeLevelManager::markPathStep() {
    kit::MyUtils::SetInt(MyConstants::path_level(frame::Gameplay_Selection::_currentGamePlayNo + 1), 1);
}

// Both bar targets must be set before AnimateSkillBar, which reads them when it starts the fill.
void EyeLevelManager::ShowLevelCompletePopup() {
    if (popupShown_) return;
    kit::MyUtils::WriteTogether([&] {
        if (!pathMarked_) markPathStep();
        if (values_.popupUnlocks) UnlockLevel();
    });
    dedicaitonlevel = kit::draw_dedication();
    if (values_.skill == LevelEnd::Skill::DrawnAndKept) _skillLevel = engine::Random::range(3, 8);
    popupShown_ = true;
    _completePopUp->set_active(true);
    AnimateSkillBar();
}

// Also sets popupShown_, so a later ShowLevelCompletePopup does nothing and saveLevelEnd can still
// unlock but no longer marks the path.
void EyeLevelManager::openPopup(int skillTarget) {
    if (popupShown_) return;
    dedicaitonlevel = kit::draw_dedication();
    popupShown_ = true;
    _completePopUp->set_active(true);
    start_sequence(ShowSKillAnimation(skillTarget));
}

// Only DrawnEachFill draws here, so a repeated call may change its target; the other two kinds
// climb to the stored _skillLevel again.
void EyeLevelManager::AnimateSkillBar() {
    int target = values_.skill == LevelEnd::Skill::DrawnEachFill ? engine::Random::range(4, 8) : _skillLevel;
    start_sequence(ShowSKillAnimation(target));
}

// The upper bound is excluded, so this gives 3 or 4. A DrawnAndKept manager draws over it when the
// popup opens.
void EyeLevelManager::AssigneDrSkill() {
    _skillLevel = engine::Random::range(3, 5);
}

engine::Sequence EyeLevelManager::ShowSKillAnimation(int skills) {
    return kit::climb_bars(_skillsSlider, skills, _dedicationSlider, dedicaitonlevel,
                           {0.3f, values_.skillStepWait, values_.dedicationStepWait}, _buttonTween,
                           _buttonTween2);
}

// Done and home share this guard, so whichever is pressed first wins and the other press changes
// nothing.
bool EyeLevelManager::startReturn() {
    if (returning_) return false;
    returning_ = true;
    disarmBackKey();
    return true;
}

// The path number rises only after the guard, so a double press moves it one step. These values
// are static and outlive the scene change that follows.
void EyeLevelManager::DonePressed() {
    if (!startReturn()) return;
    if (values_.doneJumpsAhead) SelectionScreen_Eye::FromNext_Eye = true;
    frame::Gameplay_Selection::next = true;
    frame::Gameplay_Selection::_currentGamePlayNo += 1;
    start_sequence(Load__SelectionScreen());
}

void EyeLevelManager::GoHome() {
    if (!startReturn()) return;
    start_sequence(Load_GoHome());
}

engine::Sequence EyeLevelManager::Load__SelectionScreen() {
    return returnToHub(values_.done, true);
}

engine::Sequence EyeLevelManager::Load_GoHome() {
    return returnToHub(values_.home, false);
}

// The road is taken by value, so the sequence keeps its own copy across the waits. A celebrating
// Done spends 1 + 1.5 = 2.5 s before the road begins; home goes straight to it.
engine::Sequence EyeLevelManager::returnToHub(LevelEnd::Road road, bool afterDone) {
    if (afterDone && values_.doneCelebrates) {
        co_await engine::Wait{1};
        sound(_soundController, &SoundController_Eye::PLAY_WeldoneSound);
        if (_fade) _fade->FadeIn();
        co_await engine::Wait{1.5f};
    }
    co_await kit::road_back(road, Loading, "ModeSelection");
}

// Loads the hub at once, without the return guard, the waits or any change to the path number.
void EyeLevelManager::LoadMainmenu() {
    engine::load_scene("ModeSelection");
}

// The sound bank, the fade and dedicaitonlevel are not listed, as code fills them at run time.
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
        .sequence("Load__SelectionScreen", &EyeLevelManager::Load__SelectionScreen)
        .sequence("Load_GoHome", &EyeLevelManager::Load_GoHome)
        .method("DonePressed", &EyeLevelManager::DonePressed)
        .method("GoHome", &EyeLevelManager::GoHome)
        .method("LoadMainmenu", &EyeLevelManager::LoadMainmenu);
}

}  // namespace eye
