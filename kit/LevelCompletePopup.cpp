/*
 * Pays a finished level's coins and plays the scene out around that payment. Open stores the coins
 * and unlock keys first and only then starts the counting sequence, which hands over to the bars,
 * so the saved total never depends on how far the animation gets. A rewarded video comes back
 * through Give_VedioReward and reuses the same counter, with temp_number carrying on from where it
 * stood. DoneClick ends the popup's work by starting a leaving sequence that runs its timed steps
 * in order of their due times.
 */
#include "kit/LevelCompletePopup.h"

#include <algorithm>
#include <array>

#include "engine/BindWeak.h"
#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "kit/LevelEnd.h"
#include "kit/LevelEndServices.h"
#include "kit/MyConstants.h"
#include "kit/MyUtils.h"

namespace kit {

namespace {

// Asks for the level-end interstitial from an object of its own that survives the scene change.
class LateLevelEndAd : public engine::Behaviour {
  public:
    void run(float delay) { start_sequence(AskThenGo(delay)); }

  private:
    engine::Sequence AskThenGo(float delay) {
        co_await engine::Wait{delay};
        LevelEndServices::current().show_level_end_ad();
        // The carrier outlives scene loads, so it has to remove itself once it has asked;
        // otherwise one would stay behind after each such level end.
        engine::destroy(&game_object());
    }
};

void ask_for_ad_after_the_load(float delay) {
    engine::GameObject& carrier = engine::Engine::current().create_object("LevelEndAd");
    // This must come before the wait starts to matter: the load would otherwise take the carrier
    // and its pending request with it.
    engine::dont_destroy_on_load(carrier);
    carrier.add_component<LateLevelEndAd>().run(delay);
}

}  // namespace

void LevelCompletePopup::Open(const std::vector<std::string>& unlockKeys) {
    dedicaitonlevel = draw_dedication();
    if (_transparentBackLayer) _transparentBackLayer->set_active(true);
    _completePopUp->set_active(true);
    // The bar shows the skill held before this level's key.
    if (skillRule) _skillLevel = skillRule(_skillLevel);
    // The reward and the next level are saved as one: a killed game keeps both or neither.
    MyUtils::WriteTogether([&] {
        // The full coinAmount is added here in one go; the counter on screen only displays numbers
        // and writes nothing to the store.
        MyUtils::SetInt(MyConstants::TotalCoins, MyUtils::GetInt(MyConstants::TotalCoins) + coinAmount);
        for (const std::string& key : unlockKeys)
            open_level(key);
    });
    start_sequence(TextCounter());
}

// Fifty steps of 2 add 100 to the shown number whatever coinAmount is, so a popup paying another
// sum shows a different growth from what it stores. After an opening that counted from 0 to 100, a
// video's count runs from 100 to 200.
engine::Sequence LevelCompletePopup::countCoins(bool mayStop) {
    _coins_particals->set_active(true);
    for (int i = 0; i < 50; ++i) {
        // The limit is tested before the addition: with counterStopsAt at 30 the number stops at
        // 30 after fifteen steps, while an odd limit of 25 lets 24 grow to 26. A stopped counter
        // still goes through its remaining waits, so the coin burst and the start of the bars keep
        // their timing.
        if (!mayStop || counterStopsAt <= 0 || temp_number < counterStopsAt) {
            temp_number += 2;
            _coinText->text = std::to_string(temp_number);
        }
        co_await engine::Wait{0.0001f};
    }
    _coins_particals->set_active(false);
}

engine::Sequence LevelCompletePopup::TextCounter() {
    co_await countCoins(true);
    // The hook replaces the whole of ShowSKillAnimation, so the dedication bar and the two button
    // tweens are its responsibility as well.
    if (animateSkillBar)
        animateSkillBar();
    else
        start_sequence(ShowSKillAnimation(_skillLevel));
}

engine::Sequence LevelCompletePopup::ShowSKillAnimation(int skills) {
    return climb_bars(_skillsSlider, skills, _dedicationSlider, dedicaitonlevel,
                      {barsDelay, skillStepWait, dedicationStepWait}, _buttonTween, _buttonTween2);
}

void LevelCompletePopup::DoneClick(bool home) {
    // Runs before either leaving sequence starts, so what the hook writes is in place before any
    // wait or scene load.
    if (onLeave) onLeave(home);
    start_sequence(leaving ? leaving(home) : Leave(home ? homeScene : doneScene));
}

// The scene name is taken by value because the sequence still needs it after DoneClick has
// returned.
engine::Sequence LevelCompletePopup::Leave(std::string scene) {
    LevelEndServices& services = LevelEndServices::current();
    services.block_back_key();
    Loading->set_active(true);
    if (fadeOnLeave) services.fade();
    // A tie counts as after the load: with both at 2 seconds the carrier asks. It is created
    // before the first wait, so its delay is also measured from the click.
    bool adAfterLoad = adAt >= loadAt;
    if (adAfterLoad) ask_for_ad_after_the_load(adAt);
    enum class Step { Banner, Ad, Load };
    struct Due {
        float at;
        Step step;
    };
    std::array<Due, 3> plan{Due{bannerAt, Step::Banner}, Due{adAt, Step::Ad}, Due{loadAt, Step::Load}};
    // The sort is stable, so steps due at the same moment keep the order banner, interstitial,
    // load, and a banner due together with the load is still hidden first.
    std::stable_sort(plan.begin(), plan.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    float now = 0;
    for (const Due& due : plan) {
        if (due.step == Step::Ad && adAfterLoad) continue;
        // The times count from the click, so only the difference from the time already waited is
        // left. With 0, 1 and 2 the banner goes at once, then two waits of one second follow; a
        // step due at or before `now` runs without waiting.
        if (due.at > now) {
            co_await engine::Wait{due.at - now};
            now = due.at;
        }
        switch (due.step) {
            case Step::Banner:
                services.hide_banner();
                break;
            case Step::Ad:
                if (showAd)
                    showAd();
                else
                    services.show_level_end_ad();
                break;
            case Step::Load:
                engine::load_scene(scene);
                break;
        }
    }
}

void LevelCompletePopup::ShowRewardVedio() {
    LevelEndServices::current().show_rewarded_video(
        engine::bind_weak(this, [](LevelCompletePopup& popup) { popup.Give_VedioReward(); }));
}

void LevelCompletePopup::RewardedVideoComplete() {
    Give_VedioReward();
}

void LevelCompletePopup::Give_VedioReward() {
    // Stored before the count starts, so leaving halfway through the animation does not lose the
    // reward.
    MyUtils::SetInt(MyConstants::TotalCoins, MyUtils::GetInt(MyConstants::TotalCoins) + coinAmount);
    start_sequence(Vedio_Reward());
}

engine::Sequence LevelCompletePopup::Vedio_Reward() {
    co_await countCoins(false);
    if (_rewardButton) _rewardButton->set_active(false);
}

void LevelCompletePopup::register_type() {
    using P = LevelCompletePopup;
    // Scene data reaches the members by these strings, so they must stay as they are even if a
    // member is renamed. The hooks and dedicaitonlevel are not listed, since code sets them at run
    // time.
    engine::Registry::instance()
        .add<P>("kit.LevelCompletePopup")
        .field("_transparentBackLayer", &P::_transparentBackLayer)
        .field("_completePopUp", &P::_completePopUp)
        .field("_coinText", &P::_coinText)
        .field("_coins_particals", &P::_coins_particals)
        .field("_skillsSlider", &P::_skillsSlider)
        .field("_dedicationSlider", &P::_dedicationSlider)
        .field("_buttonTween", &P::_buttonTween)
        .field("_buttonTween2", &P::_buttonTween2)
        .field("Loading", &P::Loading)
        .field("_rewardButton", &P::_rewardButton)
        .field("temp_number", &P::temp_number)
        .field("_skillLevel", &P::_skillLevel)
        .field("coinAmount", &P::coinAmount)
        .field("counterStopsAt", &P::counterStopsAt)
        .field("barsDelay", &P::barsDelay)
        .field("skillStepWait", &P::skillStepWait)
        .field("dedicationStepWait", &P::dedicationStepWait)
        .field("doneScene", &P::doneScene)
        .field("homeScene", &P::homeScene)
        .field("fadeOnLeave", &P::fadeOnLeave)
        .field("bannerAt", &P::bannerAt)
        .field("adAt", &P::adAt)
        .field("loadAt", &P::loadAt)
        .method("DoneClick", &P::DoneClick)
        .method("ShowRewardVedio", &P::ShowRewardVedio)
        .method("RewardedVideoComplete", &P::RewardedVideoComplete)
        .method("Give_VedioReward", &P::Give_VedioReward)
        .sequence("TextCounter", &P::TextCounter)
        .sequence("ShowSKillAnimation", &P::ShowSKillAnimation)
        .sequence("Vedio_Reward", &P::Vedio_Reward);
}

}  // namespace kit
