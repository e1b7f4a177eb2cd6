/*
 * Forwards the scenes' ad requests to the shared facade, looking it up afresh on each call and
 * doing nothing when there is none. The gated interstitial first asks the date checker.
 */
#include "services/GameplayAds.h"

#include "platform/AdTypes.h"
#include "services/DateChecker.h"
#include "services/Tavrisk.h"

namespace GameplayAds {

using services::DateChecker;
using services::Tavrisk;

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

bool date_gate_open() {
    engine::Ref<DateChecker> gate = DateChecker::Instance();
    // The pointer is tested before isAhead is read, so a missing checker counts as closed.
    return gate && gate->isAhead;
}

void show_gated_interstitial() {
    if (date_gate_open()) show_interstitial();
}

void show_rewarded(std::function<void()> completed, std::function<void()> failed) {
    // Without a facade neither callback runs; both are just dropped.
    if (engine::Ref<Tavrisk> facade = Tavrisk::Instance())
        facade->showRewardedVideoAds("Gameplay", std::move(completed), std::move(failed));
}

}  // namespace GameplayAds
