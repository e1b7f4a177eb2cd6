#include "levelgames/LevelGamesServices.h"

#include "platform/AdTypes.h"
#include "platform/Services.h"
#include "services/DateChecker.h"
#include "services/Tavrisk.h"

namespace levelgames {

void show_banner() {
    if (engine::Ref<Tavrisk> facade = Tavrisk::Instance())
        facade->ShowBanner("Gameplay", platform::AdSize::banner(), platform::AdPosition::Top,
                           platform::BannerAnchor::TopCenter, false, true);
}

void hide_banner() {
    if (engine::Ref<Tavrisk> facade = Tavrisk::Instance()) facade->hideBanner();
}

void show_interstitial() {
    if (engine::Ref<Tavrisk> facade = Tavrisk::Instance()) facade->ShowInterestitial("Gameplay");
}

void show_gated_interstitial() {
    engine::Ref<DateChecker> gate = DateChecker::Instance();
    if (gate && gate->isAhead) show_interstitial();
}

void show_rewarded(std::function<void()> completed, std::function<void()> failed) {
    if (engine::Ref<Tavrisk> facade = Tavrisk::Instance())
        facade->showRewardedVideoAds("Gameplay", std::move(completed), std::move(failed));
}

void log_event(const std::string& name, const std::string& parameter, const std::string& value) {
    platform::Services::current().analytics().log_event(name, {{parameter, value}});
}

void vibrate() {
    platform::Services::current().vibration().vibrate();
}

}  // namespace levelgames
