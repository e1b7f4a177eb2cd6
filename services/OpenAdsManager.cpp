/*
 * Runs the app-open-ad cycle through flags that callbacks and other code raise and the next Update
 * carries out. A start-up request starts the splash timeout and then the network's own start;
 * loading, showing and leaving the splash each have a flag of their own. The facade holds the
 * state shared with the other ads: the last ad time, the pause switch and the marks for hidden
 * banners. A display hides the banners and marks them, and the hidden or failed-to-present handler
 * puts them back and has the backdrop removed.
 */
#include "services/OpenAdsManager.h"

#include <chrono>

#include "engine/Engine.h"
#include "services/AdmobBanners.h"
#include "services/FirebaseManager.h"
#include "services/MaxBanners.h"
#include "services/Tavrisk.h"
#include "services/Tavrisk_ByteBrew.h"

namespace services {

namespace {

// Age limit in hours, counted from loadTime; an ad aged exactly 4 hours no longer counts as
// available.
constexpr double kOpenAdValidHours = 4;
// More than this must have passed since the last ad; exactly 30 s is still too soon.
constexpr double kResumeGapSeconds = 30;
constexpr float kShowDelayRealSeconds = 0.2f;
constexpr float kReloadAfterCloseSeconds = 1;

std::string yes_no(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void OpenAdsManager::log(const std::string& text) {
    Tavrisk::Instance()->log(text);
}

void OpenAdsManager::Awake() {
    // Gives the age check a starting point of now; the default time point would make the first age
    // meaningless.
    loadTime = Tavrisk::utcNow();
}

// Each flag is cleared before its action runs, so an action that raises a flag again is served by
// a later check or the next frame. Loading stands before showing: when showOpenAds finds no ad and
// asks for a load, that load runs one frame later.
void OpenAdsManager::Update() {
    if (OpenAdDismissed) {
        OpenAdDismissed = false;
        Tavrisk::Instance()->OpenAdBG->set_active(false);
    }
    if (CallFromFirebase_StartOpenAdFuntionality) {
        CallFromFirebase_StartOpenAdFuntionality = false;
        // The timeout starts before the network does, so the splash is left even if the SDK never
        // answers.
        StartWaitForOpenAd();
        InternalOpeanAdOnStartup();
    }
    if (flg_LoadOpenAd) {
        flg_LoadOpenAd = false;
        LoadOpenAds();
    }
    if (flg_showOpenAd) {
        flg_showOpenAd = false;
        showOpenAds();
    }
    if (flg_leaveSplash) {
        flg_leaveSplash = false;
        // The wait has to end first, or it could run out during the scene load and request the
        // main menu a second time.
        StopWaitForOpenAd();
        engine::Engine::current().load_scene_async(Tavrisk::Instance()->MainMenuSceneName);
    }
}

void OpenAdsManager::StartWaitForOpenAd() {
    splashWait_ = start_sequence(MaxWaitToSwitchScenes());
}

void OpenAdsManager::StopWaitForOpenAd() {
    if (splashWait_) stop_sequence(splashWait_);
    // An empty handle makes a second stop do nothing.
    splashWait_ = {};
}

engine::Sequence OpenAdsManager::MaxWaitToSwitchScenes() {
    float wait = Tavrisk::Instance()->maxWaitToShowOpenAd;
    co_await engine::Wait{wait};
    // The sequence is about to finish by itself, so its handle is dropped and a later
    // StopWaitForOpenAd has nothing to stop.
    splashWait_ = {};
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    // The scene may have changed during the wait; off the splash, a timeout must not pull the
    // player back to the main menu.
    if (tavrisk->onSplash()) {
        log("Scene Switched after Waiting for Ad. " + Tavrisk::toText(wait) + "S");
        engine::Engine::current().load_scene_async(tavrisk->MainMenuSceneName);
    }
}

void OpenAdsManager::leaveSplashIfOnIt() {
    if (Tavrisk::Instance()->onSplash()) flg_leaveSplash = true;
}

// Open ads switched off, or a session number below the threshold, lead straight off the splash.
// Otherwise a load is requested only if no usable ad is held; an ad that is already available
// needs no action here.
void OpenAdsManager::decideStartUpAd() {
    if (!Tavrisk::Instance()->EnableOpenAds) {
        if (Tavrisk::Instance()->onSplash()) {
            flg_leaveSplash = true;
            log("Open Ads are disabled. Cannot Show.");
        }
        return;
    }
    if (!FirebaseManager::Instance().shouldShowOpenAdsBasedOnSessionNo()) {
        log("OpenAds are not shown at start because the Session Number is below the Threshold.");
        leaveSplashIfOnIt();
        return;
    }
    if (!IsOpenAdAvailable()) requestStartUpLoad();
}

bool OpenAdsManager::IsOpenAdAvailable() {
    // The age is taken in fractional seconds and turned into hours: 5400 s gives 1.5, which is
    // within the limit.
    double hours = std::chrono::duration<double>(Tavrisk::utcNow() - loadTime).count() / 3600.0;
    log("IsOpenAdAvailable Values: " + Tavrisk::toText(hours));
    bool ready = openAdReady();
    log(ready ? "OpenAd is not Null." : "OpenAd is Null.");
    return ready && hours < kOpenAdValidHours;
}

void OpenAdsManager::showOpenAds() {
    if (!IsOpenAdAvailable()) {
        // The request to show is dropped, not queued: the load only prepares an ad for a later
        // request.
        flg_LoadOpenAd = true;
        log("Open Ad is not Available at the moment.");
        return;
    }
    log("Open Ad Show call Started.");
    if (isShowingOpenAd) {
        log("Open Ad Not Available, Already Showing. Returning.");
        return;
    }
    start_sequence(showAfterDelay());
}

engine::Sequence OpenAdsManager::showAfterDelay() {
    co_await engine::WaitRealtime{kShowDelayRealSeconds};
    showOpenAdInternal();
}

void OpenAdsManager::onOpenAdDisplayed(const std::string& adId, const std::string& network) {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    if (tavrisk->bannerBeingShown) {
        // The mark is set only for a banner that was up, so restoreBanners does not bring out one
        // the game had hidden itself.
        tavrisk->OpenAdCheck_BannerBeingShown = true;
        tavrisk->hideBanner();
    }
    if (tavrisk->BigbannerBeingShown) {
        tavrisk->OpenAdCheck_BigBannerBeingShown = true;
        tavrisk->hideBigBanner();
    }
    isShowingOpenAd = true;
    log("Displayed app open ad");
    Tavrisk_ByteBrew::Instance().trackOpenAd(adId, network);
}

void OpenAdsManager::onOpenAdHidden(bool logLastAdTime) {
    log("Closed app open ad");
    isShowingOpenAd = false;
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    if (flg_temp) {
        flg_temp = false;
        // One-time case: the stamp is moved back by adTimerInter seconds, so that interval already
        // counts as passed. With a value of 40, the last ad appears to have been shown 40 s ago.
        tavrisk->lastAdShownTime = Tavrisk::utcNow() - std::chrono::seconds(tavrisk->adTimerInter);
        if (logLastAdTime) log("Setting LAST at HandleAdDidDismissFullScreenContent if ");
    } else {
        tavrisk->lastAdShownTime = Tavrisk::utcNow();
        if (logLastAdTime) log("Setting LAST at HandleAdDidDismissFullScreenContent else ");
    }
    restoreBanners();
    // The backdrop is not touched here; the next Update hides it.
    OpenAdDismissed = true;
    // The string must match the name registered for delayLoadCall, which only raises the load flag
    // for Update.
    if (tavrisk->ShowMultipleOpenAds) invoke("delayLoadCall", kReloadAfterCloseSeconds);
}

// Unlike a normal close, this leaves lastAdShownTime alone, so an ad that never appeared does not
// delay the next one.
void OpenAdsManager::onOpenAdFailedToPresent(const std::string& message) {
    log("Failed to present the ad (reason: {0}) " + message);
    restoreBanners();
    leaveSplashIfOnIt();
    OpenAdDismissed = true;
}

void OpenAdsManager::restoreBanners() {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    if (tavrisk->OpenAdCheck_BannerBeingShown) {
        // Clearing the mark before the banner is shown makes a repeated call harmless: each hidden
        // banner is restored once.
        tavrisk->OpenAdCheck_BannerBeingShown = false;
        engine::Ref<AdmobBanners> admob = AdmobBanners::Instance();
        tavrisk->ShowBanner(tavrisk->Placeholder_Banner, admob->CurrentSimpleBannerSize,
                            admob->CurrentSimpleBannerPosition,
                            MaxBanners::Instance()->CurrentSimpleBannerPosition, tavrisk->_collapseableBanner,
                            tavrisk->_adaptiveBanner);
    }
    if (tavrisk->OpenAdCheck_BigBannerBeingShown) {
        tavrisk->OpenAdCheck_BigBannerBeingShown = false;
        tavrisk->showBigBanner(tavrisk->Placeholder_BigBanner,
                               AdmobBanners::Instance()->CurrentBigBannerPosition,
                               MaxBanners::Instance()->CurrentBigBannerPosition);
    }
}

bool OpenAdsManager::shouldShowOpenAdOnAppStateChanged() {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    double elapsed = tavrisk->secondsSinceLastAd();
    log("Pause OpenAds Value is:" + yes_no(tavrisk->pauseOpenAds) +
        " & LastAdShow Time: " + Tavrisk::toText(elapsed));
    return elapsed > kResumeGapSeconds && !tavrisk->pauseOpenAds &&
           FirebaseManager::Instance().shouldShowOpenAdsBasedOnSessionNo();
}

void OpenAdsManager::checkForOpenAdsOnStateChanged(bool focus) {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    bool resume = shouldShowOpenAdOnAppStateChanged();
    bool noOtherAd = !tavrisk->AdShowingAtTheMoment;
    if (focus && tavrisk->ShowMultipleOpenAds && resume && noOtherAd) {
        // Only raises the flag; the next Update makes the actual show call, which checks
        // availability again.
        flg_showOpenAd = true;
        tavrisk->Placeholder_OpenAd = "OnResume";
        log("Showing OpenAd on State Changed.");
        return;
    }
    log("Cannot Show Open Ads on State Changed." + yes_no(tavrisk->ShowMultipleOpenAds) + " : " +
        yes_no(resume) + " : " + yes_no(noOtherAd));
}

}  // namespace services
