/*
 * Runs the opening of a build that starts with the general hospital: a timed first scene, then a
 * title screen with play and link buttons. Play covers the screen with the loading panel and hands
 * over to a sequence that shows an ad and then loads the selection scene. The link buttons start
 * their sequences by name, and these share one helper that waits briefly before opening an
 * address.
 */
#include "general/frame/StartScreens.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/audio/AudioSource.h"
#include "general/frame/GeneralAds.h"
#include "general/frame/MyConstants_Genral.h"
#include "kit/MyUtils.h"
#include "platform/Services.h"

namespace GeneralHospital_Module {

namespace {

// The address is taken by value because the coroutine outlives the call: a reference to the
// caller's temporary string would dangle by the time the wait ends.
engine::Sequence open_later(std::string url) {
    co_await engine::Wait{0.3f};
    platform::Services::current().open_url().open(url);
}

}  // namespace

void SplashScript::Start() {
    _SoundController = engine::find_object_of_type<SoundController>();
    // Silences music that is already playing when the saved choice is muted; without the music
    // object or its source there is nothing to do.
    if (kit::MyUtils::GetInt(MyConstants_Genral::MUSIC) == 1)
        if (engine::GameObject* music = engine::find("DontDestroy"))
            if (auto* source = music->get_component<engine::AudioSource>()) source->pause();
    ads::show_banner();
}

void SplashScript::PlayClicked() {
    if (loading) loading->set_active(true);
    ads::hide_banner();
    start_sequence(Leave());
    sound(_SoundController, &SoundController::ButtonTap);
}

// The ad is asked for 1 s after the tap and the scene at 2 s. The second wait is a fixed time and
// does not depend on the ad being closed.
engine::Sequence SplashScript::Leave() {
    co_await engine::Wait{1};
    ads::show_interstitial();
    co_await engine::Wait{1};
    engine::load_scene("SelectionScene");
}

void SplashScript::MoreClicked() {
    // Looked up by its registered name, so this text and the entry in register_type must change
    // together; the same goes for the two buttons below.
    start_sequence("MoreClickedDelay");
}
void SplashScript::RateUsClicked() {
    start_sequence("RateClickedDelay");
}
void SplashScript::PrivacyClicked() {
    start_sequence("PrivacyClickedDelay");
}

// This game has no more-games page: the platform is asked for an empty address, which it refuses.
engine::Sequence SplashScript::MoreClickedDelay() {
    return open_later("");
}
engine::Sequence SplashScript::RateClickedDelay() {
    return open_later(platform::Services::current().ids().store_page);
}
engine::Sequence SplashScript::PrivacyClickedDelay() {
    return open_later(platform::Services::current().ids().privacy_page);
}

// The first beat starts after 1 s. For `times` 2 the button goes forward at 1.0 s, back at 1.1,
// forward at 1.2 and back at 1.3; for 0 it only waits.
engine::Sequence SplashScript::pulse(int times) {
    co_await engine::Wait{1};
    for (int i = 0; i < times; ++i) {
        if (i > 0) co_await engine::Wait{0.1f};
        if (playBtn) playBtn->play_forward();
        co_await engine::Wait{0.1f};
        if (playBtn) playBtn->play_reverse();
    }
}

// Not a coroutine itself: the count is drawn at the call and then stays fixed for the whole run of
// pulse.
engine::Sequence SplashScript::PlayBtnAnim() {
    return pulse(engine::Random::range(1, 3));
}

void SplashScript::register_type() {
    engine::Registry::instance()
        .add<SplashScript>("GeneralHospital_Module.SplashScript")
        .field("loading", &SplashScript::loading)
        .field("playBtn", &SplashScript::playBtn)
        .method("PlayClicked", &SplashScript::PlayClicked)
        .method("MoreClicked", &SplashScript::MoreClicked)
        .method("RateUsClicked", &SplashScript::RateUsClicked)
        .method("PrivacyClicked", &SplashScript::PrivacyClicked)
        .method("EyeAnim", &SplashScript::EyeAnim)
        .sequence("MoreClickedDelay", &SplashScript::MoreClickedDelay)
        .sequence("RateClickedDelay", &SplashScript::RateClickedDelay)
        .sequence("PrivacyClickedDelay", &SplashScript::PrivacyClickedDelay)
        .sequence("PlayBtnAnim", &SplashScript::PlayBtnAnim);
}

void StartingSceneManager::Start() {
    start_sequence(LoadNext());
}

engine::Sequence StartingSceneManager::LoadNext() {
    co_await engine::Wait{3};
    engine::load_scene(1);
}

void StartingSceneManager::register_type() {
    engine::Registry::instance()
        .add<StartingSceneManager>("GeneralHospital_Module.StartingSceneManager")
        .sequence("LoadNext", &StartingSceneManager::LoadNext);
}

}  // namespace GeneralHospital_Module
