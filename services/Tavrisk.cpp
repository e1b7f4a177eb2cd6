/*
 * Puts one component in front of the ad managers, Firebase, the consent flow and the review and
 * update hooks. Start resets the run-time state and asks for consent; the consent callbacks raise
 * a flag, and Update turns that flag into the Firebase initialization. The game calls initTavrisk
 * separately, which raises the flags that big banners, interstitials, rewarded ads and open ads
 * wait for. Ad requests then pass their checks here and go on to a manager, with isBannerAdmob,
 * isOpenAdsAdmob and isRVInterAdmob choosing between networks.
 */
#include "services/Tavrisk.h"

#include <chrono>
#include <cstdio>
#include <string_view>

#include "engine/Application.h"
#include "engine/BindWeak.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "kit/MyUtils.h"
#include "platform/Services.h"
#include "services/AdmobBanners.h"
#include "services/AdmobOpenAds.h"
#include "services/AdmobRVInter.h"
#include "services/FirebaseManager.h"
#include "services/InterestitialsManager.h"
#include "services/Keys.h"
#include "services/MaxBanners.h"
#include "services/MaxOpenAds.h"
#include "services/RVManager.h"
#include "services/ServiceHooks.h"

namespace services {

namespace {

const char* kNotInitialized = "!!!!SDK is not Initialized. Make sure you have called init funtion.!!!";
// Counted from the latest request to lift the pause, not from the moment the pause began.
constexpr float kOpenAdsPauseSeconds = 15;

}  // namespace

// The scene search runs only while nothing is registered, so a second component waking later does
// not displace the first. The object found is also kept across scene loads, because the reference
// has to outlive the first scene.
engine::Ref<Tavrisk> Tavrisk::Instance() {
    if (!_Instance) {
        _Instance = engine::find_object_of_type<Tavrisk>();
        if (_Instance) engine::dont_destroy_on_load(_Instance->game_object());
    }
    return _Instance;
}

// Seven significant digits without trailing zeros: 7.50 gives "7.5", 1234567.8 gives "1234568",
// and 12345678 switches to "1.234568e+07". The longest result is far below the 32 bytes of the
// buffer.
std::string Tavrisk::toText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", value);
    return buffer;
}

platform::Clock::TimePoint Tavrisk::utcNow() {
    return platform::Services::current().clock().now();
}

double Tavrisk::secondsSinceLastAd() const {
    return std::chrono::duration<double>(utcNow() - lastAdShownTime).count();
}

// Registers the component before a first outside call to Instance() needs it, and fills the ids
// ahead of Start.
void Tavrisk::Awake() {
    Instance();
    fillIdsFromSettings();
}

// Only empty fields are filled, so an id typed into the scene wins over the one from the settings,
// and running this again changes nothing already set.
void Tavrisk::fillIdsFromSettings() {
    const platform::ServiceIds& ids = platform::Services::current().ids();
    using platform::AdFormat;
    fill(AdmobOpenAdID, ids.admob.unit(AdFormat::AppOpen));
    fill(AdmobBannerID, ids.admob.unit(AdFormat::Banner));
    fill(AdmobBigBannerID, ids.admob.unit(AdFormat::Mrec));
    fill(AdmobInterID, ids.admob.unit(AdFormat::Interstitial));
    fill(AdmobRVideoID, ids.admob.unit(AdFormat::Rewarded));
    fill(AdmobRVInterID, ids.admob.unit(AdFormat::RewardedInterstitial));
    fill(ApplovinSDKKey, ids.max.sdk_key);
    fill(ApplovinOpenAdID, ids.max.unit(AdFormat::AppOpen));
    fill(ApplovinBannerUnitID, ids.max.unit(AdFormat::Banner));
    fill(ApplovinBigBannerUnitID, ids.max.unit(AdFormat::Mrec));
    fill(ApplovoinInterestitialUnitID, ids.max.unit(AdFormat::Interstitial));
    fill(ApplovoinRewardedVideoUnitID, ids.max.unit(AdFormat::Rewarded));
}

