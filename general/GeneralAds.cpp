/*
 * Passes banner and interstitial requests to the shared Tavrisk facade, which is looked up afresh
 * on each call and may be absent.
 */
#include "general/GeneralAds.h"

#include "platform/AdTypes.h"
#include "services/DateChecker.h"
#include "services/Tavrisk.h"

namespace GeneralHospital_Module::ads {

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
    // A missing DateChecker counts as a closed gate; with an open one, show_interstitial still
    // makes its own check for the facade.
    if (gate && gate->isAhead) show_interstitial();
}

}  // namespace GeneralHospital_Module::ads
