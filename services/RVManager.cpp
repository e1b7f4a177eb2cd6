/*
 * Loads, shows and pays rewarded videos on the network chosen by the facade, and requests the next
 * video when one closes. A show stores the caller's callback; the reward event marks it as earned,
 * and the close either pays it or opens a short window in which a late reward still pays. MAX
 * decides inside its hidden event, while AdMob raises a flag that Update reads. The callback, the
 * earned mark and the window's deadline form one state, so each show resets the last two. Open ads
 * are paused from the show until the close or failure handler resumes them.
 */
#include "services/RVManager.h"

#include <algorithm>
#include <cmath>

#include "engine/BindWeak.h"
#include "engine/Time.h"
#include "kit/SingletonLookup.h"
#include "platform/Services.h"
#include "services/FirebaseManager.h"
#include "services/ServiceHooks.h"
#include "services/Tavrisk.h"
#include "services/Tavrisk_Adjust.h"
#include "services/Tavrisk_ByteBrew.h"

namespace services {

engine::Ref<RVManager> RVManager::Instance() {
    return kit::lookup_instance(_instance);
}

void RVManager::log(const std::string& text) {
    Tavrisk::Instance()->log(text);
}

void RVManager::Awake() {
    Instance();
}

void RVManager::Start() {
    // AdMob handlers belong to a single ad and are attached after each load by
    // registerAdmobHandlers, so that network needs no listener here.
    if (Tavrisk::Instance()->areRewardedAdmob) return;
    platform::AdMediation::Events events;
    // The handlers are bound weakly, so the listener list does not keep this manager alive.
    events.loaded = engine::bind_weak(this, &RVManager::OnRewardedAdLoadedEvent);
    events.load_failed = engine::bind_weak(this, &RVManager::OnRewardedAdLoadFailedEvent);
    events.displayed = engine::bind_weak(this, &RVManager::OnRewardedAdDisplayedEvent);
    events.hidden = engine::bind_weak(this, &RVManager::OnRewardedAdHiddenEvent);
    events.display_failed = engine::bind_weak(this, &RVManager::OnRewardedAdFailedToDisplayEvent);
    events.reward_received = engine::bind_weak(this, &RVManager::OnRewardedAdReceivedRewardEvent);
    events.revenue_paid = engine::bind_weak(this, &RVManager::OnAdRevenuePaidEvent);
    events.clicked = engine::bind_weak(this, &RVManager::onAdClickedEvent);
    platform::Services::current().ad_mediation().add_listener(platform::AdFormat::Rewarded,
                                                              std::move(events));
}

// The close is handled before the expiry test. A window opened in this frame ends 2 s from now, so
// it cannot expire in the same pass.
void RVManager::Update() {
    if (rewardedVideoAdClosed) {
        rewardedVideoAdClosed = false;
        decideAtClose();
    }
    if (lateRewardUntil_ >= 0 && engine::Time::unscaled_time() > lateRewardUntil_) {
        // No reward came for that video; a stray one later must not pay it or the next.
        lateRewardUntil_ = -1;
        rewardedVideoAdCallbackAction = nullptr;
    }
}

// The request is logged before it is sent, so a load that later fails is still counted as a
// request.
void RVManager::loadRewardedVideoAds() {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    if (tavrisk->areRewardedAdmob) {
        FirebaseManager::Instance().logAdmobData(AdStatus::AdRequest, AdFormats::RewardedVideo,
                                                 tavrisk->Placeholder_RV, std::nullopt);
        loadAdmobRewardedAds();
        return;
    }
    FirebaseManager::Instance().logMaxAdData(AdStatus::AdRequest, AdFormats::RewardedVideo,
                                             tavrisk->Placeholder_RV, std::nullopt);
    platform::Services::current().ad_mediation().load_rewarded_ad(tavrisk->ApplovoinRewardedVideoUnitID);
}

void RVManager::loadAdmobRewardedAds() {
    platform::AdNetwork2& admob = platform::Services::current().ad_network2();
    if (rewardedVideoAd != 0) admob.destroy(rewardedVideoAd);
    admob.load_rewarded_ad(Tavrisk::Instance()->AdmobRVideoID, platform::AdRequest{},
                           engine::bind_weak(this, [](RVManager& self, platform::AdNetwork2::AdId ad,
                                                      const std::optional<platform::AdError>& error) {
                               self.log("Loading RewardedVideoAd");
                               // An error and a zero id are both treated as a failed load. No
                               // retry is scheduled here; the next attempt comes when a caller
                               // asks for a video and none can be shown, or when a video closes.
                               if (error || ad == 0) {
                                   self.log("HandleRewardedAdFailedToLoad event received with message: " +
                                            (error ? error->message : std::string()));
                                   return;
                               }
                               self.rewardedVideoAd = ad;
                               self.log("HandleRewardedVideoAdLoaded event received");
                               // Events are set per ad id, so every newly loaded ad needs its own
                               // handlers before it is shown.
                               self.registerAdmobHandlers(ad);
                           }));
}

// A negative answer also starts a load and logs a request, so this is not a pure query: polling it
// every frame would send a request each time.
bool RVManager::isRewardedVideoAdAvailable() {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    if (tavrisk->areRewardedAdmob) {
        if (rewardedVideoAd != 0 && platform::Services::current().ad_network2().can_show_ad(rewardedVideoAd))
            return true;
        loadRewardedVideoAds();
        log("Admob RewardedAd is Null");
        return false;
    }
    if (platform::Services::current().ad_mediation().is_rewarded_ad_ready(
            tavrisk->ApplovoinRewardedVideoUnitID))
        return true;
    loadRewardedVideoAds();
    return false;
}

// The failure callback runs before this returns, either because the SDK is not initialized or
// because no video is ready; only the second case also starts a load. The completion callback runs
// later, from payReward, once the reward has been earned.
void RVManager::showRewardedVideoAds(std::function<void()> rewardedAdCompleted,
                                     std::function<void()> rewardedFailedCallback) {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    if (!tavrisk->AdsSDKInitialized) {
        log("SDK is not Initialized. Make sure you have called init function.");
        if (rewardedFailedCallback) rewardedFailedCallback();
        return;
    }
    if (tavrisk->areRewardedAdmob) {
        platform::AdNetwork2& admob = platform::Services::current().ad_network2();
        if (rewardedVideoAd != 0 && admob.can_show_ad(rewardedVideoAd)) {
            // A full-screen video takes the focus from the app, and getting it back could pass for
            // a resume that deserves an open ad. The pause prevents that until the close or
            // failure handler lifts it.
            tavrisk->pauseOpenAdsTemporarily();
            rewardedVideoAdCallbackAction = std::move(rewardedAdCompleted);
            // Clears what the previous video left behind: an old earned mark would pay this video
            // without a reward, and an old deadline would let Update discard the new callback.
            rewardedVideoAdisCompleted = false;
            lateRewardUntil_ = -1;
            admob.show(rewardedVideoAd, engine::bind_weak(this, [](RVManager& self, const platform::Reward&) {
                           self.onRewardEarned();
                       }));
            return;
        }
    } else {
        platform::AdMediation& max = platform::Services::current().ad_mediation();
        if (max.is_rewarded_ad_ready(tavrisk->ApplovoinRewardedVideoUnitID)) {
            tavrisk->pauseOpenAdsTemporarily();
            // Same reset as for AdMob, made before the show so that events of the new video meet a
            // clean state.
            rewardedVideoAdisCompleted = false;
            lateRewardUntil_ = -1;
            max.show_rewarded_ad(tavrisk->ApplovoinRewardedVideoUnitID, "");
            rewardedVideoAdCallbackAction = std::move(rewardedAdCompleted);
            return;
        }
    }
    if (rewardedFailedCallback) rewardedFailedCallback();
    loadRewardedVideoAds();
}

// Needs a stored callback, which both callers check, since calling an empty std::function throws.
// The state is cleared and the callback moved to a local before the call, so a callback that
// starts another video does not have its new state wiped afterwards.
void RVManager::payReward() {
    rewardedVideoAdisCompleted = false;
    lateRewardUntil_ = -1;
    std::function<void()> callback = std::move(rewardedVideoAdCallbackAction);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; the other
    // methods test it to see whether a video is still unpaid.
    rewardedVideoAdCallbackAction = nullptr;
    callback();
}

// Normally the reward arrives before the close and is only marked here. Inside the late window the
// close has already been decided, so the reward is paid at once.
void RVManager::onRewardEarned() {
    rewardedVideoAdisCompleted = true;
    if (lateRewardUntil_ >= 0 && rewardedVideoAdCallbackAction) payReward();
}

void RVManager::decideAtClose() {
    if (rewardedVideoAdCallbackAction && rewardedVideoAdisCompleted) {
        payReward();
        return;
    }
    // A close at 100.0 s sets the deadline to 102.0: a reward at 101.5 still pays, and the first
    // Update after 102.0 drops the callback. Without a callback there is nothing to wait for, and
    // no window opens.
    if (rewardedVideoAdCallbackAction) lateRewardUntil_ = engine::Time::unscaled_time() + kLateRewardSeconds;
    log("Rewarded Video Ad is not completed or callback is Null.");
}

void RVManager::OnRewardedAdReceivedRewardEvent(const platform::AdInfo&, const platform::Reward&) {
    onRewardEarned();
}

void RVManager::OnRewardedAdHiddenEvent(const platform::AdInfo&) {
    log("HandleRewardedVideoAdClosed event received");
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    // Stamped at the close, so the gap before an open ad on resume counts from the end of the
    // video.
    tavrisk->lastAdShownTime = Tavrisk::utcNow();
    // The next video is requested before the reward decision, so the load is already under way
    // when the caller's callback runs.
    loadRewardedVideoAds();
    tavrisk->AdShowingAtTheMoment = false;
    decideAtClose();
    tavrisk->enableOpenAdsWhichWereTemporarilyPaused();
}

void RVManager::OnRewardedAdFailedToDisplayEvent(const platform::AdInfo&, const platform::AdError&) {
    // Lifts the pause set before the show; otherwise open ads would stay held back by a video that
    // never appeared.
    Tavrisk::Instance()->enableOpenAdsWhichWereTemporarilyPaused();
    log("OnRewardedAdFailedToDisplayEvent");
}

void RVManager::OnRewardedAdLoadFailedEvent(const std::string&, const platform::AdError&) {
    log("HandleRewardedAdFailedToLoad event received");
    ++retryAttempt;
    // The delay doubles with the attempt count and is capped: 1 gives 2 s, 2 gives 4 s, and 6 or
    // more gives 64 s.
    retryDelay = std::pow(2.0f, static_cast<float>(std::min(6, retryAttempt)));
    // Called by name, so the string must match the method's entry in the registry.
    invoke("loadRewardedVideoAds", retryDelay);
}

void RVManager::OnRewardedAdLoadedEvent(const platform::AdInfo&) {
    log("HandleRewardedVideoAdLoaded event received");
}

void RVManager::OnRewardedAdDisplayedEvent(const platform::AdInfo& adInfo) {
    Tavrisk_ByteBrew::Instance().trackRVAd(Tavrisk::Instance()->Placeholder_RV, adInfo.ad_unit_identifier,
                                           adInfo.network_name);
}

void RVManager::onAdClickedEvent(const platform::AdInfo& adInfo) {
    FirebaseManager::Instance().logMaxAdData(AdStatus::AdClick, AdFormats::RewardedVideo,
                                             Tavrisk::Instance()->Placeholder_RV, adInfo);
}

void RVManager::OnAdRevenuePaidEvent(const platform::AdInfo& adInfo) {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    FirebaseManager& firebase = FirebaseManager::Instance();
    // Only the impression log depends on Firebase being usable; the other reports below are sent
    // either way.
    if (firebase.isFirebaseOkToUse()) firebase.logAdImpression(adInfo);
    tavrisk->lastAdShownTime = Tavrisk::utcNow();
    // Holds back open ads on resume, as checkForOpenAdsOnStateChanged reads this flag; the hidden
    // event clears it.
    tavrisk->AdShowingAtTheMoment = true;
    Tavrisk_Adjust::Instance().trackMaxRevenue(adInfo);
    // The hook is empty until its owner registers, and calling an empty std::function would throw.
    if (ServiceHooks::trackMaxRevenue) ServiceHooks::trackMaxRevenue(adInfo);
    // Logged only while the session number is 1 or lower.
    if (firebase.SDKsessionNumber <= 1) tavrisk->logEvent("D0_RV_Imp");
    firebase.logMaxAdData(AdStatus::AdPaid, AdFormats::RewardedVideo, tavrisk->Placeholder_RV, adInfo);
    log("OnAdRevenuePaidEvent done");
}

// AdMob's counterpart to the listener set up in Start. The handlers reach the manager through a
// weak binding and take the placement name from the facade when the event fires, not when the ad
// was loaded.
void RVManager::registerAdmobHandlers(platform::AdNetwork2::AdId ad) {
    platform::AdNetwork2::Events events;
    events.opened = engine::bind_weak(this, [](RVManager& self) {
        self.log("HandleRewardedAdOpening event received for RV");
        // This event carries no ad data, so a fixed id and network name are reported where the MAX
        // handler passes on those it received.
        Tavrisk_ByteBrew::Instance().trackRVAd(Tavrisk::Instance()->Placeholder_RV, "DefaultAdmobRVID",
                                               "Admob");
    });
    events.closed = engine::bind_weak(this, [](RVManager& self) {
        self.log("HandleRewardedVideoAdClosed event received");
        engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
        tavrisk->lastAdShownTime = Tavrisk::utcNow();
        self.loadRewardedVideoAds();
        tavrisk->AdShowingAtTheMoment = false;
        // Only raises a flag; the reward is decided in the next Update, so the caller's callback
        // runs in the frame loop unless the reward comes later, within the window.
        self.rewardedVideoAdClosed = true;
        tavrisk->enableOpenAdsWhichWereTemporarilyPaused();
    });
    events.impression_recorded = engine::bind_weak(
        this, [](RVManager& self) { self.log("HandleRewardedVideoAdImpressionRecorded event received"); });
    events.clicked = engine::bind_weak(this, [](RVManager& self) {
        self.log("HandleRewardedVideoAdClicked event received");
        FirebaseManager::Instance().logAdmobData(AdStatus::AdClick, AdFormats::RewardedVideo,
                                                 Tavrisk::Instance()->Placeholder_RV, std::nullopt);
    });
    events.failed_to_show = engine::bind_weak(this, [](RVManager& self, const platform::AdError& error) {
        self.log("HandleRewardedAdFailedToShow event received with message: " + error.message);
        Tavrisk::Instance()->enableOpenAdsWhichWereTemporarilyPaused();
    });
    events.paid = engine::bind_weak(this, [](RVManager& self, const platform::AdValue& value) {
        self.log("Admob Ad Paid.");
        engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
        // The same bookkeeping as in OnAdRevenuePaidEvent, with the paid value in place of the ad
        // info.
        tavrisk->lastAdShownTime = Tavrisk::utcNow();
        tavrisk->AdShowingAtTheMoment = true;
        FirebaseManager& firebase = FirebaseManager::Instance();
        if (firebase.SDKsessionNumber <= 1) tavrisk->logEvent("D0_RV_Imp");
        firebase.logAdmobData(AdStatus::AdPaid, AdFormats::RewardedVideo, tavrisk->Placeholder_RV, value);
        Tavrisk_Adjust::Instance().trackAdmobRevenue(value);
        if (ServiceHooks::trackAdmobRevenue) ServiceHooks::trackAdmobRevenue(value);
    });
    platform::Services::current().ad_network2().set_events(ad, std::move(events));
}

}  // namespace services