// Overwrites the field defaults and whatever the scene gave these fields; EnableForceUpdate and
// ShowMultipleOpenAds, for example, default to true but are false from here on. Initialization has
// to come after Start: it would otherwise lose AdsSDKInitialized and SDKInitCallSent here, while
// runOnce, which is not reset, would block a second try.
void Tavrisk::Start() {
    log("Start Method Called.");
    currentActiveSceneName = SplashSceneName;
    sceneListener_ = engine::Engine::current().add_scene_loaded_listener(
        engine::bind_weak(this, [](Tavrisk& self, const std::string&) {
            // The name handed to the listener is ignored. onSplash compares against the active
            // scene, so that is the name to keep.
            self.currentActiveSceneName = engine::Engine::current().active_scene_name();
        }));
    engine::Application::set_keep_screen_awake(true);

    EnableNoInternetCheck = false;
    AdShowingAtTheMoment = false;
    EnableQualityControl = false;
    DoubleBannerAds = false;
    EnableOpenAds = true;
    UserReviewLevelNo = 3;
    // Counts the launch as an ad shown, so the first interval of canShowInterBecauseOfTimeCheck
    // runs from here and not from the clock's epoch.
    lastAdShownTime = utcNow();
    adTimerInter = 0;
    isBannerAdmob = false;
    isBannerAdaptive = true;
    bannerCalledBeforeInit = false;
    enableFirebaseLogs = true;
    AdsSDKInitialized = false;
    isOpenAdsAdmob = false;
    ShowMultipleOpenAds = false;
    bannerHideCallSent = false;
    bigBannerHideCallSent = false;
    bannerBeingShown = false;
    BigbannerBeingShown = false;
    OpenAdCheck_BannerBeingShown = false;
    OpenAdCheck_BigBannerBeingShown = false;
    maxWaitToShowOpenAd = 10;
    // Off as shipped: a child must never see an SDK's debugging screen before remote values arrive.
    isTestModeEnabled = platform::Services::current().settings().test_mode;
    SDKInitCallSent = false;
    EnableForceUpdate = false;

    // Comes last because the answer may set hasUserConsent and StartFirebaseInitialization, and
    // should find the state above already reset.
    askForConsent();
}

void Tavrisk::askForConsent() {
    platform::Services::current().consent().request_consent_info_update(
        {isChildDirected}, engine::bind_weak(this, &Tavrisk::onConsentInfoUpdated));
}

// First of two consent steps. An error here ends the flow with consent refused, yet still asks for
// Firebase, so a failed consent request does not hold back analytics and remote values. Without an
// error the decision passes to onConsentFormDone.
void Tavrisk::onConsentInfoUpdated(const std::optional<platform::FormError>& error) {
    if (error) {
        log("Error in OnConsentInfoUpdated " + error->message);
        hasUserConsent = false;
        StartFirebaseInitialization = true;
        return;
    }
    platform::Services::current().consent().load_and_show_form_if_required(
        engine::bind_weak(this, &Tavrisk::onConsentFormDone));
}

void Tavrisk::onConsentFormDone(const std::optional<platform::FormError>& formError) {
    platform::Consent& consent = platform::Services::current().consent();
    if (formError) {
        logError(formError->message);
        hasUserConsent = false;
        StartFirebaseInitialization = true;
        return;
    }
    // has_user_consent is read only once ads may be requested. If they may not, and the form gave
    // no error, neither the consent value nor the Firebase flag changes here.
    if (consent.can_request_ads()) {
        hasUserConsent = consent.has_user_consent();
        StartFirebaseInitialization = true;
    }
}

// Carries out requests that other methods leave as flags, so the work happens in the component's
// own update and not inside a consent callback or a caller's stack. Each flag is cleared before
// its call: one request gives one call, and a request raised during the call is kept for the next
// update.
void Tavrisk::Update() {
    if (StartFirebaseInitialization) {
        StartFirebaseInitialization = false;
        FirebaseManager::Instance().InitializeFirebase();
    }
    if (flg_openGoogleReviewDialog) {
        flg_openGoogleReviewDialog = false;
        if (ServiceHooks::showStoreReview) ServiceHooks::showStoreReview();
    }
}

void Tavrisk::OnDisable() {
    if (sceneListener_) engine::Engine::current().remove_scene_loaded_listener(sceneListener_);
    // Zero stands for no listener, so a repeated disable does not remove the same one twice.
    sceneListener_ = 0;
}

// The positions are stored first because initAdsSDKs may show a banner at once and reads them back
// from the managers. A later call still changes the stored positions, but the initialization
// itself does not run again.
void Tavrisk::initTavrisk(platform::AdPosition admobBannerPosition, platform::BannerAnchor maxBannerPosition,
                          bool /*defaultBannerAdaptive*/) {
    log("SDK VERSION: " + sdkVersion);
    MaxBanners::Instance()->CurrentSimpleBannerPosition = maxBannerPosition;
    AdmobBanners::Instance()->CurrentSimpleBannerPosition = admobBannerPosition;
    AdmobBanners::Instance()->CurrentSimpleBannerSize = platform::AdSize::banner();
    initAdsSDKs();
}

