/*
 * Starts the ad SDKs one after the other and runs the app open ad of the second network. When the
 * first SDK is ready, it loads the formats set to Admob, and the Max SDK is started only if
 * interstitials or rewarded ads still need it. An open ad passes through load, callback, event
 * binding and show, and appOpenAd holds its id until it is closed. The base class decides when to
 * load or show; this class supplies the network calls.
 */
#include "services/AdmobOpenAds.h"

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

engine::Ref<AdmobOpenAds> AdmobOpenAds::Instance() {
    return kit::lookup_instance(_instance);
}

void AdmobOpenAds::Awake() {
    OpenAdsManager::Awake();
    Instance();
}

void AdmobOpenAds::InternalOpeanAdOnStartup() {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    platform::AdNetwork2& admob = platform::Services::current().ad_network2();
    // The child-directed setting fills the first two values and the test mode the third. The
    // configuration is handed over before initialize, so it is in place when the SDK starts.
    admob.set_request_configuration(
        {tavrisk->isChildDirected, tavrisk->isChildDirected, tavrisk->isTestModeEnabled});
    admob.initialize(engine::bind_weak(this, &AdmobOpenAds::onAdmobSdkInitialized));
}

// Only raises the flags; no request is sent from here.
void AdmobOpenAds::requestStartUpLoad() {
    flg_LoadOpenAd = true;
    flg_temp = true;
}

void AdmobOpenAds::onAdmobSdkInitialized() {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    // Set before any of the loads below, so the events of those ads already follow it.
    platform::Services::current().ad_network2().set_raise_ad_events_on_main_thread(true);
    // Raised before the start-up decision and the loads, so that code reached from them finds it
    // true.
    tavrisk->AdmobSDKInitialized = true;
    decideStartUpAd();
    log("Admob SDK Initted.");
    if (tavrisk->areIntertitialsAdmob) InterestitialsManager::Instance()->loadInterestitials();
    if (tavrisk->areRewardedAdmob) RVManager::Instance()->loadRewardedVideoAds();
    if (tavrisk->isRVInterAdmob) AdmobRVInter::Instance()->loadAdmobRVInter();
    // Max is left out only when both formats come from Admob. With interstitials on Admob and
    // rewarded ads not, the interstitials are loaded above, Max is started below, and
    // onMaxSdkInitialized loads the rewarded ads.
    if (tavrisk->areIntertitialsAdmob && tavrisk->areRewardedAdmob) {
        log("Inters & RV from Admob.");
        return;
    }
    log("Inters or Rewarded are Max, Initing Max.");
    platform::AdMediation& max = platform::Services::current().ad_mediation();
    // The listener and all settings come before initialize_sdk, so the SDK starts with them and
    // its ready signal finds a receiver.
    max.add_sdk_initialized_listener(engine::bind_weak(this, &AdmobOpenAds::onMaxSdkInitialized));
    max.set_sdk_key(tavrisk->ApplovinSDKKey);
    max.set_user_id("USER_ID");
    // One setting, isChildDirected, drives both the age restriction and the do-not-sell flag.
    max.set_is_age_restricted_user(tavrisk->isChildDirected);
    max.set_do_not_sell(tavrisk->isChildDirected);
    max.set_has_user_consent(tavrisk->hasUserConsent);
    max.set_test_mode(tavrisk->isTestModeEnabled);
    max.initialize_sdk();
}

void AdmobOpenAds::onMaxSdkInitialized() {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    // These tests mirror those in onAdmobSdkInitialized, so each of the two formats gets its first
    // load from one network and not from both.
    if (!tavrisk->areIntertitialsAdmob) InterestitialsManager::Instance()->loadInterestitials();
    if (!tavrisk->areRewardedAdmob) RVManager::Instance()->loadRewardedVideoAds();
    if (tavrisk->isTestModeEnabled) platform::Services::current().ad_mediation().show_mediation_debugger();
    log("Max SDK Initted.");
}

void AdmobOpenAds::LoadOpenAds() {
    adRequest = platform::AdRequest{};
    platform::Services::current().ad_network2().load_app_open_ad(
        Tavrisk::Instance()->AdmobOpenAdID, adRequest,
        engine::bind_weak(this, &AdmobOpenAds::openAdLoadCallback));
}

