#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "kit/LevelCompletePopup.h"

namespace Injection_Module {

// The hospital's level end on the shared level-complete popup (the component on the same object): opening
// it opens the next patient and pays 100 coins; Done comes back to the selection, which then starts the next
// patient, home leaves the choice to the child.
class FinishPopUp_Injection : public engine::Behaviour {
  public:
    engine::Ref<kit::LevelCompletePopup> _levelComplete;

    void Awake() override;
    void OnEnable() override;

    void DonePressed();
    void GoHome();
    void ShowRewardVedio();
    void RewardedVideoComplete();
    void LoadMainmenu();

    // The level read from the store when the popup opened.
    int currentCInjectionLevel() const { return currentCInjectionLevel_; }

    static void register_type();

  private:
    void open();
    int currentCInjectionLevel_ = 0;
    bool opened_ = false;
};

// The classic flow's final screen: its popup, which holds the level-complete popup, opens at once.
class FinalScreen : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Popup;

    void Start() override;
    engine::Sequence PopupOpen();

    static void register_type();
};

}  // namespace Injection_Module