// Runs once per component, guarded by runOnce. The order matters at the end: both ready flags are
// raised before the banner is shown and the callback runs, so code reached from there already sees
// the services as initialized.
void Tavrisk::initAdsSDKs() {
    if (runOnce) return;
    if (EnableQualityControl) {
        platform::NativePlugin& plugin = platform::Services::current().native_plugin();
        plugin.call_static("QualityControl", "create");
        plugin.call_static("QualityControl", "start");
        log("QC Started");
    }
    if (ServiceHooks::loadReviewData) ServiceHooks::loadReviewData();
    runOnce = true;
    logEventWithStringValueParameter("SDKInfo", "Version", sdkVersion);
    if (EnableForceUpdate)
        startCheckingForAnUpdate();
    else
        log("App Update is Disabled.");
    SDKInitCallSent = true;
    AdsSDKInitialized = true;
    if (EnableBannerOnInit || bannerCalledBeforeInit) {
        engine::Ref<AdmobBanners> admob = AdmobBanners::Instance();
        ShowBanner(Placeholder_Banner, admob->CurrentSimpleBannerSize, admob->CurrentSimpleBannerPosition,
                   MaxBanners::Instance()->CurrentSimpleBannerPosition, false, true);
        bannerCalledBeforeInit = false;
        if (SDKInitSuccessCallback) SDKInitSuccessCallback();
        log("Show Banner Called Before Init.");
    }
}

void Tavrisk::ShowBanner(const std::string& placeHolderName, platform::AdSize size,
                         platform::AdPosition admobPosition, platform::BannerAnchor maxPosition,
                         bool collapsible, bool adaptive) {
    // The name and options are stored before the connection check, so they describe the latest
    // request even when it is refused.
    Placeholder_Banner = placeHolderName;
    _collapseableBanner = collapsible;
    _adaptiveBanner = adaptive;
    if (!isInternetAvailable()) return;
    // Only the AdMob side takes the size and the collapsible option; the MAX side gets its anchor
    // and the adaptive option.
    if (isBannerAdmob)
        AdmobBanners::Instance()->ShowBanner(size, admobPosition, collapsible, _adaptiveBanner);
    else
        MaxBanners::Instance()->ShowBanner(maxPosition, _adaptiveBanner);
}

// Goes to the network that isBannerAdmob names now, not the one that showed the banner. The flag
// must therefore keep its value between showing and hiding; the same holds for hideBigBanner.
void Tavrisk::hideBanner() {
    if (isBannerAdmob)
        AdmobBanners::Instance()->hideBanner();
    else
        MaxBanners::Instance()->hideBanner();
}

void Tavrisk::hideBigBanner() {
    if (isBannerAdmob)
        AdmobBanners::Instance()->hideBigBanner();
    else
        MaxBanners::Instance()->hideBigBanner();
}

void Tavrisk::showBigBanner(const std::string& placeHolderName, platform::AdPosition admobPosition,
                            platform::BannerAnchor maxPosition) {
    Placeholder_BigBanner = placeHolderName;
    if (!AdsSDKInitialized) {
        log(kNotInitialized);
        return;
    }
    if (isBannerAdmob)
        AdmobBanners::Instance()->showBigBanner(admobPosition);
    else
        MaxBanners::Instance()->showBigBanner(maxPosition);
}

// A false return from the checks here means interAdClosed was neither run nor passed on, so the
// caller must continue by itself and not wait for the close.
bool Tavrisk::ShowInterestitial(const std::string& placeHolderName, std::function<void()> interAdClosed) {
    Placeholder_Inter = placeHolderName;
    if (!isInternetAvailable()) return false;
    if (AdsSDKInitialized)
        return InterestitialsManager::Instance()->ShowInterestitial(std::move(interAdClosed));
    log(kNotInitialized);
    return false;
}

// The comparison is strict: with adTimerInter at 30, an elapsed 30.0 is refused and 30.5 passes.
// At the start value of 0, any positive time passes. This only answers the question;
// ShowInterestitial above does not call it.
bool Tavrisk::canShowInterBecauseOfTimeCheck() {
    double elapsed = secondsSinceLastAd();
    log("LastAdShow Time: " + toText(elapsed) + "/" + std::to_string(adTimerInter));
    return elapsed > adTimerInter;
}

// A rewarded request refused (services not started, no connection) tells its caller, so the caller can say
// so.
bool Tavrisk::rewardedRequestAllowed(const std::function<void()>& failed) {
    // Tests that initialization was called for, unlike the interstitial and big banner paths,
    // which test AdsSDKInitialized.
    if (!SDKInitCallSent) {
        log(kNotInitialized);
        if (failed) failed();
        return false;
    }
    if (!isInternetAvailable()) {
        if (failed) failed();
        return false;
    }
    return true;
}

