/*
 * Shows the small banner and the medium rectangle through the mediation service and reports their
 * clicks and revenue. Start registers one set of handlers per ad format, and each pair of handlers
 * ends in a shared method that takes a flag, true for the rectangle. A show call records the
 * request first and creates a view only once the facade says the ads SDK is initialized. The unit
 * ids, placeholders and "being shown" flags live in the facade, while the created flags here
 * decide whether an older view must be destroyed first.
 */
#include "services/MaxBanners.h"

#include "engine/BindWeak.h"
#include "kit/SingletonLookup.h"
#include "platform/Services.h"
#include "services/FirebaseManager.h"
#include "services/ServiceHooks.h"
#include "services/Tavrisk.h"
#include "services/Tavrisk_Adjust.h"
#include "services/Tavrisk_ByteBrew.h"

namespace services {

engine::Ref<MaxBanners> MaxBanners::Instance() {
    return kit::lookup_instance(_instance);
}

void MaxBanners::Awake() {
    Instance();
}

// Banner and Mrec events arrive through separate listeners, which is how each handler knows its
// format without comparing unit ids.
void MaxBanners::Start() {
    platform::AdMediation& max = platform::Services::current().ad_mediation();
    platform::AdMediation::Events banner;
    banner.loaded = engine::bind_weak(this, &MaxBanners::SimpleHandleOnAdLoaded);
    banner.load_failed = engine::bind_weak(this, &MaxBanners::SimpleHandleOnAdFailedToLoad);
    banner.revenue_paid = engine::bind_weak(this, &MaxBanners::OnAdRevenuePaidEventBanner);
    banner.clicked = engine::bind_weak(this, &MaxBanners::onBannerClicked);
    max.add_listener(platform::AdFormat::Banner, std::move(banner));
    platform::AdMediation::Events big;
    big.loaded = engine::bind_weak(this, &MaxBanners::BigHandleOnAdLoaded);
    big.load_failed = engine::bind_weak(this, &MaxBanners::BigHandleOnAdFailedToLoad);
    big.revenue_paid = engine::bind_weak(this, &MaxBanners::OnAdRevenuePaidEventBigBanner);
    big.clicked = engine::bind_weak(this, &MaxBanners::onBigBannerClicked);
    max.add_listener(platform::AdFormat::Mrec, std::move(big));
}

// The position and the adaptive choice are stored before the SDK check, so they survive a call
// that comes too early. Such a call creates nothing and leaves bannerCalledBeforeInit set.
void MaxBanners::ShowBanner(platform::BannerAnchor bannerPosition, bool canBannerBeAdaptive) {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    beginShow(false);
    isBannerOverridden = canBannerBeAdaptive;
    CurrentSimpleBannerPosition = bannerPosition;
    logAdaptive(isBannerOverridden);
    if (!tavrisk->AdsSDKInitialized) {
        tavrisk->bannerCalledBeforeInit = true;
        log(" Calling Show Banner SDK is not Initialized. Make sure you have called init funtion.");
        return;
    }
    platform::AdMediation& max = platform::Services::current().ad_mediation();
    const std::string& unit = tavrisk->ApplovinBannerUnitID;
    // A second banner of the unit would otherwise pile up on the first.
    if (bannerCreated_) max.destroy_banner(unit);
    // Set before the view is made, so the next call destroys this banner before creating its own.
    bannerCreated_ = true;
    // Adaptive needs both the facade's setting and the caller's consent. With isBannerAdaptive
    // true and canBannerBeAdaptive false, the plain banner with an opaque black background is
    // made.
    if (tavrisk->isBannerAdaptive && isBannerOverridden) {
        max.create_banner(unit, bannerPosition);
        max.set_banner_extra_parameter(unit, "adaptive_banner", "true");
        log("Showing Adaptive Banner");
    } else {
        log("Showing Banner: Size Banner");
        max.create_banner(unit, bannerPosition);
        max.set_banner_background_color(unit, engine::Color{0, 0, 0, 1});
    }
    max.show_banner(unit);
    // No ad has been delivered yet, so the request is logged with an empty placeholder and no ad
    // info.
    FirebaseManager::Instance().logMaxAdData(AdStatus::AdRequest, AdFormats::Banner, "", std::nullopt);
}

// Works like ShowBanner without an adaptive choice. A call before initialization keeps the
// position but does not touch bannerCalledBeforeInit, which concerns the small banner.
void MaxBanners::showBigBanner(platform::BannerAnchor bigBannerPosition) {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    beginShow(true);
    CurrentBigBannerPosition = bigBannerPosition;
    if (!tavrisk->AdsSDKInitialized) {
        log("SDK is not Initialized. Make sure you have called init function.");
        return;
    }
    FirebaseManager::Instance().logMaxAdData(AdStatus::AdRequest, AdFormats::MedRect, "", std::nullopt);
    platform::AdMediation& max = platform::Services::current().ad_mediation();
    const std::string& unit = tavrisk->ApplovinBigBannerUnitID;
    if (bigBannerCreated_) max.destroy_mrec(unit);
    bigBannerCreated_ = true;
    max.create_mrec(unit, bigBannerPosition);
    max.show_mrec(unit);
}

// The network is asked to drop the unit's banner even when this run made none.
bool MaxBanners::hasView(bool) const {
    return true;
}

// Since hasView is true in every case, this can run with the created flag still false. Clearing
// the flag lets the next show skip its own destroy call.
void MaxBanners::dropView(bool big) {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    platform::AdMediation& max = platform::Services::current().ad_mediation();
    if (big) {
        max.destroy_mrec(tavrisk->ApplovinBigBannerUnitID);
        bigBannerCreated_ = false;
    } else {
        max.destroy_banner(tavrisk->ApplovinBannerUnitID);
        bannerCreated_ = false;
    }
}

void MaxBanners::SimpleHandleOnAdLoaded(const platform::AdInfo&) {
    onLoaded(false);
}

void MaxBanners::BigHandleOnAdLoaded(const platform::AdInfo&) {
    onLoaded(true);
}

void MaxBanners::SimpleHandleOnAdFailedToLoad(const std::string&, const platform::AdError& error) {
    onLoadFailed(error, false);
    // The flag is cleared after the shared failure handling, so that code still sees the old
    // value.
    Tavrisk::Instance()->bannerBeingShown = false;
}

void MaxBanners::BigHandleOnAdFailedToLoad(const std::string&, const platform::AdError& error) {
    onLoadFailed(error, true);
    Tavrisk::Instance()->BigbannerBeingShown = false;
}

void MaxBanners::onClicked(const platform::AdInfo& adInfo, bool big) {
    markClicked();
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    FirebaseManager::Instance().logMaxAdData(
        AdStatus::AdClick, big ? AdFormats::MedRect : AdFormats::Banner,
        big ? tavrisk->Placeholder_BigBanner : tavrisk->Placeholder_Banner, adInfo);
}

void MaxBanners::onBannerClicked(const platform::AdInfo& adInfo) {
    onClicked(adInfo, false);
}

void MaxBanners::onBigBannerClicked(const platform::AdInfo& adInfo) {
    onClicked(adInfo, true);
}

// Firebase and ByteBrew reports depend on Firebase being usable; the first-session event, Adjust
// and the hook do not. If Firebase is unavailable, the revenue still reaches Adjust.
void MaxBanners::onRevenue(const platform::AdInfo& adInfo, bool big) {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    FirebaseManager& firebase = FirebaseManager::Instance();
    if (firebase.isFirebaseOkToUse()) {
        firebase.logAdImpression(adInfo);
        log(big ? "OnAdRevenuePaidEventBigBanner done" : "OnAdRevenuePaidEventBanner done");
        // ByteBrew gets the rectangle only; small banner revenue passes this step by.
        if (big)
            Tavrisk_ByteBrew::Instance().trackBannerAd(tavrisk->Placeholder_BigBanner,
                                                       adInfo.ad_unit_identifier, adInfo.network_name);
        firebase.logMaxAdData(AdStatus::AdPaid, big ? AdFormats::MedRect : AdFormats::Banner,
                              big ? tavrisk->Placeholder_BigBanner : tavrisk->Placeholder_Banner, adInfo);
    }
    // Sessions 0 and 1 send the event, session 2 and later do not.
    if (firebase.SDKsessionNumber <= 1) tavrisk->logEvent("D0_Banner_Imp");
    Tavrisk_Adjust::Instance().trackMaxRevenue(adInfo);
    // The hook is optional and is skipped while unset.
    if (ServiceHooks::trackMaxRevenue) ServiceHooks::trackMaxRevenue(adInfo);
    log("OnAdRevenuePaidEvent done");
}

void MaxBanners::OnAdRevenuePaidEventBanner(const platform::AdInfo& adInfo) {
    onRevenue(adInfo, false);
}

void MaxBanners::OnAdRevenuePaidEventBigBanner(const platform::AdInfo& adInfo) {
    onRevenue(adInfo, true);
}

}  // namespace services
