#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace heart {

class Gameover;

// The count-down of heart level 8: a bar with minutes and seconds that slides in after the first step, ticks
// once a second from 220 s and, at zero, brings the game-over panel (a video for 60 s more, or cancel).
class GpTimer : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> GameOverPanel;
    int timer = 0;
    int totalTime = 0;
    int upgradeValue = 60;

    int TotalTime() const { return totalTime; }
    int UpgradeValue() const { return upgradeValue; }

    void Start() override;
    void BringBar();
    void Timer();
    void TimerStart();
    void DisplayTime(float seconds);
    void BarBack();
    void RewardedAd();
    void RewardCallBackTimeIncrease();
    void RewardedVideoComplete();
    void UpgradeTimer();
    void ClickCancel();
    engine::Sequence ExtendTime();

    static void register_type();

  private:
    void ShowGameOver();

    engine::Ref<engine::Image> bar;
    engine::Ref<engine::Text> timerText;
    engine::Ref<Gameover> _gameover;
};

}  // namespace heart
