#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/RunState.h"
#include "levelgames/footcare/FootCareLevels.h"

namespace levelgames {

class TakeScreenShort;

// The foot-care level: picks its level (authored, random past the list, or the notification patient's) and
// walks its steps one tool at a time, flipping the foot between sides and moving the progress bar.
class GameManager_Hyper : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<GameManager_Hyper> instance;
        int levelSinceStart = 0;
    };
    inline static engine::Ref<GameManager_Hyper>& instance = kit::RunState::of<RunValues>().instance;
    // Levels started since the app started; never saved.
    inline static int& levelSinceStart = kit::RunState::of<RunValues>().levelSinceStart;

    std::vector<Tool_Hyper> tools;
    int currentLevelIndex = 0;
    int currentGameplayIndex = -1;
    std::vector<Level_Hyper> levels;
    std::vector<Level_Hyper> Notificationlevels;
    Level_Hyper randomLevel;
    Level_Hyper currentLevel;
    bool levelEnded = false;
    bool ToolCanMove = true;
    bool toolCanWork = false;
    float toolDelayTime = 0.5f;
    bool Vibration = false;
    engine::Ref<engine::SpriteRenderer> footRenderer;
    engine::Sprite footFront;
    engine::Sprite footBack;
    bool frontFootCurrent = true;
    engine::Ref<TakeScreenShort> takeScreenShort;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartLevel();
    void GameplayCompleted();
    void GenerateRandomGameplay();
    void LevelCompleted();
    void InitializeProgressBar();
    void UpdateProgressBar();
    void OpenCanWork();

    static void register_type();

  private:
    engine::Sequence LevelStart();
    engine::Sequence HandOver();
    // The table entry of a step, or null (logged) when the table has none.
    Tool_Hyper* tool(Tool_Hyper::ToolName name);
    void set_side(Tool_Hyper::FootSide side);
    void show_regions();
    int steps() const { return static_cast<int>(currentLevel.gameplays.size()); }

    int subscription_ = 0;
};

}  // namespace levelgames