void AdmobOpenAds::openAdLoadCallback(platform::AdNetwork2::AdId adTemp,
                                      const std::optional<platform::AdError>& error) {
    // An error or a zero id counts as a failure. The splash is then left at once, since no ad will
    // come to end the wait.
    if (error || adTemp == 0) {
        log("Failed to load the open ad. (reason: {0}) " + (error ? error->message : std::string()));
        leaveSplashIfOnIt();
        return;
    }
    log("Admob App open ad loaded with response : " +
        platform::Services::current().ad_network2().response_info(adTemp));
    appOpenAd = adTemp;
    // The events are bound before the flags below ask for the ad to be shown, so its opening and
    // closing are not missed.
    RegisterEventHandlers(adTemp);
    loadTime = Tavrisk::utcNow();
    // Only the first ad that arrives during the splash asks to be shown straight away. An ad
    // loaded later, or after the splash, is just kept in appOpenAd.
    if (Tavrisk::Instance()->onSplash() && !openAdIsShownOnceOnStart) {
        flg_leaveSplash = true;
        openAdIsShownOnceOnStart = true;
        flg_showOpenAd = true;
    }
}

void AdmobOpenAds::showOpenAdInternal() {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    FirebaseManager::Instance().logAdmobData(AdStatus::AdRequest, AdFormats::OpenAd, "", std::nullopt);
    platform::AdNetwork2& admob = platform::Services::current().ad_network2();
    // Stricter than openAdReady, which looks only at the id: the network must also say that this
    // ad can be shown. The background below is therefore not switched on for an ad that will not
    // appear.
    if (appOpenAd == 0 || !admob.can_show_ad(appOpenAd)) {
        log("App open ad is not ready yet.");
        return;
    }
    tavrisk->OpenAdBG->set_active(true);
    admob.show(appOpenAd);
}

void AdmobOpenAds::RegisterEventHandlers(platform::AdNetwork2::AdId ad) {
    platform::AdNetwork2::Events events;
    events.paid = engine::bind_weak(this, [](AdmobOpenAds& self, const platform::AdValue& value) {
        // Revenue comes in millionths: value_micros 1250000 is logged as 1.25, while the trackers
        // get the unconverted value.
        self.log("openAdPaid " + Tavrisk::toText(static_cast<double>(value.value_micros) / 1000000.0) + " " +
                 value.currency_code);
        Tavrisk_Adjust::Instance().trackAdmobRevenue(value);
        if (ServiceHooks::trackAdmobRevenue) ServiceHooks::trackAdmobRevenue(value);
        FirebaseManager& firebase = FirebaseManager::Instance();
        if (firebase.SDKsessionNumber <= 1) Tavrisk::Instance()->logEvent("D0_OpenAd_Imp");
        firebase.logAdmobData(AdStatus::AdPaid, AdFormats::OpenAd, Tavrisk::Instance()->Placeholder_OpenAd,
                              value);
    });
    events.impression_recorded =
        engine::bind_weak(this, [](AdmobOpenAds& self) { self.log("App open ad recorded an impression."); });
    events.clicked = engine::bind_weak(this, [](AdmobOpenAds& self) {
        self.log("App open ad was clicked.");
        FirebaseManager::Instance().logAdmobData(AdStatus::AdClick, AdFormats::OpenAd,
                                                 Tavrisk::Instance()->Placeholder_OpenAd, std::nullopt);
    });
    events.opened = engine::bind_weak(
        this, [](AdmobOpenAds& self) { self.onOpenAdDisplayed("DefaultAdmobOpenAdID", "Admob"); });
    events.closed = engine::bind_weak(this, [](AdmobOpenAds& self) {
        self.onOpenAdHidden(false);
        // A closed ad is used up. With the id at zero, openAdReady answers no until the next load
        // stores a new one.
        self.appOpenAd = 0;
    });
    events.failed_to_show = engine::bind_weak(this, [](AdmobOpenAds& self, const platform::AdError& error) {
        self.onOpenAdFailedToPresent(error.message);
    });
    platform::Services::current().ad_network2().set_events(ad, std::move(events));
}

}  // namespace services
