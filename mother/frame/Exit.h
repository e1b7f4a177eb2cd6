#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace Mother_Module {

// The module's exit popup: its exit button (never the back key) asks whether to leave the app and freezes the
// game while it is open, unless a scene is loading or has only just started.
class Exit : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> exitPopupParent;
    engine::Ref<engine::GameObject> popup;
    engine::Ref<engine::GameObject> exitButtonGO;
    bool isMainMenu = false;
    float exitDelay = 3;

    // The popup created last.
    inline static engine::Ref<Exit> exit;
    // A scene is loading or started less than exitDelay ago: opening the popup leaves the time scale alone.
    inline static bool stopAtLoading = true;
    // The pause popup is open: closing this popup leaves the game frozen.
    inline static bool stopExitPopUp = false;

    void Awake() override;
    void Start() override;

    void ExitClicked();
    void YesClick();
    void NoClick();
    void StopIEnum();
    void ExitPopupCloseDelay();
    engine::Sequence EnableExitClick();
    engine::Sequence AnimStopE(float timeScale);
    engine::Sequence wait5sec();

    static void register_type();
};

// Every mother scene that starts loading another scene calls this: both exit popups (the module's and the
// app's back-key one) wait for the next scene.
void block_exit_for_load();

}  // namespace Mother_Module
