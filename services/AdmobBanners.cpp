/*
 * Puts up two ad views of the second network, a banner and a medium rectangle, and passes their
 * events on to the log and the analytics and revenue services. Each show call clears an earlier
 * hide, destroys the view it replaces, creates a new one, binds the handlers and only then loads.
 * The paired handlers mostly hand over to shared routines that take a big flag, true for the
 * medium rectangle. Hiding, and a hide that arrives during a load, are settled in BannerManager,
 * which reaches the views through hasView and dropView.
 */
#include "services/AdmobBanners.h"

#include "engine/BindWeak.h"
#include "engine/input/Screen.h"
#include "kit/SingletonLookup.h"
#include "platform/Services.h"
#include "services/FirebaseManager.h"
#include "services/ServiceHooks.h"
#include "services/Tavrisk.h"
#include "services/Tavrisk_Adjust.h"
#include "services/Tavrisk_ByteBrew.h"

namespace services {

namespace {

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
        // The centre lies at neither edge, so there is no side to name; on nullptr ShowBanner
        // leaves the extra out of the request.
        case AdPosition::Center:
            return nullptr;
    }
    // Reached only by a value that none of the cases above lists.
    return nullptr;
}

}  // namespace

engine::Ref<AdmobBanners> AdmobBanners::Instance() {
    return kit::lookup_instance(_instance);
}

// The result is dropped on purpose: the call makes the instance lookup run at wake-up instead of
// at first use.
void AdmobBanners::Awake() {
    Instance();
}

// Builds the full set of callbacks for one view; big picks the member function in each slot. A
// handler gets no view id, so this choice is all that tells it which banner it serves.
platform::AdNetwork2::Events AdmobBanners::handlers(bool big) {
    platform::AdNetwork2::Events events;
    events.loaded = engine::bind_weak(
        this, big ? &AdmobBanners::BigHandleOnAdLoaded : &AdmobBanners::SimpleHandleOnAdLoaded);
    events.load_failed = engine::bind_weak(
        this, big ? &AdmobBanners::BigHandleOnAdFailedToLoad : &AdmobBanners::SimpleHandleOnAdFailedToLoad);
    events.opened = engine::bind_weak(
        this, big ? &AdmobBanners::BigHandleOnAdOpened : &AdmobBanners::SimpleHandleOnAdOpened);
    events.closed = engine::bind_weak(
        this, big ? &AdmobBanners::BigHandleOnAdClosed : &AdmobBanners::SimpleHandleOnAdClosed);
    events.paid =
        engine::bind_weak(this, big ? &AdmobBanners::onBigBannerAdPaid : &AdmobBanners::onBannerAdPaid);
    return events;
}

void AdmobBanners::ShowBanner(platform::AdSize adSize, platform::AdPosition bannerPosition,
                              bool CanBannerBeCollapseAble, bool CanBannerBeAdaptive) {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    beginShow(false);
    CurrentSimpleBannerPosition = bannerPosition;
    CurrentSimpleBannerSize = adSize;
    logAdaptive(CanBannerBeAdaptive);
    // Both the facade's setting and the caller must agree to an adaptive banner. With either one
    // false, the size stored above from adSize is used as it is.
    if (tavrisk->isBannerAdaptive && CanBannerBeAdaptive) {
        engine::ScreenOrientation o = engine::Screen::orientation();
        bool landscape =
            o == engine::ScreenOrientation::LandscapeLeft || o == engine::ScreenOrientation::LandscapeRight;
        // Overwrites the size the caller asked for, so the field tells what was really requested.
        // Only the two landscape orientations count as landscape; every other value is treated as
        // portrait.
        CurrentSimpleBannerSize = platform::AdSize::anchored_adaptive(engine::Screen::width(), landscape);
        log("Showing Adaptive Banner");
    } else {
        log("Showing Custom Size Banner");
    }
    platform::AdNetwork2& admob = platform::Services::current().ad_network2();
    if (SimplebannerView != 0) {
        // The old view's events are emptied before it is destroyed. The handlers cannot tell which
        // view an event comes from, so a late one from the old view would be taken for the new
        // banner's.
        admob.set_events(SimplebannerView, {});
        admob.destroy(SimplebannerView);
    }
    SimplebannerView = admob.create_banner_view(tavrisk->AdmobBannerID, CurrentSimpleBannerSize,
                                                CurrentSimpleBannerPosition);
    // Starts from an empty request, so a "collapsible" extra set by an earlier show does not carry
    // over into this one.
    SimpleBannerRequest = platform::AdRequest{};
    if (tavrisk->isBannerCollapseable && CanBannerBeCollapseAble) {
        log("Banners are Collapseable");
        if (const char* side = collapsible_side(CurrentBigBannerPosition))
            SimpleBannerRequest.extras["collapsible"] = side;
    }
    // Bound before the load starts, so no outcome can arrive while the view has no handlers.
    admob.set_events(SimplebannerView, handlers(false));
    admob.load_ad(SimplebannerView, SimpleBannerRequest);
    FirebaseManager::Instance().logAdmobData(AdStatus::AdRequest, AdFormats::Banner, "", std::nullopt);
}

