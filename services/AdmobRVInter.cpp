/*
 * Loads and shows one rewarded interstitial at a time and reports the outcome to the caller's
 * callbacks. The network's events do not run those callbacks themselves: they raise flags, which
 * Update turns into callback calls and a delayed reload. A show call with no ad ready takes the
 * same route, as a failure. The path is thus load, show, reward noted, ad closed, outcome in
 * Update, next load.
 */
#include "services/AdmobRVInter.h"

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

engine::Ref<AdmobRVInter> AdmobRVInter::Instance() {
    return kit::lookup_instance(_instance);
}

void AdmobRVInter::log(const std::string& text) {
    Tavrisk::Instance()->log(text);
}

void AdmobRVInter::Awake() {
    Instance();
}

// Each flag is lowered before its action runs, so one that is raised again during the action is
// kept for a later pass instead of being lost. The callbacks may be empty and are tested first.
void AdmobRVInter::Update() {
    if (adCompleted) {
        adCompleted = false;
        if (rvCompletedCallBack) rvCompletedCallBack();
    }
    if (adFailed) {
        adFailed = false;
        if (rvFailedCallBack) rvFailedCallBack();
    }
    if (invokeLoadCall) {
        invokeLoadCall = false;
        invokeLoadAd();
    }
}

void AdmobRVInter::loadAdmobRVInter() {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    FirebaseManager::Instance().logAdmobData(AdStatus::AdRequest, AdFormats::RewardedInterestitial,
                                             tavrisk->Placeholder_RVInter, std::nullopt);
    platform::AdNetwork2& admob = platform::Services::current().ad_network2();
    // The previous ad is given up before the request goes out. Its id is zeroed too, so
    // isRewardedIntertitialAvailable answers no until the new ad arrives.
    if (_rewardedInterstitialAd != 0) {
        admob.destroy(_rewardedInterstitialAd);
        _rewardedInterstitialAd = 0;
    }
    admob.load_rewarded_interstitial_ad(
        tavrisk->AdmobRVInterID, platform::AdRequest{},
        engine::bind_weak(this, [](AdmobRVInter& self, platform::AdNetwork2::AdId ad,
                                   const std::optional<platform::AdError>& error) {
            // Either an error or a zero id means there is no ad; _rewardedInterstitialAd then
            // keeps the zero set before the request.
            if (error || ad == 0) {
                self.log("rewarded interstitial ad failed to load an ad with error : " +
                         (error ? error->message : std::string()));
                return;
            }
            self.log("Rewarded interstitial ad loaded with response : " +
                     platform::Services::current().ad_network2().response_info(ad));
            self._rewardedInterstitialAd = ad;
            self.RegisterEventHandlers(ad);
        }));
}

bool AdmobRVInter::isRewardedIntertitialAvailable() {
    // The zero test comes first, so the network is never asked about an ad that does not exist.
    return _rewardedInterstitialAd != 0 &&
           platform::Services::current().ad_network2().can_show_ad(_rewardedInterstitialAd);
}

void AdmobRVInter::showAdmobRVInter(const std::string&, std::function<void()> rewardedAdCompleted,
                                    std::function<void()> rewardedFailedCallback) {
    // Stored before the availability test, because the failure path needs them as well: Update
    // calls rvFailedCallBack on its next pass.
    rvCompletedCallBack = std::move(rewardedAdCompleted);
    rvFailedCallBack = std::move(rewardedFailedCallback);
    if (isRewardedIntertitialAvailable()) {
        platform::Services::current().ad_network2().show(
            _rewardedInterstitialAd, engine::bind_weak(this, [](AdmobRVInter& self, const platform::Reward&) {
                // The reward is only noted here. The closed event reads it, so the completed
                // callback waits until the ad has left the screen.
                self.adRewarded = true;
            }));
        return;
    }
    log("Admob RV Inter Failed to Show. Either it is Null of is not Able to Show. Trying to Load Again.");
    // The failure is reported from Update and not from here, so the caller's callback does not run
    // inside its own show call.
    adFailed = true;
    invokeLoadCall = true;
}

void AdmobRVInter::invokeLoadAd() {
    ++retryAttempt;
    // The delay doubles with the attempt number and stops growing at the sixth: 2, 4, 8, 16, 32,
    // 64, then 64 again for attempt 7 and later.
    retryDelay = std::pow(2.0f, static_cast<float>(std::min(6, retryAttempt)));
    invoke("loadAdmobRVInter", retryDelay);
}

void AdmobRVInter::RegisterEventHandlers(platform::AdNetwork2::AdId ad) {
    platform::AdNetwork2::Events events;
    // What opened pauses, the closed event below enables again, so the two must be kept as a pair.
    events.opened = [] { Tavrisk::Instance()->pauseOpenAdsTemporarily(); };
    events.closed = engine::bind_weak(this, [](AdmobRVInter& self) {
        Tavrisk::Instance()->enableOpenAdsWhichWereTemporarilyPaused();
        self.log("Rewarded interstitial ad full screen content closed.");
        // Closing settles the outcome: exactly one of adCompleted and adFailed is raised.
        // adRewarded is cleared along the way, so this reward cannot count for the next ad.
        if (self.adRewarded) {
            self.adRewarded = false;
            self.adCompleted = true;
        } else {
            self.adFailed = true;
        }
        // Asks for the next ad whatever the outcome was, since a closed ad is spent.
        self.invokeLoadCall = true;
    });
    events.failed_to_show = engine::bind_weak(this, [](AdmobRVInter& self, const platform::AdError& error) {
        self.adFailed = true;
        self.log("Rewarded interstitial ad failed to open full screen content with error : " + error.message);
        self.invokeLoadCall = true;
    });
    events.paid = engine::bind_weak(this, [](AdmobRVInter& self, const platform::AdValue& value) {
        // The log shows the raw millionths here: a payment of 0.01 appears as 10000.
        self.log("Rewarded interstitial ad paid " + std::to_string(value.value_micros) + " " +
                 value.currency_code + ".");
        Tavrisk_Adjust::Instance().trackAdmobRevenue(value);
        if (ServiceHooks::trackAdmobRevenue) ServiceHooks::trackAdmobRevenue(value);
        engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
        Tavrisk_ByteBrew::Instance().trackRVAd(tavrisk->Placeholder_RVInter, tavrisk->AdmobRVInterID,
                                               "Admob");
        FirebaseManager::Instance().logAdmobData(AdStatus::AdPaid, AdFormats::RewardedInterestitial,
                                                 tavrisk->Placeholder_RVInter, value);
    });
    events.impression_recorded = engine::bind_weak(
        this, [](AdmobRVInter& self) { self.log("Rewarded interstitial ad recorded an impression."); });
    events.clicked = engine::bind_weak(this, [](AdmobRVInter& self) {
        self.log("Rewarded interstitial ad was clicked.");
        FirebaseManager::Instance().logAdmobData(AdStatus::AdClick, AdFormats::RewardedInterestitial,
                                                 Tavrisk::Instance()->Placeholder_RVInter, std::nullopt);
    });
    platform::Services::current().ad_network2().set_events(ad, std::move(events));
}

}  // namespace services
