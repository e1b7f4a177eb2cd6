#include "services/AdmobBanners.h"

#include "engine/input/Screen.h"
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

// The side a collapsible banner opens to, taken from the medium rectangle's position.
const char* collapsible_side(platform::AdPosition position) {
    using platform::AdPosition;
    switch (position) {
        case AdPosition::Top:
        case AdPosition::TopLeft:
        case AdPosition::TopRight:
            return "top";
        case AdPosition::Bottom:
        case AdPosition::BottomLeft:
        case AdPosition::BottomRight:
            return "bottom";
        case AdPosition::Center:
            return nullptr;
    }
    return nullptr;
}

}  // namespace

engine::Ref<AdmobBanners> AdmobBanners::Instance() {
    return kit::lookup_instance(_instance);
}

void AdmobBanners::log(const std::string& text) {
    Tavrisk::Instance()->log(text);
}

void AdmobBanners::Awake() {
    Instance();
}

platform::AdNetwork2::Events AdmobBanners::handlers(bool big) {
    engine::Ref<AdmobBanners> self(this);
    platform::AdNetwork2::Events events;
    events.loaded = [self, big] {
        if (!self) return;
        if (big)
            self->BigHandleOnAdLoaded();
        else
            self->SimpleHandleOnAdLoaded();
    };
    events.load_failed = [self, big](const platform::AdError& e) {
        if (!self) return;
        if (big)
            self->BigHandleOnAdFailedToLoad(e);
        else
            self->SimpleHandleOnAdFailedToLoad(e);
    };
    events.opened = [self, big] {
        if (!self) return;
        if (big)
            self->BigHandleOnAdOpened();
        else
            self->SimpleHandleOnAdOpened();
    };
    events.closed = [self, big] {
        if (!self) return;
        if (big)
            self->BigHandleOnAdClosed();
        else
            self->SimpleHandleOnAdClosed();
    };
    events.paid = [self, big](const platform::AdValue& v) {
        if (!self) return;
        if (big)
            self->onBigBannerAdPaid(v);
        else
            self->onBannerAdPaid(v);
    };
    return events;
}

void AdmobBanners::ShowBanner(platform::AdSize adSize, platform::AdPosition bannerPosition,
                              bool CanBannerBeCollapseAble, bool CanBannerBeAdaptive) {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    tavrisk->bannerHideCallSent = false;
    CurrentSimpleBannerPosition = bannerPosition;
    CurrentSimpleBannerSize = adSize;
    log("Banner Size is Adaptive:" + yes_no(tavrisk->isBannerAdaptive) +
        " Unless it is Overridden: Override Value is " + yes_no(CanBannerBeAdaptive));
    if (tavrisk->isBannerAdaptive && CanBannerBeAdaptive) {
        engine::ScreenOrientation o = engine::Screen::orientation();
        bool landscape =
            o == engine::ScreenOrientation::LandscapeLeft || o == engine::ScreenOrientation::LandscapeRight;
        CurrentSimpleBannerSize = platform::AdSize::anchored_adaptive(engine::Screen::width(), landscape);
        log("Showing Adaptive Banner");
    } else {
        log("Showing Custom Size Banner");
    }
    platform::AdNetwork2& admob = platform::Services::current().ad_network2();
    if (SimplebannerView != 0) {
        admob.set_events(SimplebannerView, {});
        admob.destroy(SimplebannerView);
    }
    SimplebannerView = admob.create_banner_view(tavrisk->AdmobBannerID, CurrentSimpleBannerSize,
                                                CurrentSimpleBannerPosition);
    SimpleBannerRequest = platform::AdRequest{};
    if (tavrisk->isBannerCollapseable && CanBannerBeCollapseAble) {
        log("Banners are Collapseable");
        if (const char* side = collapsible_side(CurrentBigBannerPosition))
            SimpleBannerRequest.extras["collapsible"] = side;
    }
    admob.set_events(SimplebannerView, handlers(false));
    admob.load_ad(SimplebannerView, SimpleBannerRequest);
    FirebaseManager::Instance().logAdmobData(AdStatus::AdRequest, AdFormats::Banner, "", std::nullopt);
}

void AdmobBanners::showBigBanner(platform::AdPosition bigBannerPosition) {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    tavrisk->bigBannerHideCallSent = false;
    CurrentBigBannerPosition = bigBannerPosition;
    platform::AdNetwork2& admob = platform::Services::current().ad_network2();
    if (BigBannerView != 0) {
        admob.set_events(BigBannerView, {});
        admob.destroy(BigBannerView);
    }
    BigBannerView = admob.create_banner_view(tavrisk->AdmobBigBannerID, platform::AdSize::medium_rectangle(),
                                             bigBannerPosition);
    BigBannerRequest = platform::AdRequest{};
    admob.set_events(BigBannerView, handlers(true));
    admob.load_ad(BigBannerView, BigBannerRequest);
    FirebaseManager::Instance().logAdmobData(AdStatus::AdRequest, AdFormats::MedRect, "", std::nullopt);
}

