/*
 * Carries out the kit's level-end requests with the app's own ads, video popup, fade and back-key
 * block, once install_app_level_end_services() has put the adapter in place.
 */
#include "frame/AppLevelEndServices.h"

#include <memory>

#include "frame/Exit_HeartInjection.h"
#include "frame/Fade.h"
#include "kit/LevelEndServices.h"
#include "services/DateChecker.h"
#include "services/GameplayAds.h"
#include "services/Tavrisk.h"
#include "services/VideoUnavailablePresenter.h"

namespace game {

namespace {

class AppLevelEndServices : public kit::LevelEndServices {
  public:
    void hide_banner() override {
        // Without a facade there is no banner call and no error.
        if (auto facade = services::Tavrisk::Instance()) facade->hideBanner();
    }
    // The date gate is a persistent object of the first scene; without it the request is a missing reference.
    void show_level_end_ad() override {
        if (services::DateChecker::Instance()->isAhead)
            services::Tavrisk::Instance()->ShowInterestitial("Gameplay");
    }
    void show_gated_ad() override { GameplayAds::show_gated_interstitial(); }
    // The completed callback is moved into the ad call; the other callback only shows the popup
    // and does not run completed.
    void show_rewarded_video(std::function<void()> completed) override {
        services::Tavrisk::Instance()->showRewardedVideoAds("Gameplay", std::move(completed), [] {
            services::VideoUnavailablePresenter::Instance()->ShowVideoUnavailablePopup();
        });
    }
    void fade() override { frame::Fade::_Fade->FadeInFadeOut(); }
    void block_back_key() override { frame::Exit_HeartInjection::LoadStarts(); }
};

}  // namespace

// Passes ownership of the adapter to LevelEndServices.
void install_app_level_end_services() {
    kit::LevelEndServices::install(std::make_unique<AppLevelEndServices>());
}

}  // namespace game
