#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "kit/HoppingLetters.h"

namespace FootSurgery_Module {

// The foot module's own splash: one touch at a time, and half a second later the scene after it in the
// build order, loaded in the background.
class SplashManager : public engine::Behaviour {
  public:
    void Awake() override;
    void Start() override;
    engine::Sequence LoadNext();

    static void register_type();
};

// The foot module's own main menu: a Play button that grows in and pulses, Play to the hub (once), and the
// store and privacy pages.
class MainMenuScript : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> playBtn;
    engine::Ref<engine::GameObject> loadingScene;

    void Start() override;
    engine::Sequence PlayAnimation();
    void PlayScalingPingPongStart();
    engine::Sequence PlayScalingPingPong();
    void PlayClicked();
    engine::Sequence LoadScene();
    void MoreClicked();
    void RateUsClicked();
    void PrivacyClicked();
    engine::Sequence MoreClickedDelay();
    engine::Sequence RateClickedDelay();
    engine::Sequence PrivacyClickedDelay();

    static void register_type();

  private:
    bool clickedOnce = false;
    bool hasAd = true;
};

// The menu's character: frames "Char/1" to "Char/16" and back, a tenth of a second each.
class MainMenuCharacterAnim : public engine::Behaviour {
  public:
    void Start() override;
    engine::Sequence Frames();

    static void register_type();

  private:
    engine::Ref<engine::Image> character;
    bool isReverse = true;
};

// The title's letters hop one after another every 2.2 s, with their bounce sound.
class LettersAnimation : public kit::HoppingLetters {
  public:
    static void register_type();
};

// A time log for testing: a line every 3 s until the secondary button is pressed.
class Stop : public engine::Behaviour {
  public:
    void Start() override;
    void Update() override;
    engine::Sequence WaitAndPrint(float waitTime);

    static void register_type();

  private:
    engine::SequenceHandle coroutine;
};

}  // namespace FootSurgery_Module
