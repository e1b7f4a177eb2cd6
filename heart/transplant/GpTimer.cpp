/*
 * Runs a count-down as a chain of delayed calls by name: BringBar schedules Timer, Timer starts
 * the repeating TimerStart, and TimerStart opens the game-over panel once nothing is left.
 * ExtendTime refills the clock and enters the same chain again at Timer, while BarBack stops the
 * ticks and slides the bar away. The label, the bar and the end of the count all depend on timer
 * and totalTime, so these two must be set together.
 */
#include "heart/transplant/GpTimer.h"

#include <cmath>
#include <cstdio>

#include "engine/BindWeak.h"
#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "heart/Constans.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "heart/transplant/Gameover.h"
#include "kit/LevelEndServices.h"

namespace heart {

using engine::EaseType;

void GpTimer::Start() {
    bar = &heart::need<engine::Image>(heart::child(game_object(), 0));
    timerText = &heart::need<engine::Text>(heart::child(game_object(), 1));
    upgradeValue = 60;
    _gameover = engine::find_object_of_type<Gameover>();
    DisplayTime(static_cast<float>(totalTime));
    if (Constans::GP_NO == 8) {
        totalTime = 220;
        timer = 220;
    }
}

// Whole hours are dropped from the minutes. For 216 s, 216 / 60 gives 3 and the remainder is 36,
// so the label reads "03 : 36".
void GpTimer::DisplayTime(float seconds) {
    int minutes = static_cast<int>(std::fmod(seconds, 3600.0f)) / 60;
    float secs = std::fmod(seconds, 60.0f);
    char text[32];
    std::snprintf(text, sizeof text, "%02d : %02d", minutes, static_cast<int>(std::lround(secs)));
    timerText->text = text;
}

void GpTimer::BringBar() {
    heart::move_local(game_object(), {-120, 0, 0}, 0.2f, EaseType::EaseOutBack);
    // With the 0.1 s that Timer adds, the first tick falls 2.1 s after this call.
    invoke("Timer", 2);
}

void GpTimer::Timer() {
    invoke_repeating("TimerStart", 0.1f, 1);
}

// The tick that takes timer from 1 to 0 still only updates the display. The next one, a second
// later, finds 0, stops the repeat and opens the panel.
void GpTimer::TimerStart() {
    if (timer > 0) {
        timer -= 1;
        DisplayTime(static_cast<float>(timer));
        // One tick takes 1 / totalTime off the bar, so a full bar empties in 220 ticks at the
        // start and in 60 after an extension.
        bar->set_fill_amount(bar->fill_amount() - 1.0f / static_cast<float>(totalTime));
        return;
    }
    cancel_invoke("TimerStart");
    ShowGameOver();
}

void GpTimer::ShowGameOver() {
    heart::scale_to(*GameOverPanel, {1, 1, 1}, 0.2f, EaseType::EaseOutBack);
}

void GpTimer::BarBack() {
    cancel_invoke("TimerStart");
    heart::move_local(game_object(), {-120, 200, 0}, 0.2f, EaseType::EaseInBack, 0.5f);
}

void GpTimer::RewardedAd() {
    kit::LevelEndServices::current().show_rewarded_video(
        engine::bind_weak(this, [](GpTimer& t) { t.start_sequence("ExtendTime"); }));
}

void GpTimer::RewardCallBackTimeIncrease() {
    start_sequence("ExtendTime");
}

void GpTimer::RewardedVideoComplete() {
    start_sequence("ExtendTime");
}

// The clock is refilled before the panel shrinks. Counting the delays in UpgradeTimer and Timer,
// the next tick comes 0.5 + 1 + 0.1 = 1.6 s after the reward.
engine::Sequence GpTimer::ExtendTime() {
    co_await engine::Wait{0.5f};
    UpgradeTimer();
    heart::scale_to(*GameOverPanel, {0, 0, 0}, 0.2f, EaseType::EaseInBack);
}

void GpTimer::UpgradeTimer() {
    // A repeat that is still running would tick beside the new one and count two seconds at a
    // time.
    cancel_invoke("TimerStart");
    // The total changes along with the time left, so that the bar's step fits the new length.
    totalTime = upgradeValue;
    DisplayTime(static_cast<float>(totalTime));
    timer = upgradeValue;
    bar->set_fill_amount(1);
    invoke("Timer", 1);
}

void GpTimer::ClickCancel() {
    heart::scale_to(*GameOverPanel, {0, 0, 0}, 0.2f, EaseType::EaseInBack);
    // The popup waits the 0.2 s that the panel takes to shrink.
    _gameover->invoke("ShowPopup", 0.2f);
}

void GpTimer::register_type() {
    engine::Registry::instance()
        .add<GpTimer>("GpTimer")
        .field("GameOverPanel", &GpTimer::GameOverPanel)
        .field("timer", &GpTimer::timer)
        .field("totalTime", &GpTimer::totalTime)
        .field("upgradeValue", &GpTimer::upgradeValue)
        .method("BringBar", &GpTimer::BringBar)
        .method("Timer", &GpTimer::Timer)
        .method("TimerStart", &GpTimer::TimerStart)
        .method("DisplayTime", &GpTimer::DisplayTime)
        .method("BarBack", &GpTimer::BarBack)
        .method("RewardedAd", &GpTimer::RewardedAd)
        .method("RewardCallBackTimeIncrease", &GpTimer::RewardCallBackTimeIncrease)
        .method("RewardedVideoComplete", &GpTimer::RewardedVideoComplete)
        .method("UpgradeTimer", &GpTimer::UpgradeTimer)
        .method("ClickCancel", &GpTimer::ClickCancel)
        .sequence("ExtendTime", &GpTimer::ExtendTime);
}

}  // namespace heart
