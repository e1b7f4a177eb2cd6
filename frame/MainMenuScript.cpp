/*
 * Runs the main menu: its ads, its music, its links and the way into the hub. Awake sets up the ad
 * facade before anything else here uses it, then starts the app-open ad sequence if this run has
 * not finished one. Start follows with music and banner. Both ways into the hub end in LoadSceneE,
 * which covers the screen, shows an interstitial and loads the scene.
 */
#include "frame/MainMenuScript.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/tween/iTween.h"
#include "frame/Exit_HeartInjection.h"
#include "platform/Services.h"
#include "services/AdmobOpenAds.h"
#include "services/FirebaseManager.h"
#include "services/MaxOpenAds.h"
#include "services/Tavrisk.h"

namespace Injection_Module {

void MainMenuScript::Awake() {
    services::Tavrisk::Instance()->initTavrisk(platform::AdPosition::Top, platform::BannerAnchor::TopCenter,
                                               false);
    // The flag is set only at the end of CallOpenAd, about 5 s in, so a menu that wakes before
    // that starts the sequence again.
    if (!isOpenAdWatched) start_sequence("CallOpenAd");
    if (!platform::Services::current().reachability().is_reachable())
        services::Tavrisk::Instance()->NoInternetDialog->set_active(true);
}

void MainMenuScript::Start() {
    // Looked up at run time because the controller outlives scene loads and is not a registered
    // field of the menu. Without one the menu opens silently.
    _soundController = engine::find_object_of_type<SoundController>();
    if (_soundController) _soundController->PlayBgMusic();
    services::Tavrisk::Instance()->ShowBanner("Gameplay", platform::AdSize::banner(),
                                              platform::AdPosition::Top, platform::BannerAnchor::TopCenter,
                                              false, true);
}

// The same two rules the app-open managers honour at start-up: the remote switch and the launch count.
bool MainMenuScript::openAdAllowed() {
    // Both conditions must hold. CallOpenAd asks twice, before loading and before showing, so a
    // switch that changes in between still counts.
    return services::Tavrisk::Instance()->EnableOpenAds &&
           services::FirebaseManager::Instance().shouldShowOpenAdsBasedOnSessionNo();
}

engine::Sequence MainMenuScript::CallOpenAd() {
    co_await engine::Wait{2};
    // Read once, after the first wait, and kept for both steps, so the ad is shown by the same
    // network that loaded it even if the setting changes meanwhile.
    bool admobNetwork = services::Tavrisk::Instance()->isOpenAdsAdmob;
    if (openAdAllowed()) {
        if (admobNetwork) {
            engine::log_info("Dorwick Admob Load Open Ads!!");
            services::AdmobOpenAds::Instance()->LoadOpenAds();
        } else {
            engine::log_info("Dorwick Max Load Open Ads!!");
            services::MaxOpenAds::Instance()->LoadOpenAds();
        }
    }
    // Gives the ad 3 s to load before it is shown.
    co_await engine::Wait{3};
    if (openAdAllowed()) {
        if (admobNetwork) {
            engine::log_info("Dorwick Admob Show Open Ads!!");
            services::AdmobOpenAds::Instance()->showOpenAds();
        } else {
            engine::log_info("Dorwick Max Show Open Ads!!");
            services::MaxOpenAds::Instance()->showOpenAds();
        }
    }
    // Reached whether or not an ad was allowed, so a refusal also counts as done for this run.
    isOpenAdWatched = true;
}

// Differs from LoadScene only in calling StopIEnum on the exit object before the load begins.
void MainMenuScript::PlayButtonPress() {
    exit->StopIEnum();
    start_sequence("LoadSceneE");
}

void MainMenuScript::LoadScene() {
    start_sequence("LoadSceneE");
}

// Takes about 1 s in all: the cover goes up and the banner goes away at once, the interstitial is
// requested at 0.5 s and the scene loads at 1 s. The cover comes first so that it stands over both
// the ad and the load.
engine::Sequence MainMenuScript::LoadSceneE() {
    frame::Exit_HeartInjection::LoadStarts();
    loading->set_active(true);
    if (engine::Ref<services::Tavrisk> tavrisk = services::Tavrisk::Instance()) tavrisk->hideBanner();
    co_await engine::Wait{0.5f};
    services::Tavrisk::Instance()->ShowInterestitial("Gameplay");
    co_await engine::Wait{0.5f};
    // The hub's own name is "ModeSelection"; scene names ignore letter case.
    engine::load_scene("Modeselection");
}

void MainMenuScript::PrivacyClicked() {
    platform::Services& services = platform::Services::current();
    services.open_url().open(services.ids().privacy_page);
}

void MainMenuScript::MoreApps() {
    _soundController->PlayButtonTapSound();
    PrivacyClicked();
}

// The address is the store prefix with the package id joined straight on, so the prefix must
// already end where the id belongs.
void MainMenuScript::RateApp() {
    platform::Services& services = platform::Services::current();
    services.open_url().open(services.ids().store_app_details + services.ids().package_id);
}

void MainMenuScript::admob() {
    services::Tavrisk::Instance()->ShowInterestitial("Gameplay");
}

// The play button's tween starts at 0.8 s and the two others at 1.1 s. PopAnimE adds its own 0.3 s
// wait, so the first pulse comes at about 1.4 s.
engine::Sequence MainMenuScript::buttonsAnimation() {
    co_await engine::Wait{0.8f};
    playBtnGO->get_component<engine::TweenPosition>()->set_enabled(true);
    co_await engine::Wait{0.3f};
    rateAppTween->set_enabled(true);
    moreAppTween->set_enabled(true);
    start_sequence("PopAnimE");
}

engine::Sequence MainMenuScript::PopAnimE() {
    co_await engine::Wait{0.3f};
    // The scale is an absolute target, not a factor, so each pulse back to 1.0 assumes a button
    // whose normal scale is 1.
    auto pulse = [this](float s) {
        engine::iTween::scale_to(*playBtnGO, {{"scale", engine::Vector3(s, s, s)},
                                              {"time", 0.15f},
                                              {"islocal", true},
                                              {"easetype", "linear"}});
    };
    // A round is two beats and a rest, 3 * 0.13 + 2 = 2.39 s. Clearing isAnim is noticed only
    // here, so the current round finishes first and the last target is normal size. Each 0.13 s
    // wait is shorter than the 0.15 s tween, so the next tween starts just before the last one is
    // due to end.
    while (isAnim) {
        pulse(1.3f);
        co_await engine::Wait{0.13f};
        pulse(1.0f);
        co_await engine::Wait{0.13f};
        pulse(1.3f);
        co_await engine::Wait{0.13f};
        pulse(1.0f);
        co_await engine::Wait{2};
    }
}

void MainMenuScript::register_type() {
    engine::Registry::instance()
        .add<MainMenuScript>("Injection_Module.MainMenuScript")
        .field("loading", &MainMenuScript::loading)
        .field("exit", &MainMenuScript::exit)
        .field("playBtnGO", &MainMenuScript::playBtnGO)
        .field("rateAppTween", &MainMenuScript::rateAppTween)
        .field("moreAppTween", &MainMenuScript::moreAppTween)
        .field("isAnim", &MainMenuScript::isAnim)
        .method("PlayButtonPress", &MainMenuScript::PlayButtonPress)
        .method("LoadScene", &MainMenuScript::LoadScene)
        .method("PrivacyClicked", &MainMenuScript::PrivacyClicked)
        .method("MoreApps", &MainMenuScript::MoreApps)
        .method("RateApp", &MainMenuScript::RateApp)
        .method("admob", &MainMenuScript::admob)
        .sequence("CallOpenAd", &MainMenuScript::CallOpenAd)
        .sequence("LoadSceneE", &MainMenuScript::LoadSceneE)
        .sequence("buttonsAnimation", &MainMenuScript::buttonsAnimation)
        .sequence("PopAnimE", &MainMenuScript::PopAnimE);
}

}  // namespace Injection_Module
