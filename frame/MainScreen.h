#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "kit/Singleton.h"
#include "kit/SoundBank.h"

namespace frame {

class PlayButtonMovingIn;

// The animated start screen: Play to the hub, buttons that hop into place, a quit popup. It plays the heart
// hospital's sound bank.
class MainScreen : public Singleton<MainScreen> {
  public:
    engine::Ref<engine::GameObject> rateButton;
    engine::Ref<engine::GameObject> moreButton;
    engine::Ref<engine::GameObject> musicButton;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::GameObject> QuitPopupGO;
    engine::Ref<engine::GameObject> loading_screen;
    // The bank that serves this screen (the heart family's), run by its operations' names.
    engine::Ref<kit::SoundBank> _soundcontroller;
    engine::Ref<PlayButtonMovingIn> _playButtonMovingIn;

    void PlayClicked(engine::GameObject* button);
    void OpenLevel(std::string sceneName);
    void RateClicked(engine::GameObject* button);
    void MoreClicked(engine::GameObject* button);
    void MusicClicked(engine::GameObject* button);
    void PrivacyPolicyClicked() {}
    void MoreGames() {}
    void RateUs() {}
    void QuitClicked();
    void QuitYesClicked();
    void QuitNoClicked();
    void CallAd();

    engine::Sequence ButtonsAnimations();
    engine::Sequence ButtonsMoveIn(engine::GameObject* button);
    engine::Sequence PlayClickedDelay();
    engine::Sequence OpenLevel_En(std::string sceneName);
    engine::Sequence RateClickedDelay();
    engine::Sequence MoreClickedDelay();

    void Start() override;

    static void register_type();

  private:
    engine::Sequence leaveFor(std::string sceneName);
};

}  // namespace frame
