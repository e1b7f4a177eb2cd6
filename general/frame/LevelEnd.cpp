/*
 * Ends a level in two stages. LastStep bursts at the target, then shows the complete popup with
 * its sign, stamp and particles on a fixed timeline. FinishPopup starts its own timer when
 * enabled, then logs the level, opens the next one on the path and fills the bars. Its done and
 * home buttons both return to the selection screen, and leaving_ lets only the first press count.
 */
#include "general/frame/LevelEnd.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/Gameplay_Selection.h"
#include "general/frame/GeneralAds.h"
#include "kit/HospitalEntry.h"
#include "kit/LevelEnd.h"
#include "kit/MyConstants.h"
#include "kit/MyUtils.h"
#include "platform/Services.h"

namespace GeneralHospital_Module {

// A null target does nothing at all: neither the burst nor the completion sequence runs.
void LastStep::ParticleEnable(engine::GameObject* target) {
    if (target) finish_level(*target);
}

void LastStep::finish_level(engine::GameObject& target, float firstWait) {
    finish_burst(target);
    start_sequence(SurgeryComplete(firstWait));
}

// Saves without waiting for the popup's timer. Marking the path through the popup sets its marked_
// flag, so ShowLevelCompletePopup won't write it a second time. Without a popup only the unlock
// key is written.
void LastStep::save_level_end(const std::string& unlockKey) {
    FinishPopup* popup = completePopup ? completePopup->get_component<FinishPopup>() : nullptr;
    kit::MyUtils::WriteTogether([&] {
        kit::MyUtils::SetBool(unlockKey, true);
        if (popup) popup->markPath();
    });
}

// Counted from the moment the popup shows, the sign moves at 0.8 s, the stamp appears at 1.6 s and
// the particles play at 1.7, 1.8 and 1.9 s. A firstWait of 0 or less shows the popup at once.
engine::Sequence LastStep::SurgeryComplete(float firstWait) {
    if (firstWait > 0) co_await engine::Wait{firstWait};
    completePopup->set_active(true);
    play(&SoundController::GoodJobSound);
    ads::show_banner();
    co_await engine::Wait{0.8f};
    sign->play_forward();
    co_await engine::Wait{0.8f};
    StampAnim();
    co_await engine::Wait{0.1f};
    completeParticle1->play();
    co_await engine::Wait{0.1f};
    completeParticle2->play();
    co_await engine::Wait{0.1f};
    completeParticle3->play();
}

// A draw of 0 shows stamp1 and any other draw stamp2, so one stamp appears per call.
void LastStep::StampAnim() {
    if (engine::Random::range(0, 2) == 0)
        stamp1->set_active(true);
    else
        stamp2->set_active(true);
}

void LastStep::register_base() {
    engine::Registry::instance()
        .add<LastStep>("GeneralHospital_Module.LastStep")
        .base<Step>()
        .field("completePopup", &LastStep::completePopup)
        .field("sign", &LastStep::sign)
        .field("stamp1", &LastStep::stamp1)
        .field("stamp2", &LastStep::stamp2)
        .field("completeParticle1", &LastStep::completeParticle1)
        .field("completeParticle2", &LastStep::completeParticle2)
        .field("completeParticle3", &LastStep::completeParticle3)
        .method("ParticleEnable", &LastStep::ParticleEnable)
        .method("StampAnim", &LastStep::StampAnim)
        .sequence("SurgeryComplete", &LastStep::SurgeryComplete);
}

void FinishPopup::OnEnable() {
    // The method is named by a string, which must match the name given in register_type.
    invoke("ShowLevelCompletePopup", 1.5f);
}

void FinishPopup::ShowLevelCompletePopup() {
    // This is still the finished level's number as long as DonePressed hasn't raised it.
    int step = frame::Gameplay_Selection::_currentGamePlayNo;
    platform::Services::current().analytics().log_event("LevelProgression",
                                                        {{"LevelCompleted", std::to_string(step)}});
    markPath();
    dedicaitonlevel = kit::draw_dedication();
    _skillLevel = engine::Random::range(3, 8);
    if (_completePopUp) _completePopUp->set_active(true);
    AnimateSkillBar();
}

// Finishing level 4 sets the path entry of level 5 to 1. The guard matters because DonePressed
// raises the level number: a second call after it would mark level 6 as well.
void FinishPopup::markPath() {
    if (marked_) return;
    marked_ = true;
    kit::MyUtils::SetInt(MyConstants::path_level(frame::Gameplay_Selection::_currentGamePlayNo + 1), 1);
}

void FinishPopup::AnimateSkillBar() {
    start_sequence(FillBars());
}

engine::Sequence FinishPopup::FillBars() {
    return kit::climb_bars(_skillsSlider, _skillLevel, _dedicationSlider, dedicaitonlevel,
                           {0.3f, 0.001f, 0.001f});
}

// The check is needed here as well as in LoadMainmenu, since a second press would otherwise raise
// the level number again before being stopped there. Both statics are set before the load begins.
void FinishPopup::DonePressed() {
    if (leaving_) return;
    frame::Gameplay_Selection::next = true;
    frame::Gameplay_Selection::_currentGamePlayNo += 1;
    LoadMainmenu();
}

// Going home leaves the level number as it is; only next tells the two ways out apart.
void FinishPopup::GoHome() {
    if (leaving_) return;
    frame::Gameplay_Selection::next = false;
    LoadMainmenu();
}

void FinishPopup::LoadMainmenu() {
    if (leaving_) return;
    // Set before the sequence starts, so another call during the loading returns at once.
    leaving_ = true;
    frame::Exit_HeartInjection::LoadStarts();
    start_sequence(Load__SelectionScreen());
}

engine::Sequence FinishPopup::Load__SelectionScreen() {
    return kit::road_back({false, 0.5f, 2, 1}, Loading, "ModeSelection");
}

// Does nothing unless the eye entry exists, offers a currentLevel function and that function
// returns 2. The key is read first, so one that is already true isn't written again.
void FinishPopup::UnlockLevel() {
    // The eye hospital's level number and its third level's key, as the eye's own level end reads them.
    const kit::HospitalEntry* eye = kit::hospital("eye");
    if (!eye || !eye->currentLevel || eye->currentLevel() != 2) return;
    const std::string key = "level_3_unlock_Eye";
    if (!kit::MyUtils::GetBool(key)) kit::MyUtils::SetBool(key, true);
}

void FinishPopup::register_type() {
    engine::Registry::instance()
        .add<FinishPopup>("GeneralHospital_Module.FinishPopup")
        .field("_completePopUp", &FinishPopup::_completePopUp)
        .field("_skillsSlider", &FinishPopup::_skillsSlider)
        .field("_dedicationSlider", &FinishPopup::_dedicationSlider)
        .field("Loading", &FinishPopup::Loading)
        .method("ShowLevelCompletePopup", &FinishPopup::ShowLevelCompletePopup)
        .method("AnimateSkillBar", &FinishPopup::AnimateSkillBar)
        .method("DonePressed", &FinishPopup::DonePressed)
        .method("GoHome", &FinishPopup::GoHome)
        .method("LoadMainmenu", &FinishPopup::LoadMainmenu)
        .method("UnlockLevel", &FinishPopup::UnlockLevel)
        .sequence("Load__SelectionScreen", &FinishPopup::Load__SelectionScreen);
}

}  // namespace GeneralHospital_Module