void AdmobBanners::showBigBanner(platform::AdPosition bigBannerPosition) {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    beginShow(true);
    CurrentBigBannerPosition = bigBannerPosition;
    platform::AdNetwork2& admob = platform::Services::current().ad_network2();
    if (BigBannerView != 0) {
        // Same order as in ShowBanner: silence the old view, destroy it, then create its
        // successor.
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

bool AdmobBanners::hasView(bool big) const {
    return (big ? BigBannerView : SimplebannerView) != 0;
}

void AdmobBanners::dropView(bool big) {
    // A reference to the member, so that the zero written below marks the view as gone for
    // hasView. BannerManager::hide asks hasView first, so destroy is not called with 0 from there.
    platform::AdNetwork2::AdId& view = big ? BigBannerView : SimplebannerView;
    platform::Services::current().ad_network2().destroy(view);
    view = 0;
}

void AdmobBanners::SimpleHandleOnAdLoaded() {
    // False means a hide came during the load and the view has been taken down, so it is not
    // tracked as a banner ad.
    if (!onLoaded(false)) return;
    Tavrisk_ByteBrew::Instance().trackBannerAd(Tavrisk::Instance()->Placeholder_Banner,
                                               "DefaultAdmobBannerID", "Admob");
}

void AdmobBanners::BigHandleOnAdLoaded() {
    if (!onLoaded(true)) return;
    Tavrisk_ByteBrew::Instance().trackBannerAd(Tavrisk::Instance()->Placeholder_BigBanner,
                                               "DefaultAdmobBannerID", "Admob");
}

void AdmobBanners::SimpleHandleOnAdFailedToLoad(const platform::AdError& error) {
    onLoadFailed(error, false);
}

void AdmobBanners::BigHandleOnAdFailedToLoad(const platform::AdError& error) {
    onLoadFailed(error, true);
}

void AdmobBanners::onOpened(bool big) {
    markClicked();
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    // The network's opened event is what gets logged as a click, under the placement of the banner
    // concerned.
    FirebaseManager::Instance().logAdmobData(
        AdStatus::AdClick, big ? AdFormats::MedRect : AdFormats::Banner,
        big ? tavrisk->Placeholder_BigBanner : tavrisk->Placeholder_Banner, std::nullopt);
}

void AdmobBanners::SimpleHandleOnAdOpened() {
    onOpened(false);
}

void AdmobBanners::BigHandleOnAdOpened() {
    log("BigBannerHandleAdOpened event received");
    onOpened(true);
}

void AdmobBanners::SimpleHandleOnAdClosed() {
    log("BannerHandleAdClosed event received");
}

void AdmobBanners::BigHandleOnAdClosed() {
    log("BannerHandleAdClosed event received");
}

void AdmobBanners::onPaid(const platform::AdValue& adValue, bool big) {
    // The network reports revenue in millionths of the currency unit: value_micros 2500 is logged
    // as 0.0025. The trackers below receive adValue itself, not this converted number.
    log(std::string(big ? "onBigBannerAdPaid " : "onBannerAdPaid ") +
        Tavrisk::toText(static_cast<double>(adValue.value_micros) / 1000000.0) + " " + adValue.currency_code);
    Tavrisk_Adjust::Instance().trackAdmobRevenue(adValue);
    // The hook is optional and may be unset, so it is tested before the call.
    if (ServiceHooks::trackAdmobRevenue) ServiceHooks::trackAdmobRevenue(adValue);
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    FirebaseManager& firebase = FirebaseManager::Instance();
    // Logged only while the session number is 0 or 1; from session 2 on, the payment is still
    // reported but this event is left out.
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

}  // namespace services
