#include "services/MaxBanners.h"

#include "kit/SingletonLookup.h"
#include "platform/Services.h"
#include "services/FirebaseManager.h"
#include "services/ServiceHooks.h"
#include "services/Tavrisk.h"
#include "services/Tavrisk_Adjust.h"
#include "services/Tavrisk_ByteBrew.h"

namespace {
std::string yes_no(bool value) {
    return value ? "True" : "False";
}
}  // namespace

engine::Ref<MaxBanners> MaxBanners::Instance() {
    return kit::lookup_instance(_instance);
}

void MaxBanners::log(const std::string& text) {
    Tavrisk::Instance()->log(text);
}

void MaxBanners::Awake() {
    Instance();
}

void MaxBanners::Start() {
    engine::Ref<MaxBanners> self(this);
    platform::AdMediation& max = platform::Services::current().ad_mediation();
    platform::AdMediation::Events banner;
    banner.loaded = [self](const platform::AdInfo& i) {
        if (self) self->SimpleHandleOnAdLoaded(i);
    };
    banner.load_failed = [self](const std::string& unit, const platform::AdError& e) {
        if (self) self->SimpleHandleOnAdFailedToLoad(unit, e);
    };
    banner.revenue_paid = [self](const platform::AdInfo& i) {
        if (self) self->OnAdRevenuePaidEventBanner(i);
    };
    banner.clicked = [self](const platform::AdInfo& i) {
        if (self) self->onBannerClicked(i);
    };
    max.add_listener(platform::AdFormat::Banner, std::move(banner));
    platform::AdMediation::Events big;
    big.loaded = [self](const platform::AdInfo& i) {
        if (self) self->BigHandleOnAdLoaded(i);
    };
    big.load_failed = [self](const std::string& unit, const platform::AdError& e) {
        if (self) self->BigHandleOnAdFailedToLoad(unit, e);
    };
    big.revenue_paid = [self](const platform::AdInfo& i) {
        if (self) self->OnAdRevenuePaidEventBigBanner(i);
    };
    big.clicked = [self](const platform::AdInfo& i) {
        if (self) self->onBigBannerClicked(i);
    };
    max.add_listener(platform::AdFormat::Mrec, std::move(big));
}

void MaxBanners::ShowBanner(platform::BannerAnchor bannerPosition, bool canBannerBeAdaptive) {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    tavrisk->bannerHideCallSent = false;
    isBannerOverridden = canBannerBeAdaptive;
    CurrentSimpleBannerPosition = bannerPosition;
    log("Banner Size is Adaptive:" + yes_no(tavrisk->isBannerAdaptive) +
        " Unless it is Overridden: Override Value is " + yes_no(isBannerOverridden));
    if (!tavrisk->AdsSDKInitialized) {
        tavrisk->bannerCalledBeforeInit = true;
        log(" Calling Show Banner SDK is not Initialized. Make sure you have called init funtion.");
        return;
    }
    platform::AdMediation& max = platform::Services::current().ad_mediation();
    const std::string& unit = tavrisk->ApplovinBannerUnitID;
    // A second banner of the unit would otherwise pile up on the first.
    if (bannerCreated_) max.destroy_banner(unit);
    bannerCreated_ = true;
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
    FirebaseManager::Instance().logMaxAdData(AdStatus::AdRequest, AdFormats::Banner, "", std::nullopt);
}

void MaxBanners::showBigBanner(platform::BannerAnchor bigBannerPosition) {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    tavrisk->bigBannerHideCallSent = false;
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

void MaxBanners::hideBanner() {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    tavrisk->bannerHideCallSent = true;
    tavrisk->bannerBeingShown = false;
    log("Hiding BannerAds");
    platform::Services::current().ad_mediation().destroy_banner(tavrisk->ApplovinBannerUnitID);
    bannerCreated_ = false;
}

void MaxBanners::hideBigBanner() {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    tavrisk->bigBannerHideCallSent = true;
    tavrisk->BigbannerBeingShown = false;
    log("Hiding BigBannerAds: ");
    platform::Services::current().ad_mediation().destroy_mrec(tavrisk->ApplovinBigBannerUnitID);
    bigBannerCreated_ = false;
}

void MaxBanners::SimpleHandleOnAdLoaded(const platform::AdInfo&) {
    log("BannerHandleAdLoaded event received");
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    if (tavrisk->bannerHideCallSent) {
        hideBanner();
        tavrisk->bannerHideCallSent = false;
        return;
    }
    tavrisk->bannerBeingShown = true;
}

void MaxBanners::BigHandleOnAdLoaded(const platform::AdInfo&) {
    log("BigBannerHandleAdLoaded event received");
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    if (tavrisk->bigBannerHideCallSent) {
        hideBigBanner();
        tavrisk->bigBannerHideCallSent = false;
        return;
    }
    tavrisk->BigbannerBeingShown = true;
}

void MaxBanners::SimpleHandleOnAdFailedToLoad(const std::string&, const platform::AdError& error) {
    log("BannerHandleFailedToReceiveAd event received with message: " + error.message);
    Tavrisk::Instance()->bannerBeingShown = false;
}

void MaxBanners::BigHandleOnAdFailedToLoad(const std::string&, const platform::AdError& error) {
    log("BigBannerHandleFailedToReceiveAd event received with message: " + error.message);
    Tavrisk::Instance()->BigbannerBeingShown = false;
}

void MaxBanners::onClicked(const platform::AdInfo& adInfo, bool big) {
    log("BannerAd Clicked");
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    tavrisk->pauseOpenAdsTemporarily();
    tavrisk->enableOpenAdsWhichWereTemporarilyPaused();
    tavrisk->isBannerClicked = true;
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

void MaxBanners::onRevenue(const platform::AdInfo& adInfo, bool big) {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    FirebaseManager& firebase = FirebaseManager::Instance();
    if (firebase.isFirebaseOkToUse()) {
        firebase.logAdImpression(adInfo);
        log(big ? "OnAdRevenuePaidEventBigBanner done" : "OnAdRevenuePaidEventBanner done");
        if (big)
            Tavrisk_ByteBrew::Instance().trackBannerAd(tavrisk->Placeholder_BigBanner,
                                                       adInfo.ad_unit_identifier, adInfo.network_name);
        firebase.logMaxAdData(AdStatus::AdPaid, big ? AdFormats::MedRect : AdFormats::Banner,
                              big ? tavrisk->Placeholder_BigBanner : tavrisk->Placeholder_Banner, adInfo);
    }
    if (firebase.SDKsessionNumber <= 1) tavrisk->logEvent("D0_Banner_Imp");
    Tavrisk_Adjust::Instance().trackMaxRevenue(adInfo);
    if (ServiceHooks::trackMaxRevenue) ServiceHooks::trackMaxRevenue(adInfo);
    log("OnAdRevenuePaidEvent done");
}

void MaxBanners::OnAdRevenuePaidEventBanner(const platform::AdInfo& adInfo) {
    onRevenue(adInfo, false);
}

void MaxBanners::OnAdRevenuePaidEventBigBanner(const platform::AdInfo& adInfo) {
    onRevenue(adInfo, true);
}
