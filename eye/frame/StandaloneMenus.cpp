/*
 * Drives the eye hospital's splash, its two main menus and a loading screen. The splash sets up
 * the sound settings and moves on to "MainScreen". Each menu starts the menu music, brings its
 * buttons to life through timed sequences and, on play, disarms the exit popup, fades, shows a
 * loading object and loads its own selection scene. Tweens run by themselves, so the waits between
 * the steps set the rhythm and have to be kept in step with the tween times.
 */
#include "eye/frame/StandaloneMenus.h"

#include <cmath>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/render/Sprites.h"
#include "engine/tween/iTween.h"
#include "eye/frame/Fade_Eye.h"
#include "eye/frame/MyConstants_Eye.h"
#include "eye/frame/MyUtils_Eye.h"
#include "eye/frame/SoundController_Eye.h"
#include "frame/Exit_HeartInjection.h"
#include "platform/Services.h"
#include "services/GameplayAds.h"

namespace eye {

namespace {

// Takes a reference that may be empty and then does nothing, so a menu lacking a button still runs
// its whole sequence. It only starts the tween; callers do their own waiting.
void scale_local(const engine::Ref<engine::GameObject>& go, float to, float time,
                 engine::EaseType ease = engine::kDefaultEase) {
    if (go)
        engine::iTween::scale_to(
            *go,
            {{"scale", engine::Vector3{to, to, to}}, {"time", time}, {"islocal", true}, {"easetype", ease}});
}

void move_local_y(const engine::Ref<engine::GameObject>& go, float y, float time, engine::EaseType ease) {
    if (!go) return;
    // Reads x and z at the moment of the call and keeps them, so only the height changes.
    engine::Vector3 p = go->transform().local_position();
    engine::iTween::move_to(
        *go,
        {{"position", engine::Vector3{p.x, y, p.z}}, {"time", time}, {"islocal", true}, {"easetype", ease}});
}

// Called before a scene change begins. With no popup to stop, the shared flag is set in its place.
void disarm(const engine::Ref<frame::Exit_HeartInjection>& exit) {
    if (exit)
        exit->StopIEnum();
    else
        frame::Exit_HeartInjection::stopAtLoading = true;
}

void open(const std::string& url) {
    platform::Services::current().open_url().open(url);
}

const platform::ServiceIds& ids() {
    return platform::Services::current().ids();
}

}  // namespace

// ---- splash

void SplashManager_Eye::Start() {
    // Music is switched on only at the very first launch. After that the flag is set, and whatever
    // the player chose is kept.
    if (!MyUtils_Eye::GetBool(MyConstants_Eye::KEY_IS_APP_LAUNCHED_FIRST_TIME)) {
        MyUtils_Eye::SetBool(MyConstants_Eye::KEY_IS_APP_LAUNCHED_FIRST_TIME, true);
        MyUtils_Eye::SetBool(MyConstants_Eye::KEY_SOUND, true);
    }
    // Outside the first-launch test, so effects come back on at every splash, even if they were
    // switched off in the run before.
    MyUtils_Eye::SetBool(MyConstants_Eye::SFX_KEY_SOUND, true);
    start_sequence(LoadMainScene());
}

// The two waits add up to four seconds of splash.
engine::Sequence SplashManager_Eye::LoadMainScene() {
    engine::log_info("-- Loading Main Scene --");
    co_await engine::Wait{2};
    co_await engine::Wait{2};
    engine::load_scene("MainScreen");
}

void SplashManager_Eye::register_type() {
    engine::Registry::instance().add<SplashManager_Eye>("SplashManager_Eye");
}

// ---- main menu with the lens

void MainMenu::Start() {
    if (engine::Ref<SoundController_Eye> bank = SoundController_Eye::instance) {
        // The gameplay track may still be playing in the kept bank, and starting the menu track
        // would not stop it.
        bank->STOP_GamePlayMusicSound();
        bank->PLAY_SplashBackgroundMusicSound();
    }
    start_sequence(ButtonsIn());
    // First runs after 1 second, then every 2. One turn needs 0.1 seconds of wait and 1 of tween,
    // so it is over before the next begins. The method is found by its registered name.
    invoke_repeating("LenseAnimation", 1, 2);
    GameplayAds::show_banner();
}

void MainMenu::Update() {
    if (!lenseText || !rotatingLense) return;
    // The angle as the engine reads it back, 0 to 360.
    float z = std::fmod(rotatingLense->transform().local_euler_angles().z, 360.0f);
    // fmod keeps the sign of its input, so an angle of -45 has to be lifted to 315.
    if (z < 0) z += 360;
    std::ostringstream text;
    // Shows a hundredth of the angle, so 155 degrees reads 1.55 and 315 reads 3.15.
    text << z / 100;
    lenseText->text = text.str();
}

// The play button drops in at 1 second, the other two at 1.5. All three grow together at 1.9 and
// go back to normal size from 2.1.
engine::Sequence MainMenu::ButtonsIn() {
    co_await engine::Wait{1};
    move_local_y(playButton, 0, 0.3f, engine::EaseType::EaseOutBack);
    co_await engine::Wait{0.5f};
    move_local_y(moreGamesButton, 0, 0.3f, engine::EaseType::EaseOutBack);
    move_local_y(rateButton, 0, 0.3f, engine::EaseType::EaseOutBack);
    co_await engine::Wait{0.4f};
    for (auto* b : {&playButton, &moreGamesButton, &rateButton})
        scale_local(*b, 1.3f, 0.3f);
    co_await engine::Wait{0.2f};
    for (auto* b : {&playButton, &moreGamesButton, &rateButton})
        scale_local(*b, 1, 0.3f);
}

// A plain method that can be called by name at intervals; the waiting part lives in the sequence
// it starts.
void MainMenu::LenseAnimation() {
    start_sequence(TurnLens());
}

engine::Sequence MainMenu::TurnLens() {
    co_await engine::Wait{0.1f};
    // Tested after the wait, since the lens may have gone in the meantime.
    if (!rotatingLense) co_return;
    float angle = static_cast<float>(engine::Random::range(-45, 155));
    engine::iTween::rotate_to(*rotatingLense, {{"rotation", engine::Vector3{0, 0, angle}},
                                               {"time", 1.0f},
                                               {"islocal", true},
                                               {"easetype", engine::EaseType::Linear}});
}

void MainMenu::PlayButtonClick() {
    // Done at once on the click, before the sequence and its several seconds of waiting.
    disarm(exit);
    start_sequence(Play());
}

engine::Sequence MainMenu::Play() {
    scale_local(playButton, 1.2f, 0.15f);
    co_await engine::Wait{0.15f};
    scale_local(playButton, 1, 0.15f);
    // Uses the newest fade through the shared instance, read at the time of the click; the nurse
    // menu looks its fade up in Start instead.
    if (Fade_Eye::instance) Fade_Eye::instance->FadeIn();
    co_await engine::Wait{1};
    // The banner goes once the fade has had its second and before the loading object appears.
    GameplayAds::hide_banner();
    if (loading) loading->set_active(true);
    co_await engine::Wait{1.5f};
    GameplayAds::show_interstitial();
    co_await engine::Wait{2};
    engine::load_scene("SelectionScreen");
}

void MainMenu::RateUsBtn() {
    open(ids().store_page);
}
void MainMenu::MoreGames() {
    // The page addresses come from the platform's service ids, read at each click, so none is kept
    // in the menu.
    open(ids().developer_page);
}
void MainMenu::PrivacyClicked() {
    open(ids().privacy_page);
}

void MainMenu::register_type() {
    // "LenseAnimation" has to stay registered under this exact name, because Start asks for it by
    // string.
    engine::Registry::instance()
        .add<MainMenu>("MainMenu")
        .field("rotatingLense", &MainMenu::rotatingLense)
        .field("lenseText", &MainMenu::lenseText)
        .field("playButton", &MainMenu::playButton)
        .field("rateButton", &MainMenu::rateButton)
        .field("moreGamesButton", &MainMenu::moreGamesButton)
        .field("exit", &MainMenu::exit)
        .field("loading", &MainMenu::loading)
        .method("LenseAnimation", &MainMenu::LenseAnimation)
        .method("PlayButtonClick", &MainMenu::PlayButtonClick)
        .method("RateUsBtn", &MainMenu::RateUsBtn)
        .method("MoreGames", &MainMenu::MoreGames)
        .method("PrivacyClicked", &MainMenu::PrivacyClicked)
        .method("CallAd", &MainMenu::CallAd);
}

// ---- main menu with the nurse

void MainmenuManager::Start() {
    _soundController = engine::find_object_of_type<SoundController_Eye>();
    if (_soundController) {
        _soundController->STOP_GamePlayMusicSound();
        _soundController->PLAY_SplashBackgroundMusicSound();
    }
    if (lightGO) imgOfLight = lightGO->get_component<engine::Image>();
    // Loaded before the intro starts, as the intro puts this sprite on the lamp at 2.5 seconds.
    spriteOfLightOn = engine::Sprites::load("Splash/light-1");
    start_sequence(Intro());
    _fade = engine::find_object_of_type<Fade_Eye>();
}

// The nurse slides in at 2 seconds, the light goes on at 2.5, the play button pulses from 3.5 and
// the other two from 4.2. The endless pulse begins at 5.5.
engine::Sequence MainmenuManager::Intro() {
    co_await engine::Wait{2};
    if (nurseGO)
        engine::iTween::move_to(*nurseGO,
                                {{"position", engine::Vector3{0, 0, 0}}, {"time", 0.3f}, {"islocal", true}});
    co_await engine::Wait{0.5f};
    if (imgOfLight) imgOfLight->sprite = spriteOfLightOn;
    co_await engine::Wait{1};
    scale_local(playBtn, 1.3f, 0.3f);
    co_await engine::Wait{0.3f};
    scale_local(playBtn, 1, 0.3f);
    co_await engine::Wait{0.4f};
    scale_local(moreGamesBtn, 1.3f, 0.3f);
    scale_local(rateUsBtn, 1.3f, 0.3f);
    co_await engine::Wait{0.3f};
    scale_local(moreGamesBtn, 1, 0.3f);
    scale_local(rateUsBtn, 1, 0.3f);
    co_await engine::Wait{1};
    // The loop has no exit of its own. One round lasts 6.6 seconds: 3 of rest, four steps of 0.15,
    // and 3 of rest again, so the button stays still for 6 seconds between pulses.
    for (;;) {
        co_await engine::Wait{3};
        // Two beats, each up to 1.2 and back. The last value must be 1, or the button would stay
        // enlarged during the rest.
        static constexpr float kPulse[] = {1.2f, 1.0f, 1.2f, 1.0f};
        for (float to : kPulse) {
            scale_local(playBtn, to, 0.15f);
            co_await engine::Wait{0.15f};
        }
        co_await engine::Wait{3};
    }
}

void MainmenuManager::PlayButtonClick() {
    disarm(exit);
    start_sequence(Play());
}

engine::Sequence MainmenuManager::Play() {
    scale_local(playBtn, 1.2f, 0.15f);
    co_await engine::Wait{0.15f};
    scale_local(playBtn, 1, 0.15f);
    if (_fade) _fade->FadeIn();
    co_await engine::Wait{1};
    if (loading) loading->set_active(true);
    co_await engine::Wait{1.5f};
    co_await engine::Wait{1};
    engine::load_scene("SelectionScene");
}

void MainmenuManager::RateUsBtn() {
    open("");
}
void MainmenuManager::MoreGames() {
    open(ids().developer_page);
}
void MainmenuManager::PrivacyClicked() {
    open(ids().privacy_page);
}
void MainmenuManager::Restart() {
    engine::load_scene("Mainmenu");
}

void MainmenuManager::register_type() {
    using M = MainmenuManager;
    engine::Registry::instance()
        .add<M>("MainmenuManager")
        .field("nurseGO", &M::nurseGO)
        .field("lightGO", &M::lightGO)
        .field("playBtn", &M::playBtn)
        .field("rateUsBtn", &M::rateUsBtn)
        .field("moreGamesBtn", &M::moreGamesBtn)
        .field("exit", &M::exit)
        .field("loading", &M::loading)
        .method("PlayButtonClick", &M::PlayButtonClick)
        .method("RateUsBtn", &M::RateUsBtn)
        .method("MoreGames", &M::MoreGames)
        .method("PrivacyClicked", &M::PrivacyClicked)
        .method("Restart", &M::Restart)
        .method("callAds", &M::callAds);
}

// ---- loading screen

void LoadingScreen::Start() {
    // Runs by registered name after one second, so the string has to match the entry in
    // register_type.
    invoke("RotateLens", 1);
}

// Turns the lens to -63 degrees at an even speed over three seconds, which ends four seconds after
// Start. A missing lens is skipped.
void LoadingScreen::RotateLens() {
    if (lens)
        engine::iTween::rotate_to(*lens, {{"rotation", engine::Vector3{0, 0, -63}},
                                          {"time", 3.0f},
                                          {"islocal", true},
                                          {"easetype", engine::EaseType::Linear}});
}

void LoadingScreen::register_type() {
    engine::Registry::instance()
        .add<LoadingScreen>("LoadingScreen")
        .field("lens", &LoadingScreen::lens)
        .method("RotateLens", &LoadingScreen::RotateLens);
}

}  // namespace eye