void Tavrisk::showRewardedVideoAds(const std::string& placeHolderName,
                                   std::function<void()> rewardedAdCompleted,
                                   std::function<void()> rewardedFailedCallback) {
    Placeholder_RV = placeHolderName;
    // The check takes the callback by reference and runs it itself on refusal. It is still intact
    // to be moved on when the check passes, and this method must not call it again after a
    // refusal.
    if (!rewardedRequestAllowed(rewardedFailedCallback)) return;
    RVManager::Instance()->showRewardedVideoAds(std::move(rewardedAdCompleted),
                                                std::move(rewardedFailedCallback));
}

void Tavrisk::showRVInter(const std::string& placeHolderName, std::function<void()> rewardedAdCompleted,
                          std::function<void()> rewardedFailedCallback) {
    Placeholder_RVInter = placeHolderName;
    if (!rewardedRequestAllowed(rewardedFailedCallback)) return;
    // Without the AdMob format, an ordinary rewarded ad stands in. That path repeats the check and
    // also records the name in Placeholder_RV.
    if (isRVInterAdmob)
        AdmobRVInter::Instance()->showAdmobRVInter(placeHolderName, std::move(rewardedAdCompleted),
                                                   std::move(rewardedFailedCallback));
    else
        showRewardedVideoAds(placeHolderName, std::move(rewardedAdCompleted),
                             std::move(rewardedFailedCallback));
}

bool Tavrisk::isRewardedVideoAvailable() {
    return RVManager::Instance()->isRewardedVideoAdAvailable();
}

bool Tavrisk::isInterestitialAvailable() {
    return InterestitialsManager::Instance()->isInterestitialReadyToShow();
}

bool Tavrisk::isRewardedInterestitialAvailble() {
    return AdmobRVInter::Instance()->isRewardedIntertitialAvailable();
}

void Tavrisk::enabelRVInterAds() {
    RVInterObj->set_active(true);
}

// Answers whether a request may go ahead, which is not quite whether there is a connection: while
// EnableNoInternetCheck is off, as Start leaves it, an offline device is logged and still gets
// true. With the check on, being offline opens the dialog and returns false.
bool Tavrisk::isInternetAvailable() {
    log("Checking Network Aavailability.");
    if (platform::Services::current().reachability().is_reachable()) {
        log("Network Aavailable.");
        return true;
    }
    logEvent("NoInternetConnection");
    log("There is No Network Connection.");
    if (!EnableNoInternetCheck) return true;
    NoInternetDialog->set_active(true);
    return false;
}

void Tavrisk::pauseOpenAdsTemporarily() {
    pauseOpenAds = true;
    log("Temporary OpenAds Paused Enabled");
}

// Does not lift the pause at once but starts the countdown afresh, dropping one already running.
// Calls at 0 and 10 seconds lift the pause at 25, not at 15.
void Tavrisk::enableOpenAdsWhichWereTemporarilyPaused() {
    log("Call sent to Enable Temporary OpenAds Paused");
    if (liftingSequence_) {
        stop_sequence(liftingSequence_);
        liftingSequence_ = {};
    }
    liftingSequence_ = start_sequence(liftOpenAdsPause());
}

engine::Sequence Tavrisk::liftOpenAdsPause() {
    co_await engine::Wait{kOpenAdsPauseSeconds};
    pauseOpenAds = false;
    // Cleared as the sequence ends, so that the next request does not try to stop one that has
    // finished.
    liftingSequence_ = {};
    log("Temporary OpenAds Paused Disabled");
}

void Tavrisk::OnApplicationFocus(bool focus) {
    // Handled before the focus direction is looked at, so the first focus change after a banner
    // click, either way, uses up the click and starts the countdown. A pause in force still holds
    // for the rest of this call, so coming back from the banner's page within the countdown shows
    // no open ad.
    if (isBannerClicked) {
        isBannerClicked = false;
        enableOpenAdsWhichWereTemporarilyPaused();
    }
    if (!focus) {
        log("The App is in Bckground");
        return;
    }
    log("The App is No Longer in Bckground");
    if (pauseOpenAds) {
        log("Cannot Show Open Ads because they are Temporarily Disabled.");
        return;
    }
    if (!AdsSDKInitialized) return;
    log("Show OpenAds on State Changed.");
    if (isOpenAdsAdmob)
        AdmobOpenAds::Instance()->checkForOpenAdsOnStateChanged(true);
    else
        MaxOpenAds::Instance()->checkForOpenAdsOnStateChanged(true);
}