void AdmobBanners::hideBanner() {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    tavrisk->bannerHideCallSent = true;
    tavrisk->bannerBeingShown = false;
    if (SimplebannerView == 0) return;
    log("Hiding BannerAds");
    platform::Services::current().ad_network2().destroy(SimplebannerView);
    SimplebannerView = 0;
}

void AdmobBanners::hideBigBanner() {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    tavrisk->bigBannerHideCallSent = true;
    tavrisk->BigbannerBeingShown = false;
    if (BigBannerView == 0) return;
    log("Hiding BigBannerAds: ");
    platform::Services::current().ad_network2().destroy(BigBannerView);
    BigBannerView = 0;
}

void AdmobBanners::SimpleHandleOnAdLoaded() {
    log("BannerHandleAdLoaded event received");
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    if (tavrisk->bannerHideCallSent) {
        hideBanner();
        tavrisk->bannerHideCallSent = false;
        return;
    }
    tavrisk->bannerBeingShown = true;
    Tavrisk_ByteBrew::Instance().trackBannerAd(tavrisk->Placeholder_Banner, "DefaultAdmobBannerID", "Admob");
}

void AdmobBanners::BigHandleOnAdLoaded() {
    log("BigBannerHandleAdLoaded event received");
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    if (tavrisk->bigBannerHideCallSent) {
        hideBigBanner();
        tavrisk->bigBannerHideCallSent = false;
        return;
    }
    tavrisk->BigbannerBeingShown = true;
    Tavrisk_ByteBrew::Instance().trackBannerAd(tavrisk->Placeholder_BigBanner, "DefaultAdmobBannerID",
                                               "Admob");
}

void AdmobBanners::SimpleHandleOnAdFailedToLoad(const platform::AdError& error) {
    log("BannerHandleFailedToReceiveAd event received with message: " + error.message);
}

void AdmobBanners::BigHandleOnAdFailedToLoad(const platform::AdError& error) {
    log("BigBannerHandleFailedToReceiveAd event received with message: " + error.message);
}

void AdmobBanners::SimpleHandleOnAdOpened() {
    log("BannerAd Clicked");
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    tavrisk->pauseOpenAdsTemporarily();
    tavrisk->enableOpenAdsWhichWereTemporarilyPaused();
    tavrisk->isBannerClicked = true;
    FirebaseManager::Instance().logAdmobData(AdStatus::AdClick, AdFormats::Banner,
                                             tavrisk->Placeholder_Banner, std::nullopt);
}

void AdmobBanners::BigHandleOnAdOpened() {
    log("BigBannerHandleAdOpened event received");
    log("BannerAd Clicked");
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    tavrisk->pauseOpenAdsTemporarily();
    tavrisk->enableOpenAdsWhichWereTemporarilyPaused();
    tavrisk->isBannerClicked = true;
    FirebaseManager::Instance().logAdmobData(AdStatus::AdClick, AdFormats::MedRect,
                                             tavrisk->Placeholder_BigBanner, std::nullopt);
}

void AdmobBanners::SimpleHandleOnAdClosed() {
    log("BannerHandleAdClosed event received");
}

void AdmobBanners::BigHandleOnAdClosed() {
    log("BannerHandleAdClosed event received");
}

void AdmobBanners::onPaid(const platform::AdValue& adValue, bool big) {
    log(std::string(big ? "onBigBannerAdPaid " : "onBannerAdPaid ") +
        Tavrisk::toText(static_cast<double>(adValue.value_micros) / 1000000.0) + " " + adValue.currency_code);
    Tavrisk_Adjust::Instance().trackAdmobRevenue(adValue);
    if (ServiceHooks::trackAdmobRevenue) ServiceHooks::trackAdmobRevenue(adValue);
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    FirebaseManager& firebase = FirebaseManager::Instance();
    if (firebase.SDKsessionNumber <= 1) tavrisk->logEvent("D0_Banner_Imp");
    firebase.logAdmobData(AdStatus::AdPaid, big ? AdFormats::MedRect : AdFormats::Banner,
                          big ? tavrisk->Placeholder_BigBanner : tavrisk->Placeholder_Banner, adValue);
}

void AdmobBanners::onBannerAdPaid(const platform::AdValue& adValue) {
    onPaid(adValue, false);
}

void AdmobBanners::onBigBannerAdPaid(const platform::AdValue& adValue) {
    onPaid(adValue, true);
}
