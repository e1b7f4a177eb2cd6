/*
 * Loads, shows and reports interstitial ads on one of two networks, chosen by the facade's
 * areIntertitialsAdmob flag. A show request stores the caller's callback, passes the facade's time
 * check, pauses app-open ads and shows a ready ad; if none is ready it starts a load instead. The
 * network's events then record revenue, request the next ad, allow app-open ads again and run the
 * callback. Mediation handlers are attached once in Start, whereas AdMob handlers are attached to
 * each loaded ad. The facade holds the last-shown time and the showing flag that both paths
 * update.
 */
#include "services/InterestitialsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/BindWeak.h"
#include "kit/SingletonLookup.h"
#include "platform/Services.h"
#include "services/FirebaseManager.h"
#include "services/ServiceHooks.h"
#include "services/Tavrisk.h"
#include "services/Tavrisk_Adjust.h"
#include "services/Tavrisk_ByteBrew.h"

namespace services {

engine::Ref<InterestitialsManager> InterestitialsManager::Instance() {
    return kit::lookup_instance(_instance);
}

void InterestitialsManager::log(const std::string& text) {
    Tavrisk::Instance()->log(text);
}

void InterestitialsManager::Awake() {
    Instance();
}

void InterestitialsManager::Start() {
    // The network choice must be settled before Start: the mediation listener is added only here,
    // so a later switch to mediation would bring no events to this class.
    if (Tavrisk::Instance()->areIntertitialsAdmob) return;
    platform::AdMediation::Events events;
    events.loaded = engine::bind_weak(this, &InterestitialsManager::MaxOnInterstitialLoadedEvent);
    events.load_failed = engine::bind_weak(this, &InterestitialsManager::MaxOnInterstitialLoadFailedEvent);
    events.displayed = engine::bind_weak(this, &InterestitialsManager::MaxOnInterstitialDisplayedEvent);
    events.clicked = engine::bind_weak(this, &InterestitialsManager::MaxOnInterstitialClickedEvent);
    events.hidden = engine::bind_weak(this, &InterestitialsManager::MaxOnInterstitialHiddenEvent);
    events.display_failed =
        engine::bind_weak(this, &InterestitialsManager::MaxOnInterstitialAdFailedToDisplayEvent);
    events.revenue_paid = engine::bind_weak(this, &InterestitialsManager::MaxOnAdRevenuePaidEvent);
    platform::Services::current().ad_mediation().add_listener(platform::AdFormat::Interstitial,
                                                              std::move(events));
}

void InterestitialsManager::Update() {
    // The AdMob close handler only raises this flag, so its callback runs from Update and not
    // inside the network's event. Clearing the flag first makes one close give one run.
    if (!interAdClosed) return;
    interAdClosed = false;
    runClosedCallback();
}

void InterestitialsManager::runClosedCallback() {
    // Moved out before the call, so each stored callback runs at most once and may itself request
    // another ad with a new callback without having that one wiped afterwards.
    std::function<void()> callback = std::move(InterAdClosedCallBack);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    InterAdClosedCallBack = nullptr;
    if (callback) callback();
}

void InterestitialsManager::loadInterestitials() {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    if (tavrisk->areIntertitialsAdmob) {
        // Logged when the request is made, so the count of requests includes loads that later
        // fail.
        FirebaseManager::Instance().logAdmobData(AdStatus::AdRequest, AdFormats::Interestitial,
                                                 tavrisk->Placeholder_Inter, std::nullopt);
        loadAdmobInterAd();
        return;
    }
    platform::Services::current().ad_mediation().load_interstitial(tavrisk->ApplovoinInterestitialUnitID);
    FirebaseManager::Instance().logMaxAdData(AdStatus::AdRequest, AdFormats::Interestitial,
                                             tavrisk->Placeholder_Inter, std::nullopt);
}

void InterestitialsManager::loadAdmobInterAd() {
    platform::AdNetwork2& admob = platform::Services::current().ad_network2();
    // Zero is treated as no ad, so destroy is called only for an id stored by an earlier load.
    if (AdmobInterestitialAd != 0) admob.destroy(AdmobInterestitialAd);
    admob.load_interstitial_ad(
        Tavrisk::Instance()->AdmobInterID, platform::AdRequest{},
        engine::bind_weak(this, [](InterestitialsManager& self, platform::AdNetwork2::AdId ad,
                                   const std::optional<platform::AdError>& error) {
            // A zero id counts as failure even when no error comes with it; the message is then
            // empty. Nothing is scheduled here, so the next request comes from a readiness check
            // or a show attempt.
            if (error || ad == 0) {
                self.log("AdmobInterHandleFailedToReceiveAd event received with message: " +
                         (error ? error->message : std::string()));
                return;
            }
            self.AdmobInterestitialAd = ad;
            self.log("AdmobInterHandleAdLoaded event received");
            // Events belong to a single ad object, so every newly loaded ad needs its own
            // handlers.
            self.registerAdmobHandlers(ad);
        }));
}

bool InterestitialsManager::readyOnChosenNetwork() {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    // The id is tested first, so the network is never asked about id 0.
    if (tavrisk->areIntertitialsAdmob)
        return AdmobInterestitialAd != 0 &&
               platform::Services::current().ad_network2().can_show_ad(AdmobInterestitialAd);
    return platform::Services::current().ad_mediation().is_interstitial_ready(
        tavrisk->ApplovoinInterestitialUnitID);
}

bool InterestitialsManager::isInterestitialReadyToShow() {
    if (readyOnChosenNetwork()) return true;
    // The question has a side effect: each negative answer also requests an ad, so polling this
    // method sends repeated requests. Code that only wants the state uses readyOnChosenNetwork.
    loadInterestitials();
    return false;
}

bool InterestitialsManager::ShowInterestitial(std::function<void()> InterestitialAdClosedEvent) {
    // An empty argument leaves an earlier stored callback in place instead of clearing it.
    if (InterestitialAdClosedEvent) InterAdClosedCallBack = std::move(InterestitialAdClosedEvent);
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    // Checked before readiness, so a refusal on time starts no load.
    if (!tavrisk->canShowInterBecauseOfTimeCheck()) {
        log("Cannot Show Ads because of time.");
        return false;
    }
    if (readyOnChosenNetwork()) {
        // Paused before the ad opens. The close and failed-to-show handlers of both networks lift
        // the pause, so any new way for an ad to end must do the same.
        tavrisk->pauseOpenAdsTemporarily();
        if (tavrisk->areIntertitialsAdmob)
            platform::Services::current().ad_network2().show(AdmobInterestitialAd);
        else
            platform::Services::current().ad_mediation().show_interstitial(
                tavrisk->ApplovoinInterestitialUnitID, "");
        // Means the network was asked to show the ad; a display failure arrives later through its
        // own event.
        return true;
    }
    log("Inter Ad Failed to Show.");
    // Nothing is shown by this call, but the load gives a later one a chance.
    loadInterestitials();
    return false;
}

void InterestitialsManager::MaxOnInterstitialLoadedEvent(const platform::AdInfo&) {
    log("Inter Ad Loaded.");
}

void InterestitialsManager::MaxOnInterstitialLoadFailedEvent(const std::string&,
                                                             const platform::AdError& error) {
    log("InterHandleFailedToReceiveAd event received with message: " + error.message);
    ++retryAttempt;
    // The delay doubles with each failure up to a cap: attempts 1, 2 and 3 give 2, 4 and 8, and
    // from attempt 6 onward it stays at 64.
    retryDelay = std::pow(2.0f, static_cast<float>(std::min(6, retryAttempt)));
    // The method is named by text, so renaming loadInterestitials means changing this string too.
    invoke("loadInterestitials", retryDelay);
}

void InterestitialsManager::MaxOnInterstitialDisplayedEvent(const platform::AdInfo&) {
    log("InterHandleAdOpening event received");
}

void InterestitialsManager::MaxOnInterstitialClickedEvent(const platform::AdInfo& adInfo) {
    FirebaseManager::Instance().logMaxAdData(AdStatus::AdClick, AdFormats::Interestitial,
                                             Tavrisk::Instance()->Placeholder_Inter, adInfo);
}

void InterestitialsManager::MaxOnAdRevenuePaidEvent(const platform::AdInfo& adInfo) {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    FirebaseManager& firebase = FirebaseManager::Instance();
    // Only the impression event depends on the ready flag here; the tracking below runs either
    // way.
    if (firebase.isFirebaseOkToUse()) {
        firebase.logAdImpression(adInfo);
        log("OnAdRevenuePaidEvent done");
    }
    // Written again when the ad closes, so after a normal showing the stored time is that of the
    // close.
    tavrisk->lastAdShownTime = Tavrisk::utcNow();
    tavrisk->AdShowingAtTheMoment = true;
    firebase.logMaxAdData(AdStatus::AdPaid, AdFormats::Interestitial, tavrisk->Placeholder_Inter, adInfo);
    Tavrisk_ByteBrew::Instance().trackInterAd(tavrisk->Placeholder_Inter, adInfo.ad_unit_identifier,
                                              adInfo.network_name);
    // Sessions 0 and 1 send this event; from session 2 on it is left out.
    if (firebase.SDKsessionNumber <= 1) tavrisk->logEvent("D0_Inter_Imp");
    Tavrisk_Adjust::Instance().trackMaxRevenue(adInfo);
    // The hook may be unset, so it is tested before the call.
    if (ServiceHooks::trackMaxRevenue) ServiceHooks::trackMaxRevenue(adInfo);
    log("OnAdRevenuePaidEvent done");
}

void InterestitialsManager::MaxOnInterstitialHiddenEvent(const platform::AdInfo&) {
    log("InterHandleAdClosed event received");
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    tavrisk->lastAdShownTime = Tavrisk::utcNow();
    // The next ad is requested as soon as this one closes, ahead of the callback, to give it the
    // most time to load.
    loadInterestitials();
    tavrisk->AdShowingAtTheMoment = false;
    // Runs directly, unlike the AdMob close, and after the showing flag is cleared, so the
    // callback already sees no ad on screen. App-open ads stay paused until it returns.
    runClosedCallback();
    tavrisk->enableOpenAdsWhichWereTemporarilyPaused();
}

void InterestitialsManager::MaxOnInterstitialAdFailedToDisplayEvent(const platform::AdInfo&,
                                                                    const platform::AdError&) {
    Tavrisk::Instance()->enableOpenAdsWhichWereTemporarilyPaused();
    // A caller waiting for the close must go on even though no ad appeared, so the same callback
    // serves failure.
    runClosedCallback();
}

void InterestitialsManager::registerAdmobHandlers(platform::AdNetwork2::AdId ad) {
    platform::AdNetwork2::Events events;
    events.opened = engine::bind_weak(
        this, [](InterestitialsManager& self) { self.log("AdmobInterHandleAdOpening event received"); });
    events.closed = engine::bind_weak(this, [](InterestitialsManager& self) {
        self.log("AdmobInterHandleAdClosed event received");
        engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
        tavrisk->lastAdShownTime = Tavrisk::utcNow();
        self.loadInterestitials();
        tavrisk->AdShowingAtTheMoment = false;
        // Leaves the callback to the next Update, by which time app-open ads have already been
        // allowed again below.
        self.interAdClosed = true;
        tavrisk->enableOpenAdsWhichWereTemporarilyPaused();
    });
    events.impression_recorded = engine::bind_weak(
        this, [](InterestitialsManager& self) { self.log("AdmobInterHandleAdRecorded event received"); });
    events.clicked = engine::bind_weak(this, [](InterestitialsManager& self) {
        self.log("AdmobInterHandleAdClicked event received");
        FirebaseManager::Instance().logAdmobData(AdStatus::AdClick, AdFormats::Interestitial,
                                                 Tavrisk::Instance()->Placeholder_Inter, std::nullopt);
    });
    events.failed_to_show =
        engine::bind_weak(this, [](InterestitialsManager& self, const platform::AdError& error) {
            self.log("AdmobInterHandleAdFailedToShowAd event received with error: " + error.message);
            Tavrisk::Instance()->enableOpenAdsWhichWereTemporarilyPaused();
            // Runs at once here, without the flag that the close handler uses.
            self.runClosedCallback();
        });
    // Captures nothing and works through the shared services alone, so it doesn't need this
    // manager to be alive.
    events.paid = [](const platform::AdValue& value) {
        engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
        tavrisk->lastAdShownTime = Tavrisk::utcNow();
        tavrisk->AdShowingAtTheMoment = true;
        // Fixed texts fill the places where the mediation path passes the ad unit and network name
        // from its ad info.
        Tavrisk_ByteBrew::Instance().trackInterAd(tavrisk->Placeholder_Inter, "DefaultAdmobInterID", "Admob");
        FirebaseManager& firebase = FirebaseManager::Instance();
        // Same limit as on the mediation path, so both networks count early-session impressions
        // alike.
        if (firebase.SDKsessionNumber <= 1) tavrisk->logEvent("D0_Inter_Imp");
        firebase.logAdmobData(AdStatus::AdPaid, AdFormats::Interestitial, tavrisk->Placeholder_Inter, value);
        Tavrisk_Adjust::Instance().trackAdmobRevenue(value);
        if (ServiceHooks::trackAdmobRevenue) ServiceHooks::trackAdmobRevenue(value);
    };
    platform::Services::current().ad_network2().set_events(ad, std::move(events));
}

}  // namespace services
