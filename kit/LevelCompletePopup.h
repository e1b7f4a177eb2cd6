#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace kit {

// The level-complete popup the heart family, the dentist and the injection hospital share: it pays the
// level's coins with a counting number, fills the skill and dedication bars, then brings its two buttons;
// a rewarded video pays again; Done and home leave for their scenes through the loading panel and an
// interstitial. What differs between hospitals is scene data (scenes, waits, the leaving timeline) or a hook
// the hospital's own component sets (the skill rule, what its Done writes).
//
// It sits on an object that stays active (the popup's parent): its counters are its own sequences.
class LevelCompletePopup : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _transparentBackLayer;  // may be unset
    engine::Ref<engine::GameObject> _completePopUp;
    engine::Ref<engine::Text> _coinText;
    engine::Ref<engine::GameObject> _coins_particals;
    engine::Ref<engine::Slider> _skillsSlider;
    engine::Ref<engine::Slider> _dedicationSlider;
    engine::Ref<engine::TweenScale> _buttonTween;
    engine::Ref<engine::TweenScale> _buttonTween2;
    engine::Ref<engine::GameObject> Loading;
    // Hidden once a watched video has paid; may be unset.
    engine::Ref<engine::GameObject> _rewardButton;

    // The number the coin counter shows; it grows by 2 a frame for 50 frames per payment.
    int temp_number = 0;
    // The skill bar's target: the scene value, unless the skill rule says otherwise.
    int _skillLevel = 0;
    // The dedication bar's target, drawn from 4 to 7 at each opening.
    int dedicaitonlevel = 0;

    int coinAmount = 100;
    // Above 0: the opening's counter stops growing once it shows this much (a video's counter never stops).
    int counterStopsAt = 0;
    float barsDelay = 0;
    float skillStepWait = 0.001f;
    float dedicationStepWait = 0.001f;

    std::string doneScene;
    std::string homeScene;
    // Leaving, in seconds after the click: the loading panel comes at once (and the fade with it when
    // `fadeOnLeave`), the banner goes at `bannerAt`, the interstitial is asked for at `adAt` and the scene
    // loads at `loadAt`. An interstitial due after the load is asked for by an object that outlives it.
    bool fadeOnLeave = false;
    float bannerAt = 0;
    float adAt = 1;
    float loadAt = 2;

    // Set by the hospital's own component. The skill bar's target from the scene value (unset: kept).
    std::function<int(int)> skillRule;
    // Runs at the Done or home click, before anything leaves; true for home.
    std::function<void(bool)> onLeave;
    // The hospital's own skill bar start, its own leaving sequence (true for home) and its own interstitial,
    // each in place of the popup's; an interstitial due after the load is still the popup's.
    std::function<void()> animateSkillBar;
    std::function<engine::Sequence(bool)> leaving;
    std::function<void()> showAd;

    // Opens the popup: draws the dedication, settles the skill target, pays the coins and writes the given
    // keys (each only when not yet set) in one write, then counts and fills the bars.
    void Open(const std::vector<std::string>& unlockKeys = {});
    void DoneClick(bool home);
    void ShowRewardVedio();
    void RewardedVideoComplete();
    void Give_VedioReward();

    engine::Sequence TextCounter();
    engine::Sequence ShowSKillAnimation(int skills);
    engine::Sequence Vedio_Reward();
    // Loading panel, banner, interstitial and load at their times.
    engine::Sequence Leave(std::string scene);

    static void register_type();

  private:
    // The counter's 50 frames of 2 coins, the coin burst on meanwhile; an opening's may stop at
    // counterStopsAt.
    engine::Sequence countCoins(bool mayStop);
};

}  // namespace kit
