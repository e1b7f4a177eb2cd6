#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Button.h"
#include "kit/RunState.h"

namespace FootSurgery_Module {

// The foot selection screen: twelve level buttons (child 0 the open face, child 1 the lock), opened by their
// saved unlock keys; a tap loads the level's scene behind the loading panel and an interstitial.
class SelectionScript : public engine::Behaviour {
  public:
    // Level order: element 0 is level 1. The scene starts all but level 1 closed.
    std::vector<engine::Ref<engine::GameObject>> levels;
    engine::Ref<engine::GameObject> loadingScene;
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        int sceneNum = 0;
    };
    // Read by the popup and the surgery manager, set by nobody.
    inline static int& sceneNum = kit::RunState::of<RunValues>().sceneNum;

    void SurgeryClicked(std::string num);
    void CheckLevelLock();
    engine::Sequence showBanner();
    engine::Sequence LoadScene(std::string num);

    void Start() override;

    static void register_type();
};

// The paging arrows: the page index runs over the pages of `positions` and jumps, 0.6 s after the start, to
// the number of levels reached, unless an arrow was pressed before. The level strip `GamePlayPanel` glides to
// the page's x in `positions` (the last one past the end) over `duration`.
class PanelNavigation : public engine::Behaviour {
  public:
    std::vector<int> positions;
    engine::Ref<engine::Button> rightArrow;
    engine::Ref<engine::Button> leftArrow;
    engine::Ref<engine::GameObject> GamePlayPanel;
    float duration = 0.3f;

    int selectedIndex() const { return selectedIndex_; }

    void Right();
    void Left();
    void ArrowsUpdate();
    engine::Sequence MoveTo(int to);

    void Start() override;

    static void register_type();

  private:
    void showPage();
    int selectedIndex_ = 0;
    bool rehneDo = false;
};

}  // namespace FootSurgery_Module
