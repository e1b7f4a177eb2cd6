#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "kit/LevelCompletePopup.h"

namespace dentist {

class Fade_Dentist;
class SoundController_Dentist;

// Dentist level 1, the check-up: the oxygen mask, the thermometer, the heart monitor and the cuff in turn
// (tools 1 to 4, each acting only while `processedTool` is its number), then the level-complete popup.
class GameplayCommonManager : public engine::Behaviour {
  public:
    engine::Ref<SoundController_Dentist> _soundController;
    engine::Ref<engine::GameObject> character1;
    // Index = tool number; entries 1 to 5 carry the attention pulse, 5 is lit once the fourth tool is done.
    std::vector<engine::Ref<engine::GameObject>> bottomBarTools;
    int processedTool = 1;
    engine::Ref<Fade_Dentist> _Fade_Dentist;
    engine::Ref<kit::LevelCompletePopup> _levelComplete;

    void Start() override;

    void NextTool();
    void GamePlayEnd();
    void ShowLevelCompletePopup();
    // The next level's key, written by the popup together with the coins.
    std::vector<std::string> UnlockGameplay() const;
    void AssigneDrSkill();
    void AnimateSkillBar();
    void Done();
    void DonePressed();
    void GoHome();
    void LoadMainmenu();
    void DisableAll();
    void ShowRewardVedio();
    void RewardedVideoComplete();
    void Give_VedioReward();

    engine::Sequence GamePlayEndE();

    // The level has ended in this scene; a second end is refused.
    bool ended() const { return ended_; }

    // The popup's counters, which it runs itself.
    engine::Sequence TextCounter() { return _levelComplete->TextCounter(); }
    engine::Sequence Vedio_Reward() { return _levelComplete->Vedio_Reward(); }
    engine::Sequence Load__SelectionScreen();
    engine::Sequence Load_GoHome();

    static void register_type();

  private:
    void setPulse(int tool, bool on);
    bool ended_ = false;
    bool endStarted_ = false;
};

}  // namespace dentist
