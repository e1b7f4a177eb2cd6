/*
 * Runs the foot-care screens from the patient's card through pause and level end to the next
 * scene. A level end or a video writes the coins to the stored total at once through pay, and a
 * sequence then counts them up on screen, purely for show.
 * GameManager_BodyParts::_fromnotification sets both the amount and the length of that count, and
 * also decides where the next level leads. Pausing freezes the time scale, which resuming or
 * loading a scene restores.
 */
#include "levelgames/footcare/UIController_Hyper.h"

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "frame/Exit_HeartInjection.h"
#include "kit/MyConstants.h"
#include "kit/MyUtils.h"
#include "kit/SetActive.h"
#include "levelgames/GameManager_BodyParts.h"
#include "levelgames/LevelGamesServices.h"
#include "levelgames/footcare/GameManager_Hyper.h"
#include "services/VideoUnavailablePresenter.h"

namespace levelgames {

void ProgressBarImage_Hyper::register_type() {
    engine::Registry::instance()
        .add<ProgressBarImage_Hyper>("ProgressBarImage_Hyper")
        .field("toolImage", &ProgressBarImage_Hyper::toolImage)
        .field("tickImage", &ProgressBarImage_Hyper::tickImage);
}

// The upper bounds are exclusive, so ids run from 20 to 99 and rooms from 1 to 50. With an empty
// name list the text set in the scene stays.
void PatientDetails_Hyper::Start() {
    if (patientName && !patientNamesList.empty())
        patientName->text =
            patientNamesList[engine::Random::range(0, static_cast<int>(patientNamesList.size()))];
    if (patientId) patientId->text = std::to_string(engine::Random::range(20, 100));
    if (roomNumber) roomNumber->text = std::to_string(engine::Random::range(1, 51));
}

void PatientDetails_Hyper::register_type() {
    engine::Registry::instance()
        .add<PatientDetails_Hyper>("PatientDetails_Hyper")
        .field("patientName", &PatientDetails_Hyper::patientName)
        .field("patientId", &PatientDetails_Hyper::patientId)
        .field("roomNumber", &PatientDetails_Hyper::roomNumber)
        .field("patientNamesList", &PatientDetails_Hyper::patientNamesList);
}

namespace {

using kit::set_active;

}  // namespace

// The controller that wakes last becomes the shared instance.
void UIController_Hyper::Awake() {
    instance = engine::Ref<UIController_Hyper>(this);
}

// Must agree with count_up, which adds 2 per step: 100 steps show 200 and 50 steps show 100.
// Changing one without the other makes the screen differ from the coins paid.
int UIController_Hyper::reward() {
    return GameManager_BodyParts::_fromnotification ? 200 : 100;
}

// A time scale of 0 holds the game until Resume or a scene load sets it back to 1.
void UIController_Hyper::Pause() {
    engine::Time::set_time_scale(0);
    set_active(inGameUIPanel, false);
    set_active(pausePanel, true);
    levelgames::hide_banner();
    levelgames::show_interstitial();
}

void UIController_Hyper::Resume() {
    levelgames::show_banner();
    engine::Time::set_time_scale(1);
    set_active(pausePanel, false);
    set_active(inGameUIPanel, true);
}

void UIController_Hyper::LevelCompleted() {
    set_active(inGameUIPanel, false);
    set_active(completePanel, true);
    GiveRandomCoin();
    set_active(Before, true);
    // Called by name, so the string must match the name given in register_type. The delay of 1.5
    // seconds is about the length of the ordinary coin count.
    invoke("AdsCalling", 1.5f);
    set_active(After, true);
}

// Reads the stored total, taking 0 when there is none, and writes it back raised: 350 becomes 450
// for an ordinary level.
void UIController_Hyper::pay() {
    kit::MyUtils::SetInt(MyConstants::TotalCoins,
                         kit::MyUtils::GetInt(MyConstants::TotalCoins, 0) + reward());
}

void UIController_Hyper::PayLevelReward() {
    pay();
    levelRewardPaid_ = true;
}

// The flag stops a second payment when PayLevelReward came first. From 350, that call stores 450,
// and this one leaves 450, clears the flag and starts the count. Without the earlier call it pays
// here. Clearing the flag means that a further call pays again.
void UIController_Hyper::GiveRandomCoin() {
    if (levelRewardPaid_)
        levelRewardPaid_ = false;
    else
        pay();
    start_sequence(TextCounter());
}

void UIController_Hyper::AdsCalling() {
    // Shows an ad when the counter is even, such as 0, 2 or 4.
    if (GameManager_Hyper::levelSinceStart % 2 == 0) levelgames::show_interstitial();
}

void UIController_Hyper::ShowRewardVedio() {
    // The callback may run after the scene has been left, so it holds a reference it can test
    // instead of a bare `this`.
    engine::Ref<UIController_Hyper> self(this);
    levelgames::show_rewarded(
        [self] {
            if (self) self->Give_VedioReward();
        },
        [] {
            if (engine::Ref<services::VideoUnavailablePresenter> p =
                    services::VideoUnavailablePresenter::Instance())
                p->ShowVideoUnavailablePopup();
        });
}

// Pays a further reward() on top of the level's own. The stored total changes before the count
// starts, so leaving the screen during the count loses no coins.
void UIController_Hyper::Give_VedioReward() {
    pay();
    start_sequence(Vedio_Reward());
}

// Pays just as Give_VedioReward does, so calling both for one video would pay twice.
void UIController_Hyper::RewardedVideoComplete() {
    Give_VedioReward();
}

engine::Sequence UIController_Hyper::TextCounter() {
    return count_up();
}

engine::Sequence UIController_Hyper::Vedio_Reward() {
    return count_up();
}

// With 0.03 seconds a step, the ordinary count takes about 1.5 seconds and the notification one
// about 3. temp_number is kept between runs, so after a level's 100 a video counts on from 100 to
// 200.
engine::Sequence UIController_Hyper::count_up() {
    set_active(_coins_particals, true);
    int steps = GameManager_BodyParts::_fromnotification ? 100 : 50;
    for (int i = 0; i < steps; ++i) {
        temp_number += 2;
        if (_coinText) _coinText->text = std::to_string(temp_number);
        co_await engine::Wait{0.03f};
    }
    set_active(_coins_particals, false);
}

// A load from the pause panel would keep the frozen time scale, and the next level would never start.
void UIController_Hyper::load(const std::string& scene) {
    engine::Time::set_time_scale(1);
    frame::Exit_HeartInjection::LoadStarts();
    game_object().engine().load_scene(scene);
}

// Loads the active scene again by its index. The time scale is restored first, as in load, because
// this can also be reached from a paused game.
void UIController_Hyper::reload() {
    engine::Time::set_time_scale(1);
    frame::Exit_HeartInjection::LoadStarts();
    game_object().engine().load_scene(game_object().engine().active_scene_index());
}

// An ordinary level continues by reloading the same scene, while the notification level returns to
// the mode selection. The flag is cleared last because the choice above reads it.
void UIController_Hyper::LoadNextLevel() {
    if (GameManager_BodyParts::_fromnotification)
        load("ModeSelection");
    else
        reload();
    GameManager_BodyParts::_fromnotification = false;
}

// Leaves _fromnotification as it is, so a restarted notification level still pays 200.
void UIController_Hyper::RestartLeve() {
    reload();
}

// Clears the flag so that a level chosen afterwards pays the ordinary amount.
void UIController_Hyper::MainMenu() {
    GameManager_BodyParts::_fromnotification = false;
    load("ModeSelection");
}

// These strings are the names by which methods are found, AdsCalling among them, so renaming one
// means changing its callers too. PayLevelReward is not listed and is reached from code alone.
void UIController_Hyper::register_type() {
    engine::Registry::instance()
        .add<UIController_Hyper>("UIController_Hyper")
        .field("inGameUIPanel", &UIController_Hyper::inGameUIPanel)
        .field("pausePanel", &UIController_Hyper::pausePanel)
        .field("completePanel", &UIController_Hyper::completePanel)
        .field("patientDetailsPanel", &UIController_Hyper::patientDetailsPanel)
        .field("fadePanel", &UIController_Hyper::fadePanel)
        .field("fadePanel_GamePlay", &UIController_Hyper::fadePanel_GamePlay)
        .field("fakeFoot", &UIController_Hyper::fakeFoot)
        .field("progressBarImages", &UIController_Hyper::progressBarImages)
        .field("Before", &UIController_Hyper::Before)
        .field("After", &UIController_Hyper::After)
        .field("_coinGiving", &UIController_Hyper::_coinGiving)
        .field("temp_number", &UIController_Hyper::temp_number)
        .field("_coinText", &UIController_Hyper::_coinText)
        .field("_coins_particals", &UIController_Hyper::_coins_particals)
        .method("Pause", &UIController_Hyper::Pause)
        .method("Resume", &UIController_Hyper::Resume)
        .method("LevelCompleted", &UIController_Hyper::LevelCompleted)
        .method("GiveRandomCoin", &UIController_Hyper::GiveRandomCoin)
        .method("AdsCalling", &UIController_Hyper::AdsCalling)
        .method("ShowRewardVedio", &UIController_Hyper::ShowRewardVedio)
        .method("Give_VedioReward", &UIController_Hyper::Give_VedioReward)
        .method("RewardedVideoComplete", &UIController_Hyper::RewardedVideoComplete)
        .method("LoadNextLevel", &UIController_Hyper::LoadNextLevel)
        .method("RestartLeve", &UIController_Hyper::RestartLeve)
        .method("MainMenu", &UIController_Hyper::MainMenu)
        .sequence("TextCounter", &UIController_Hyper::TextCounter)
        .sequence("Vedio_Reward", &UIController_Hyper::Vedio_Reward);
}

}  // namespace levelgames
