#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/RunState.h"

namespace levelgames {

// One icon of the foot-care progress bar: the step's tool and the tick of a done step.
class ProgressBarImage_Hyper : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> toolImage;
    engine::Ref<engine::Image> tickImage;
    static void register_type();
};

// The patient's card before the level: a random name, id and room.
class PatientDetails_Hyper : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> patientName, patientId, roomNumber;
    std::vector<std::string> patientNamesList;

    void Start() override;
    static void register_type();
};

// The foot-care screens: the card, the in-game panel and its progress bar, the two covers, pause, and the
// level-complete panel that pays, counts the coins up, offers a video and leads on.
class UIController_Hyper : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<UIController_Hyper> instance;
    };
    inline static engine::Ref<UIController_Hyper>& instance = kit::RunState::of<RunValues>().instance;

    engine::Ref<engine::GameObject> inGameUIPanel, pausePanel, completePanel, patientDetailsPanel;
    engine::Ref<engine::GameObject> fadePanel, fadePanel_GamePlay;
    engine::Ref<engine::GameObject> fakeFoot;
    std::vector<engine::Ref<ProgressBarImage_Hyper>> progressBarImages;
    engine::Ref<engine::GameObject> Before, After;
    int _coinGiving = 0;
    int temp_number = 0;
    engine::Ref<engine::Text> _coinText;
    engine::Ref<engine::GameObject> _coins_particals;

    void Awake() override;
    void Pause();
    void Resume();
    void LevelCompleted();
    void GiveRandomCoin();
    // Pays the level's coins ahead of the panel, in the level end's write; the panel's GiveRandomCoin then
    // only counts them in.
    void PayLevelReward();
    void AdsCalling();
    void ShowRewardVedio();
    void Give_VedioReward();
    void RewardedVideoComplete();
    void LoadNextLevel();
    void RestartLeve();
    void MainMenu();

    // The coins a level end or a video pays: double for the notification patient.
    static int reward();
    static void register_type();

  private:
    engine::Sequence TextCounter();
    engine::Sequence Vedio_Reward();
    engine::Sequence count_up();
    void load(const std::string& scene);
    void reload();
    void pay();

    bool levelRewardPaid_ = false;
};

}  // namespace levelgames
