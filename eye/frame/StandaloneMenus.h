#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace frame {
class Exit_HeartInjection;
}

namespace eye {

class Fade_Eye;
class SoundController_Eye;

// The start screens of the eye hospital as a game of its own. No scene of this app leads to them; a scene
// that holds them behaves as the stand-alone game did.

// The splash: music on at the first launch, effects on at every start, then the main screen 4 s later.
class SplashManager_Eye : public engine::Behaviour {
  public:
    void Start() override;
    engine::Sequence LoadMainScene();

    static void register_type();
};

// A main menu with a turning lens and three buttons that come in one after another.
class MainMenu : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> rotatingLense;
    engine::Ref<engine::Text> lenseText;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::GameObject> rateButton;
    engine::Ref<engine::GameObject> moreGamesButton;
    engine::Ref<frame::Exit_HeartInjection> exit;
    engine::Ref<engine::GameObject> loading;

    void Start() override;
    void Update() override;
    void LenseAnimation();
    void PlayButtonClick();
    void RateUsBtn();
    void MoreGames();
    void PrivacyClicked();
    void CallAd() {}
    engine::Sequence ButtonsIn();
    engine::Sequence TurnLens();
    engine::Sequence Play();

    static void register_type();
};

// A main menu with a nurse, a light that comes on and a pulsing play button.
class MainmenuManager : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> nurseGO;
    engine::Ref<engine::GameObject> lightGO;
    engine::Ref<engine::Image> imgOfLight;
    engine::Sprite spriteOfLightOn;
    engine::Ref<engine::GameObject> playBtn;
    engine::Ref<engine::GameObject> rateUsBtn;
    engine::Ref<engine::GameObject> moreGamesBtn;
    engine::Ref<frame::Exit_HeartInjection> exit;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<SoundController_Eye> _soundController;
    engine::Ref<Fade_Eye> _fade;

    void Start() override;
    void PlayButtonClick();
    void RateUsBtn();
    void MoreGames();
    void PrivacyClicked();
    void Restart();
    void callAds() {}
    engine::Sequence Intro();
    engine::Sequence Play();

    static void register_type();
};

// A loading screen whose lens turns once.
class LoadingScreen : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> lens;

    void Start() override;
    void RotateLens();

    static void register_type();
};

}  // namespace eye
