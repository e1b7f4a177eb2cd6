#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/tween/TweenScale.h"
#include "general/frame/SoundController.h"

// The general hospital's own start screens, for a build that starts with it rather than with the hub.
namespace GeneralHospital_Module {

// The title screen: play leads to "SelectionScene"; the link buttons open the store, more-games and privacy
// pages.
class SplashScript : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::TweenScale> playBtn;

    void Start() override;
    void PlayClicked();
    engine::Sequence Leave();
    void MoreClicked();
    void RateUsClicked();
    void PrivacyClicked();
    engine::Sequence MoreClickedDelay();
    engine::Sequence RateClickedDelay();
    engine::Sequence PrivacyClickedDelay();
    engine::Sequence PlayBtnAnim();
    void EyeAnim() {}

    static void register_type();

  private:
    engine::Sequence pulse(int times);
    engine::Ref<SoundController> _SoundController;
};

// Leaves its scene for the build's second scene after 3 s.
class StartingSceneManager : public engine::Behaviour {
  public:
    void Start() override;
    engine::Sequence LoadNext();

    static void register_type();
};

}  // namespace GeneralHospital_Module
