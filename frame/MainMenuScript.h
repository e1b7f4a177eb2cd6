#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/tween/TweenPosition.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/InjectionSoundController.h"
#include "kit/RunState.h"

namespace Injection_Module {

// The main menu: starts the facade's ad side, the start-up app-open ad once per run, the app music and the
// banner; Play leads to the hub.
class MainMenuScript : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        bool isOpenAdWatched = false;
    };
    // The start-up app-open-ad sequence has run to its end in this run.
    inline static bool& isOpenAdWatched = kit::RunState::of<RunValues>().isOpenAdWatched;

    engine::Ref<engine::GameObject> loading;
    engine::Ref<frame::Exit_HeartInjection> exit;
    engine::Ref<SoundController> _soundController;
    engine::Ref<engine::GameObject> playBtnGO;
    engine::Ref<engine::TweenPosition> rateAppTween;
    engine::Ref<engine::TweenPosition> moreAppTween;
    bool isAnim = true;

    void PlayButtonPress();
    void LoadScene();
    void PrivacyClicked();
    void MoreApps();
    void RateApp();
    void admob();

    engine::Sequence CallOpenAd();
    engine::Sequence LoadSceneE();
    engine::Sequence buttonsAnimation();
    engine::Sequence PopAnimE();

    void Awake() override;
    void Start() override;

    static void register_type();

  private:
    static bool openAdAllowed();
};

}  // namespace Injection_Module
