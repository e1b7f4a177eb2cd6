/*
 * Drives the module's entry screens: a splash that loads the next scene, a main menu with an
 * animated play button and outside links, and small animation and logging components. Timing lives
 * in sequences: a click handler gives feedback at once and starts a sequence that waits before it
 * acts. The engine finds most of these sequences by their registered names, so the strings in the
 * handlers and in register_type must agree.
 */
#include "foot/frame/ModuleScreens.h"

#include <cstdio>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/iTween.h"
#include "foot/SoundController_Foot.h"
#include "foot/frame/FootServices.h"
#include "platform/Services.h"

namespace FootSurgery_Module {

namespace {

void tap_sound() {
    if (auto* bank = SoundController_Foot::live()) bank->TapOnWoundSound();
}

void open_page(const std::string& url) {
    platform::Services::current().open_url().open(url);
}

std::string seconds() {
    // Six significant digits without trailing zeros, so 12.5 prints as "12.5".
    char text[32];
    std::snprintf(text, sizeof text, "%g", engine::Time::time());
    return text;
}

}  // namespace

// ---- splash

void SplashManager::Awake() {
    // Switched off for the whole input system, not just for this screen.
    engine::Input::set_multi_touch_enabled(false);
}

void SplashManager::Start() {
    start_sequence("LoadNext");
}

engine::Sequence SplashManager::LoadNext() {
    co_await engine::Wait{0.5f};
    // The scene is chosen by number, so this depends on the order of the scene list.
    game_object().engine().load_scene_async(1);
}

void SplashManager::register_type() {
    engine::Registry::instance()
        .add<SplashManager>("FootSurgery_Module.SplashManager")
        .sequence("LoadNext", &SplashManager::LoadNext);
}

// ---- main menu

void MainMenuScript::Start() {
    start_sequence("PlayAnimation");
    show_banner();
}

engine::Sequence MainMenuScript::PlayAnimation() {
    co_await engine::Wait{1.5f};
    engine::iTween::scale_to(playBtn->game_object(), {{"scale", engine::Vector3::one()},
                                                      {"time", 0.6f},
                                                      {"easetype", engine::EaseType::Spring},
                                                      {"islocal", true}});
    // Matches the 0.6 s of the scale-up, so the pulses begin only when the button has reached full
    // size.
    co_await engine::Wait{0.6f};
    // First pulse after 0.2 s, then one every 2 s. A pulse lasts about 0.81 s (0.01 + 0.4 + 0.4),
    // so its tween is gone before the next one is added.
    invoke_repeating("PlayScalingPingPongStart", 0.2f, 2);
}

// A plain method that the repeating timer can call by name; the pulse itself has to run as a
// sequence.
void MainMenuScript::PlayScalingPingPongStart() {
    start_sequence("PlayScalingPingPong");
}

engine::Sequence MainMenuScript::PlayScalingPingPong() {
    co_await engine::Wait{0.01f};
    engine::Ref<engine::TweenScale> pulse = &playBtn->game_object().add_component<engine::TweenScale>();
    pulse->from = {1, 1, 0};
    pulse->to = {1.15f, 1.15f, 0};
    pulse->duration = 0.1f;
    pulse->style = engine::TweenStyle::PingPong;
    pulse->reset_to_beginning();
    pulse->set_enabled(true);
    pulse->play_forward();
    // Four legs of 0.1 s: 1 to 1.15, back, and the same again, so the button stops close to its
    // normal size.
    co_await engine::Wait{0.4f};
    pulse->set_enabled(false);
    co_await engine::Wait{0.4f};
    // Each pulse adds its own tween, so without this they would pile up on the button.
    game_object().engine().destroy(pulse.get());
}

void MainMenuScript::PlayClicked() {
    // Further taps during the roughly 2.2 s before leaving would each start another load and ask
    // for another ad.
    if (clickedOnce) return;
    clickedOnce = true;
    tap_sound();
    start_sequence("LoadScene");
    show_banner();
}

engine::Sequence MainMenuScript::LoadScene() {
    // The loading picture covers the menu before the ad is asked for.
    loadingScene->set_active(true);
    hasAd = false;
    co_await engine::Wait{0.2f};
    ask_interstitial();
    // A fixed wait: the menu leaves after 2 s whether or not an ad was shown.
    co_await engine::Wait{2};
    leave_to("ModeSelection");
}

void MainMenuScript::MoreClicked() {
    tap_sound();
    start_sequence("MoreClickedDelay");
}

void MainMenuScript::RateUsClicked() {
    tap_sound();
    start_sequence("RateClickedDelay");
}

void MainMenuScript::PrivacyClicked() {
    start_sequence("PrivacyClickedDelay");
}

engine::Sequence MainMenuScript::MoreClickedDelay() {
    co_await engine::Wait{0.3f};
    open_page(platform::Services::current().ids().developer_page);
}

engine::Sequence MainMenuScript::RateClickedDelay() {
    co_await engine::Wait{0.3f};
    const auto& ids = platform::Services::current().ids();
    // The two strings are joined as they are, so store_app_details has to end where the package id
    // belongs.
    open_page(ids.store_app_details + ids.package_id);
}

engine::Sequence MainMenuScript::PrivacyClickedDelay() {
    co_await engine::Wait{0.3f};
    open_page(platform::Services::current().ids().privacy_page);
}

void MainMenuScript::register_type() {
    engine::Registry::instance()
        .add<MainMenuScript>("FootSurgery_Module.MainMenuScript")
        .field("playBtn", &MainMenuScript::playBtn)
        .field("loadingScene", &MainMenuScript::loadingScene)
        .method("PlayScalingPingPongStart", &MainMenuScript::PlayScalingPingPongStart)
        .method("PlayClicked", &MainMenuScript::PlayClicked)
        .method("MoreClicked", &MainMenuScript::MoreClicked)
        .method("RateUsClicked", &MainMenuScript::RateUsClicked)
        .method("PrivacyClicked", &MainMenuScript::PrivacyClicked)
        .sequence("PlayAnimation", &MainMenuScript::PlayAnimation)
        .sequence("PlayScalingPingPong", &MainMenuScript::PlayScalingPingPong)
        .sequence("LoadScene", &MainMenuScript::LoadScene)
        .sequence("MoreClickedDelay", &MainMenuScript::MoreClickedDelay)
        .sequence("RateClickedDelay", &MainMenuScript::RateClickedDelay)
        .sequence("PrivacyClickedDelay", &MainMenuScript::PrivacyClickedDelay);
}

// ---- menu character

void MainMenuCharacterAnim::Start() {
    // The object needs an image of its own, since Frames writes to it from the first step.
    character = get_component<engine::Image>();
    start_sequence("Frames");
}

engine::Sequence MainMenuCharacterAnim::Frames() {
    // Plays pictures 1 to 16 and back without end. With both end frames doubled, one round is 32
    // pictures of 0.1 s, or 3.2 s.
    int frame = 1, step = 1;
    for (;;) {
        character->sprite = engine::Sprite::placeholder("Char/" + std::to_string(frame));
        co_await engine::Wait{0.1f};
        // Each end frame is shown twice: the turn repeats it.
        if ((step > 0 && frame == 16) || (step < 0 && frame == 1))
            step = -step;
        else
            frame += step;
    }
}

void MainMenuCharacterAnim::register_type() {
    engine::Registry::instance()
        .add<MainMenuCharacterAnim>("FootSurgery_Module.MainMenuCharacterAnim")
        .sequence("Frames", &MainMenuCharacterAnim::Frames);
}

// ---- title letters

void LettersAnimation::register_type() {
    // Adds no behaviour to the kit's letters; it only makes them available under this module's
    // type name.
    engine::Registry::instance()
        .add<LettersAnimation>("FootSurgery_Module.LettersAnimation")
        .base<kit::HoppingLetters>();
}

// ---- time log

void Stop::Start() {
    engine::log_info("Starting " + seconds());
    // Starting the sequence does not wait for it, so "Done" is logged in the same call as
    // "Starting" and the first "WaitAndPrint" follows about 3 s later. The handle is kept so that
    // Update can stop it.
    coroutine = start_sequence(WaitAndPrint(3));
    engine::log_info("Done " + seconds());
}

engine::Sequence Stop::WaitAndPrint(float waitTime) {
    for (;;) {
        co_await engine::Wait{waitTime};
        engine::log_info("WaitAndPrint " + seconds());
    }
}

void Stop::Update() {
    // Reacts to the press of mouse button 1, not to holding it. A later press logs "Stopped"
    // again, although the sequence has already ended.
    if (!engine::Input::get_mouse_button_down(1)) return;
    stop_sequence(coroutine);
    engine::log_info("Stopped " + seconds());
}

void Stop::register_type() {
    engine::Registry::instance().add<Stop>("FootSurgery_Module.Stop");
}

}  // namespace FootSurgery_Module