void Tavrisk::logEvent(const std::string& eventName) {
    FirebaseManager::Instance().logEvent(eventName);
}

void Tavrisk::logEventWithStringValueParameter(const std::string& eventName, const std::string& parameterName,
                                               const std::string& value) {
    FirebaseManager::Instance().logEventWithStringValueParameter(eventName, parameterName, value);
}

void Tavrisk::logEventWithIntValueParameter(const std::string& eventName, const std::string& parameterName,
                                            int32_t value) {
    FirebaseManager::Instance().logEventWithIntValueParameter(eventName, parameterName, value);
}

void Tavrisk::logLevelProgression(LevelStatus status, LevelType type, int32_t levelNumber,
                                  LevelFailReason reason) {
    FirebaseManager::Instance().logLevelProgression(status, type, levelNumber, reason);
}

int64_t Tavrisk::getRemoteLong(const std::string& key, int64_t defaultValue) {
    return FirebaseManager::Instance().getRemoteLong(key, defaultValue);
}

bool Tavrisk::getRemoteValuebool(const std::string& key, bool defaultValue) {
    return FirebaseManager::Instance().getRemoteValuebool(key, defaultValue);
}

double Tavrisk::getValueDouble(const std::string& key, double defaultValue) {
    return FirebaseManager::Instance().getValueDouble(key, defaultValue);
}

std::string Tavrisk::getValueString(const std::string& key, const std::string& defaultValue) {
    return FirebaseManager::Instance().getValueString(key, defaultValue);
}

void Tavrisk::setFirebaseRemoteFuntionsForGameLogic(std::function<void(RemoteDefaults&)> defaultsFunction,
                                                    std::function<void()> valuesFunction) {
    FirebaseManager::Instance().setFirebaseRemoteValuesGameLogicFN(std::move(defaultsFunction),
                                                                   std::move(valuesFunction));
}

int32_t Tavrisk::getSessionNumber() {
    return FirebaseManager::Instance().SDKsessionNumber;
}

// Returns true only when the dialog was opened. The level must equal UserReviewLevelNo: with 3,
// level 3 asks, while 2 and 4 do not. Opening the dialog does not record a review; that takes
// setUserReviewValue with a value other than 0, after which the dialog stays away.
bool Tavrisk::ShowRateUsDialog(int32_t currentLevel) {
    if (!(ServiceHooks::isInAppReviewEnabled && ServiceHooks::isInAppReviewEnabled())) {
        log("Review System is Disabled.");
        return false;
    }
    log("Review System is Enabled. Starting Review Logic.");
    if (getUserReviewValue() != 0) {
        log("Cannot Show Review, Already done by User.");
        return false;
    }
    if (currentLevel == UserReviewLevelNo) {
        log("Level Matched.Trying to Show Rating Dialog");
        RateUsDialog->set_active(true);
        return true;
    }
    log("Level Not Matched.Rating Dialog will not be shown.");
    return false;
}

void Tavrisk::setUserReviewValue(int32_t value) {
    kit::MyUtils::SetInt(MyConstants::USER_REVIEWED, value);
}

// Nothing stored reads as 0, which ShowRateUsDialog takes as not yet reviewed.
int32_t Tavrisk::getUserReviewValue() {
    return kit::MyUtils::GetInt(MyConstants::USER_REVIEWED, 0);
}

void Tavrisk::startCheckingForAnUpdate() {
    if (ServiceHooks::startUpdateCheck) ServiceHooks::startUpdateCheck();
}

void Tavrisk::log(const std::string& text) {
    if (EnableLogs) {
        engine::log_info("Tavrisk: " + text);
        return;
    }
    // With logging off, the first line attempted is replaced by a single notice, and later ones
    // are dropped silently.
    if (logOnce) {
        logOnce = false;
        engine::log_info("Tavrisk: All Logs are Disabled");
    }
}

void Tavrisk::logError(const std::string& text) {
    if (EnableLogs) {
        engine::log_error("Tavrisk: " + text);
        return;
    }
    // Reached only with logging off, so the text itself is not written; log at most gives its one
    // notice.
    log(text);
}

// Either part may be absent: a null exception or an empty message skips its own line only.
void Tavrisk::LogException(const std::exception* exception, const std::optional<std::string>& message) {
    if (message) log("Exception Helper Message: " + *message);
    if (exception) log(std::string("Exception: ") + exception->what());
}

}  // namespace services
