#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "kit/RunState.h"

namespace Mother_Module {

// The module's level selection: opens the level buttons by their saved keys and loads the chosen surgery
// after the loading panel, fixed waits and an interstitial. Its statics carry the level number to the level
// end.
class selectionManager : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> loadingPanel;
    // Button i is level button i; its first child carries a second button.
    std::vector<engine::Ref<engine::GameObject>> gameplays;
    // Scene names of the level numbers 6 to 13.
    std::vector<std::string> names;

    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        int gameplayNumber = 0;
        int _currentLevelNo = 0;
        int _eyeLevelNo = 0;
        bool fromLevelPath = false;
    };
    // The level last started; 0 when the screen opens; raised by each level end while it is 12 or less.
    inline static int& gameplayNumber = kit::RunState::of<RunValues>().gameplayNumber;
    // The level reported to analytics, by the start and again by the level end.
    inline static int& _currentLevelNo = kit::RunState::of<RunValues>()._currentLevelNo;
    inline static int& _eyeLevelNo = kit::RunState::of<RunValues>()._eyeLevelNo;
    // The level was started by the hub's level path, whose mark its end writes too.
    inline static bool& fromLevelPath = kit::RunState::of<RunValues>().fromLevelPath;

    // The hub's level path starts module level `levelNo` without this screen.
    static void startFromPath(int levelNo);

    void Awake() override;

    void unlockGameplay();
    void loadScene(int levelNo);
    void loadScene_0(int levelNo);
    void LoadScene_GenralHospital(std::string Name);
    void CallAd() {}
    engine::Sequence playScene(int levelNo);
    engine::Sequence playScene_GenralHospital(std::string Name);

    // The scene a level number names; empty when the scene data has no name for it.
    std::string scene_of(int levelNo) const;

    static void register_type();

  private:
    engine::Sequence loadOrGiveBack(std::string scene);
};

}  // namespace Mother_Module
