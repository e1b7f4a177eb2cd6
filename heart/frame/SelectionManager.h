#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "heart/frame/SoundController.h"
#include "kit/RunState.h"

namespace heart {

// The heart level selection: eight level buttons locked by the heart unlock keys; a tapped level loads the
// check-up scene of the current character (levels 1 to 3) or the transplant scene.
class SelectionManager : public engine::Behaviour {
  public:
    // Level buttons, index = level - 1; child 1 is the lock badge; each carries a highlighting PlayITween.
    std::vector<engine::Ref<engine::GameObject>> levels;
    engine::Ref<engine::GameObject> loading_screen;
    engine::Ref<SoundController> _sc;
    // Button index of the newest open level.
    int index = 0;
    // The strip of buttons, with a position tween component.
    engine::Ref<engine::GameObject> Postion_Object;
    std::vector<float> Postions;
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        int LoadLevel = 0;
    };
    // Only ever written to the log.
    inline static int& LoadLevel = kit::RunState::of<RunValues>().LoadLevel;

    void Start() override;
    void CheckLevelLock();
    void GamePlayClicked(int tag);
    engine::Sequence LoadGameplay(int tag);
    void SetScrollerPosition();
    void Assigne_Postion(int index);
    void Assigne_LoadLevel(int levelClicked);
    int RandomSelection(int index);

    static void register_type();
};

}  // namespace heart
