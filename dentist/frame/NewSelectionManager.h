#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "kit/RunState.h"

namespace dentist {

class Fade_Dentist;
class SoundController_Dentist;

// The dentist level selection: eight level buttons on four pages of 800 units, locked by the dentist keys.
// Level 1 opens the check-up scene, levels 2 to 8 the teeth scene with their slice of the tool bar.
class NewSelectionManager : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        bool FromNextButton_Dentist = false;
    };
    // Set by the level-complete popups' Done; while set, the teeth scene loads without an interstitial.
    inline static bool& FromNextButton_Dentist = kit::RunState::of<RunValues>().FromNextButton_Dentist;

    std::vector<engine::Ref<engine::GameObject>> levels;
    engine::Ref<engine::GameObject> playerParent;
    bool canSwipe = true;
    float swipeTime = 1;
    bool characterSelected = false;
    engine::Ref<engine::GameObject> loadingGO;
    engine::Ref<engine::GameObject> Locked;
    engine::Ref<Fade_Dentist> _fade;
    engine::Ref<SoundController_Dentist> _scd;

    void Start() override;

    void CheckLevelLock();
    void Forward();
    void Backward();
    void SetGp(int gp);
    void SelectCharacterOfMain(int charIndex);
    void LoadGameplay();
    void SelectCharacterOfCommon(int charIndex);
    void LoadCommonGamePlay();

    engine::Sequence LoadGameplayE();
    engine::Sequence LoadGameplayCommon();
    engine::Sequence MovingE();
    engine::Sequence LockedM();

    static void register_type();

  private:
    void page(float step);
};

}  // namespace dentist
