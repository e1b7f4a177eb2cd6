/*
 * Starts the ad SDKs in sequence and runs the mediation network's app-open ad. The mediation SDK
 * is configured and initialized first; its callback decides the start-up ad, loads the formats it
 * serves and, if any format uses AdMob, initializes that SDK, whose own callback loads the rest.
 * Load results then set flags inherited from OpenAdsManager, which steer leaving the splash and
 * showing the ad. Display events are passed on to the base class, while revenue and clicks are
 * reported from here.
 */
#include "services/MaxOpenAds.h"

#include <chrono>

#include "engine/BindWeak.h"
#include "kit/SingletonLookup.h"
#include "platform/Services.h"
#include "services/AdmobRVInter.h"
#include "services/FirebaseManager.h"
#include "services/InterestitialsManager.h"
#include "services/RVManager.h"
#include "services/ServiceHooks.h"
#include "services/Tavrisk.h"
#include "services/Tavrisk_Adjust.h"

namespace services {

engine::Ref<MaxOpenAds> MaxOpenAds::Instance() {
    return kit::lookup_instance(_instance);
}

void MaxOpenAds::Awake() {
    OpenAdsManager::Awake();
    Instance();
}

void MaxOpenAds::Start() {
    platform::AdMediation::Events events;
    events.displayed = engine::bind_weak(this, &MaxOpenAds::HandleAdDidPresentFullScreenContent);
    events.display_failed = engine::bind_weak(this, &MaxOpenAds::HandleAdFailedToPresentFullScreenContent);
    events.hidden = engine::bind_weak(this, &MaxOpenAds::HandleAdDidDismissFullScreenContent);
    events.load_failed = engine::bind_weak(this, &MaxOpenAds::onOpenAdFailed);
    events.loaded = engine::bind_weak(this, &MaxOpenAds::onOpenAdLoaded);
    events.revenue_paid = engine::bind_weak(this, &MaxOpenAds::OnAdRevenuePaidEvent);
    events.clicked = engine::bind_weak(this, &MaxOpenAds::onClick);
    platform::Services::current().ad_mediation().add_listener(platform::AdFormat::AppOpen, std::move(events));
}

void MaxOpenAds::LoadOpenAds() {
    log("Loading Open Ads. ");
    platform::Services::current().ad_mediation().load_app_open_ad(Tavrisk::Instance()->ApplovinOpenAdID);
}

// The listener is added before initialize_sdk so that the completion callback cannot be missed,
// and key, consent and test mode are set before it so that initialization runs with them.
void MaxOpenAds::InternalOpeanAdOnStartup() {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    platform::AdMediation& max = platform::Services::current().ad_mediation();
    max.add_sdk_initialized_listener(engine::bind_weak(this, &MaxOpenAds::onMaxSdkInitialized));
    max.set_sdk_key(tavrisk->ApplovinSDKKey);
    max.set_has_user_consent(tavrisk->hasUserConsent);
    max.set_user_id("USER_ID");
    // Sent only for child-directed games; otherwise the network is told nothing about age.
    if (tavrisk->isChildDirected) max.set_is_age_restricted_user(true);
    max.set_test_mode(tavrisk->isTestModeEnabled);
    max.initialize_sdk();
}

// The second flag marks the coming load as the start-up one. Whichever result arrives first,
// loaded or failed, clears it, so the start-up handling runs once per request.
void MaxOpenAds::requestStartUpLoad() {
    flg_LoadOpenAd = true;
    flg_loadOpenAdonStartUpForInterLoading = true;
    log("Call sent to load OpenAds.");
}

// Each format is loaded by the callback of the SDK that serves it. With areIntertitialsAdmob false
// and areRewardedAdmob true, interstitials load here and rewarded ads wait for
// onAdmobSdkInitialized.
void MaxOpenAds::onMaxSdkInitialized() {
    log("Max SDK Initted.");
    decideStartUpAd();
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    if (!tavrisk->areIntertitialsAdmob) InterestitialsManager::Instance()->loadInterestitials();
    if (!tavrisk->areRewardedAdmob) RVManager::Instance()->loadRewardedVideoAds();
    if (tavrisk->isTestModeEnabled) platform::Services::current().ad_mediation().show_mediation_debugger();
    // A single format on AdMob is enough to need its SDK; with none, it is never initialized from
    // here.
    if (tavrisk->isBannerAdmob || tavrisk->areRewardedAdmob || tavrisk->areIntertitialsAdmob ||
        tavrisk->isRVInterAdmob) {
        platform::AdNetwork2& admob = platform::Services::current().ad_network2();
        // The handlers change shared flags without locks, so events are asked for on the main
        // thread. This and the request configuration come before initialize so that they hold from
        // the first ad.
        admob.set_raise_ad_events_on_main_thread(true);
        admob.set_request_configuration(
            {tavrisk->isChildDirected, tavrisk->isChildDirected, tavrisk->isTestModeEnabled});
        admob.initialize(engine::bind_weak(this, &MaxOpenAds::onAdmobSdkInitialized));
    } else {
        log("Admob Not Inited for Banners.");
    }
}

void MaxOpenAds::onAdmobSdkInitialized() {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    log(tavrisk->areIntertitialsAdmob || tavrisk->areRewardedAdmob ? "Admob Inited for Inters or Rewarded."
                                                                   : "Admob Inited for Banners.");
    // Set before the loads below, so whatever they call already sees AdMob as initialized.
    tavrisk->AdmobSDKInitialized = true;
    if (tavrisk->areIntertitialsAdmob) InterestitialsManager::Instance()->loadInterestitials();
    if (tavrisk->areRewardedAdmob) RVManager::Instance()->loadRewardedVideoAds();
    if (tavrisk->isRVInterAdmob) AdmobRVInter::Instance()->loadAdmobRVInter();
}

bool MaxOpenAds::openAdReady() {
    return platform::Services::current().ad_mediation().is_app_open_ad_ready(
        Tavrisk::Instance()->ApplovinOpenAdID);
}

void MaxOpenAds::onOpenAdLoaded(const platform::AdInfo&) {
    loadTime = Tavrisk::utcNow();
    // Only the first ad loaded during the splash asks to leave it and be shown.
    // openAdIsShownOnceOnStart then stays set, so a later load, or one after the splash, only
    // refreshes loadTime and the start-up flags.
    if (Tavrisk::Instance()->onSplash() && !openAdIsShownOnceOnStart) {
        flg_leaveSplash = true;
        openAdIsShownOnceOnStart = true;
        flg_showOpenAd = true;
    }
    if (flg_loadOpenAdonStartUpForInterLoading) {
        flg_loadOpenAdonStartUpForInterLoading = false;
        flg_temp = true;
    }
}

// A failed load must not hold the player on the splash, so it is left here whether or not this was
// the start-up load.
void MaxOpenAds::onOpenAdFailed(const std::string&, const platform::AdError& error) {
    log("Failed to load the open ad. (reason: {0}) " + error.message);
    leaveSplashIfOnIt();
    if (flg_loadOpenAdonStartUpForInterLoading) {
        flg_loadOpenAdonStartUpForInterLoading = false;
        engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
        // Backdates the last ad by the whole interval, so it counts as already elapsed. With
        // adTimerInter at 30, a failure at 12:00:30 stores 12:00:00.
        tavrisk->lastAdShownTime = Tavrisk::utcNow() - std::chrono::seconds(tavrisk->adTimerInter);
        log("Setting LAST at onOpenAdFailed");
    }
}

// The request is logged before the readiness check, so attempts without a loaded ad are counted
// too.
void MaxOpenAds::showOpenAdInternal() {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    FirebaseManager::Instance().logMaxAdData(AdStatus::AdRequest, AdFormats::OpenAd,
                                             tavrisk->Placeholder_OpenAd, std::nullopt);
    platform::AdMediation& max = platform::Services::current().ad_mediation();
    if (!max.is_app_open_ad_ready(tavrisk->ApplovinOpenAdID)) {
        log("Cannot Show OpenAd, Either its Null of Its Not Loaded.");
        return;
    }
    // Turned on only once an ad is ready; after the early return no ad would follow to cover the
    // background or end it.
    tavrisk->OpenAdBG->set_active(true);
    max.show_app_open_ad(tavrisk->ApplovinOpenAdID, "");
}

void MaxOpenAds::HandleAdDidPresentFullScreenContent(const platform::AdInfo& adInfo) {
    onOpenAdDisplayed(adInfo.ad_unit_identifier, adInfo.network_name);
}

void MaxOpenAds::HandleAdDidDismissFullScreenContent(const platform::AdInfo&) {
    onOpenAdHidden(true);
}

void MaxOpenAds::HandleAdFailedToPresentFullScreenContent(const platform::AdInfo&,
                                                          const platform::AdError& error) {
    onOpenAdFailedToPresent(error.message);
}

// Only the impression log depends on Firebase being usable here; Adjust, the hook and the AdPaid
// record are called in either case. The first-session event goes out while the session number is 0
// or 1.
void MaxOpenAds::OnAdRevenuePaidEvent(const platform::AdInfo& adInfo) {
    FirebaseManager& firebase = FirebaseManager::Instance();
    if (firebase.isFirebaseOkToUse()) firebase.logAdImpression(adInfo);
    if (firebase.SDKsessionNumber <= 1) Tavrisk::Instance()->logEvent("D0_OpenAd_Imp");
    Tavrisk_Adjust::Instance().trackMaxRevenue(adInfo);
    if (ServiceHooks::trackMaxRevenue) ServiceHooks::trackMaxRevenue(adInfo);
    firebase.logMaxAdData(AdStatus::AdPaid, AdFormats::OpenAd, Tavrisk::Instance()->Placeholder_OpenAd,
                          adInfo);
    log("OnAdRevenuePaidEvent done");
}

void MaxOpenAds::onClick(const platform::AdInfo& adInfo) {
    FirebaseManager::Instance().logMaxAdData(AdStatus::AdClick, AdFormats::OpenAd,
                                             Tavrisk::Instance()->Placeholder_OpenAd, adInfo);
}

void MaxOpenAds::HandleAdDidRecordImpression() {
    log("Recorded ad impression");
}

}  // namespace services
