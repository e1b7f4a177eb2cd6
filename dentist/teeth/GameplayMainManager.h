#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/LevelCompletePopup.h"
#include "kit/RunState.h"

namespace dentist {

class Fade_Dentist;
class SoundController_Dentist;

// Dentist levels 2 to 8 in the one teeth scene: a level is a slice [start, end) of one bar of tool slots, and
// the turn moves through it one slot at a time; a slot tool acts only while `currentSelectedTool` is its slot
// and calls NextTool once when done. Level index 6 and above play the new bar, whose chain tools end the
// level themselves. A tool that holds the scene sets `toolSelected`; the free tools wait while it is set.
class GameplayMainManager : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        int currentLevelIndex = 0;
    };
    // The teeth-scene level index the selection chose (level n plays index n - 2).
    inline static int& currentLevelIndex = kit::RunState::of<RunValues>().currentLevelIndex;

    engine::Ref<SoundController_Dentist> _soundController;
    engine::Ref<engine::GameObject> greenOxygen;
    std::vector<int> levelsStartIndexes;
    std::vector<int> levelsEndIndexes;
    std::vector<engine::Ref<engine::GameObject>> bottomTools;
    int currentSelectedTool = 1;
    engine::Ref<engine::GameObject> mouthWaterGO;
    bool toolSelected = false;
    engine::Ref<engine::GameObject> bar1;
    engine::Ref<engine::GameObject> bar2;
    engine::Ref<engine::GameObject> bar3;
    engine::Ref<engine::GameObject> barNew;
    int teethFillingCount = 0;
    engine::Ref<Fade_Dentist> _Fade_Dentist;
    engine::Ref<engine::GameObject> gumInjuryPopup;
    engine::Ref<engine::GameObject> bottomToolInjury;
    engine::Ref<engine::TweenScale> _tweenInjuryPopup;
    int _barTrayOpen = 0;
    std::vector<engine::Ref<engine::GameObject>> _gandagi;
    std::vector<engine::Ref<engine::GameObject>> _gandagiForNewBar;
    engine::Ref<engine::Text> _startingDescription;
    std::vector<std::string> _descriptions;
    engine::Ref<engine::Image> BigTooth;
    engine::Ref<kit::LevelCompletePopup> _levelComplete;

    void Start() override;

    void NextTool();
    void NextToolCoroutineMethod();
    void TeethFilligComplete();
    void ShowLevelCompletePopup();
    // The next level's key, written by the popup together with the coins.
    std::vector<std::string> UnlockGameplay() const;
    void AssigneDrSkill();
    void AnimateSkillBar();
    void GameFinished();
    void EnableGumInjuryPopup();
    void DisableGumInjuryPopup();
    void ResetMouthWater();
    void EnableGreenOxygen();
    void DisableGreenOxygen();
    void ActivateBar2();
    void ActivateBar3();
    void ActivateBarNew();
    void BarNewCompleted();
    void DonePressed();
    void DoneButtonMethod();
    void GoHome();
    void LoadMainmenu();
    void ShowRewardVedio();
    void RewardedVideoComplete();
    void Give_VedioReward();

    engine::Sequence NextTool_Coroutine();
    engine::Sequence DisableGumInjuryPopupE();
    engine::Sequence ResetMouthE();

    // The level has ended in this scene; later ends are refused.
    bool ended() const { return ended_; }

    // The popup's counters, which it runs itself.
    engine::Sequence TextCounter() { return _levelComplete->TextCounter(); }
    engine::Sequence Vedio_Reward() { return _levelComplete->Vedio_Reward(); }
    engine::Sequence Load__SelectionScreen();
    engine::Sequence Load_GoHome();

    static void register_type();

  private:
    // The slot's object, or none (logged) past the bar's end.
    engine::GameObject* slot(int index, const char* what) const;
    void pulse(int index, bool on, bool onTop);
    void showBar(int open);
    bool ended_ = false;
};

}  // namespace dentist
