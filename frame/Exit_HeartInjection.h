#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

// The back-key exit popup: the back key asks whether to quit and freezes play.
class Exit_HeartInjection : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> exitPopupParent;
    engine::Ref<engine::GameObject> popup;
    engine::Ref<engine::GameObject> exitButtonGO;
    bool isMainMenu = false;
    float exitDelay = 3;

    // The popup of the latest created scene.
    inline static engine::Ref<Exit_HeartInjection> exit;
    // While true the back key is ignored; starts true, so the first scene's popup waits exitDelay too.
    inline static bool stopAtLoading = true;
    // A pause popup holds the game frozen: closing this popup must not restart game time.
    inline static bool stopExitPopUp = false;

    // Every scene that starts loading another calls this: the back key then waits for the next scene, whose
    // popup lets it through exitDelay after that scene starts. A back press during a fade would freeze the
    // game under the fade's full-screen image.
    static void LoadStarts();
    // The load did not happen (the scene is missing): the back key works again here. Each popup calls it on
    // every failed load the engine reports.
    static void LoadCancelled();

    void ExitClicked();
    void YesClick();
    void NoClick();
    void StopIEnum();
    void ExitPopupCloseDelay();
    engine::Sequence EnableExitClick();
    engine::Sequence AnimStopE(float timeScale);
    engine::Sequence wait5sec();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void register_type();

  private:
    int failedLoadListener_ = 0;
};
