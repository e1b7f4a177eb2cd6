#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "kit/RunState.h"

namespace levelgames {

// The heart line's menu: sound toggle, replay, home, revive panel and the flag that arms crashes.
class MenuController : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<MenuController> Instance;
    };
    inline static engine::Ref<MenuController>& Instance = kit::RunState::of<RunValues>().Instance;

    bool UpCollion = false;
    engine::Color fadeColor = engine::Color::white();
    engine::Ref<engine::Image> soundButtonStart;
    engine::Ref<engine::Image> soundButtonEnd;
    engine::Sprite soundOn;
    engine::Sprite soundOff;
    engine::Ref<engine::GameObject> RevivePanal;
    bool GameInPlay = false;

    void Awake() override;
    void Start() override;
    void SetSoundButton();
    void ChangeSound();
    void Replay();
    void GoHome(std::string sceneName);
    void Leaderboard();
    void ShowRevvivvePanal();
    void HideRevvivvePanal();

    static void register_type();
};

// The short logo screen before the heart line: 1.5 s, then "Game" behind a red fade.
class LogoScene : public engine::Behaviour {
  public:
    void Start() override;
    void StartGame();
    static void register_type();
};

}  // namespace levelgames
