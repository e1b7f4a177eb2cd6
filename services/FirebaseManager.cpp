/*
 * Brings up Firebase in a chain of callbacks: dependency check, default values, fetch, activation,
 * then FetchComplete, which copies the remote settings into Tavrisk and starts the services that
 * wait for them. If the dependencies are unavailable, onDependencies starts those services itself
 * with the settings at hand. The event methods share two gates, the enableFirebaseLogs switch and
 * _FirebaseOkToUse, which onDefaultsSet raises. The level last reported through
 * logLevelProgression is remembered and attached to later ad events.
 */
#include "services/FirebaseManager.h"

#include <chrono>

#include "kit/MyUtils.h"
#include "platform/Services.h"
#include "services/AdmobOpenAds.h"
#include "services/Keys.h"
#include "services/MaxOpenAds.h"
#include "services/ServiceHooks.h"
#include "services/Tavrisk.h"
#include "services/Tavrisk_ByteBrew.h"

namespace services {

namespace {

// 43200 seconds. Remote Config may answer a fetch from its cache while the cached values are
// younger than this, so a changed setting can take up to twelve hours to arrive.
constexpr double kFetchCacheExpirySeconds = 12 * 60 * 60;

std::string yes_no(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// Created on first use and owned by a shared_ptr. weak_from_this depends on that ownership:
// without it the pointers captured by the callbacks would be empty and the start-up chain would
// stop silently.
FirebaseManager& FirebaseManager::Instance() {
    if (!_Instance) _Instance = std::make_shared<FirebaseManager>();
    return *_Instance;
}

// Needs a live Tavrisk instance, and so does every method here that logs.
void FirebaseManager::log(const std::string& text) {
    Tavrisk::Instance()->log(text);
}

// Adds one to the stored count and saves it at once: a stored 4 makes this session 5. With nothing
// stored, counting goes on from the member's current value. Each call counts as a session, so
// InitializeFirebase should run once per launch.
void FirebaseManager::updateSessionNumber() {
    SDKsessionNumber = kit::MyUtils::GetInt(MyConstants::SDK_SESSION_NUMBER, SDKsessionNumber) + 1;
    kit::MyUtils::SetInt(MyConstants::SDK_SESSION_NUMBER, SDKsessionNumber);
    log("User Session No is " + std::to_string(SDKsessionNumber));
}

void FirebaseManager::InitializeFirebase() {
    updateSessionNumber();
    // The callbacks hold weak pointers, so a pending platform answer neither keeps the manager
    // alive nor reaches it after it is destroyed.
    std::weak_ptr<FirebaseManager> weak = weak_from_this();
    platform::Services::current().analytics().check_and_fix_dependencies(
        [weak](platform::DependencyStatus status) {
            if (auto self = weak.lock())
                self->onDependencies(status == platform::DependencyStatus::Available,
                                     platform::to_string(status));
        });
}

void FirebaseManager::onDependencies(bool available, const std::string& answer) {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    // No fetch will follow on this path, so the start-up work that FetchComplete does at its end
    // is done here. The AppsFlyer hook receives false here and true after a completed fetch.
    if (!available) {
        tavrisk->logError("Could not resolve all Firebase dependencies: " + answer);
        tavrisk->GetValuesFromFirebase = false;
        giveOpenAdsStartFlag();
        tavrisk->isInternetAvailable();
        Tavrisk_ByteBrew::Instance().initByteBrew();
        if (ServiceHooks::initAppsFlyer) ServiceHooks::initAppsFlyer(false);
        return;
    }
    // An unset hook counts as in-app review being off.
    bool inAppReview = ServiceHooks::isInAppReviewEnabled && ServiceHooks::isInAppReviewEnabled();
    // Remote Config answers with these when the console has no value for a key. Many entries carry
    // the current Tavrisk setting, so a key left out of the console keeps the app's own
    // configuration. Whole numbers are given as int64_t, the type getRemoteLong reads back. A key
    // newly read in FetchComplete needs an entry here too.
    defaults = {
        {"SDKEnableLogs", tavrisk->EnableLogs},
        {"SDKDoubleBannerAds", tavrisk->DoubleBannerAds},
        {"SDKEnableOpenAds", tavrisk->EnableOpenAds},
        {"SDKMultipleOpenAds", tavrisk->ShowMultipleOpenAds},
        {"SDKTestMode", false},
        {"SDKEnableQualityControl", tavrisk->EnableQualityControl},
        {"SDK_adTimerInter", static_cast<int64_t>(tavrisk->adTimerInter)},
        {"SDKEnableInAppReview", inAppReview},
        {"SDKisBannerAdaptive", tavrisk->isBannerAdaptive},
        {"SDKEnableFirebaseLogs", tavrisk->enableFirebaseLogs},
        {"SDKmaxWaitToShowOpenAd", int64_t{7}},
        {"UserReviewLevelNo", int64_t{5}},
        {"SDKisBannerAdmob", false},
        {"SDKisOpenAdsAdmob", false},
        {"SDKEnableForceUpdate", false},
        {"SDKEnableNoInternetCheck", tavrisk->EnableNoInternetCheck},
        {"SDKSessionNumberToShowOpenAdFrom", int64_t{0}},
        {"SDKareIntertitialsAdmob", false},
        {"SDKareRewardedAdmob", false},
        {"isRVInterAdmob", false},
        {"isBannerCollapseable", false},
        {"LogAdRequests", logAdRequests},
        {"LogBannerAdData", logBannerAdData},
    };
    // Has to run before set_defaults, so that the entries the game adds or replaces are part of
    // the table handed over.
    callFirebaseCustomDefaults();
    std::weak_ptr<FirebaseManager> weak = weak_from_this();
    platform::Services::current().remote_config().set_defaults(defaults, [weak] {
        if (auto self = weak.lock()) self->onDefaultsSet();
    });
}

void FirebaseManager::callFirebaseCustomDefaults() {
    if (customRemoteValuesFuntion) customRemoteValuesFuntion(defaults);
    log("Custom Default Values Set.");
}

void FirebaseManager::onDefaultsSet() {
    // Raised before the fetch: from here on events are sent and the getters answer from the
    // registered defaults, even while the remote values are still on their way.
    _FirebaseOkToUse = true;
    log("Firebase is ready");
    if (!Tavrisk::Instance()->GetValuesFromFirebase) return;
    std::weak_ptr<FirebaseManager> weak = weak_from_this();
    platform::Services::current().remote_config().fetch(kFetchCacheExpirySeconds, [weak](bool fetched) {
        // Activation is what makes fetched values visible to get_value, so the settings are read
        // from its callback and not straight after the fetch.
        platform::Services::current().remote_config().activate([weak, fetched](bool activated) {
            auto self = weak.lock();
            if (self && activated) self->FetchComplete(fetched);
        });
    });
}

// The order matters: first the settings are copied, then the game's hook runs, then test units
// replace the ad ids, and last come the services that use all of these. The fallback arguments
// count only while _FirebaseOkToUse is false; after onDefaultsSet the defaults table takes their
// place.
void FirebaseManager::FetchComplete(bool /*fetched*/) {
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    Tavrisk& t = *tavrisk;
    t.EnableLogs = getRemoteValuebool("SDKEnableLogs", t.EnableLogs);
    t.DoubleBannerAds = getRemoteValuebool("SDKDoubleBannerAds", t.DoubleBannerAds);
    t.EnableOpenAds = getRemoteValuebool("SDKEnableOpenAds", t.EnableOpenAds);
    t.ShowMultipleOpenAds = getRemoteValuebool("SDKMultipleOpenAds", t.ShowMultipleOpenAds);
    t.EnableQualityControl = getRemoteValuebool("SDKEnableQualityControl", t.EnableQualityControl);
    // Remote numbers arrive as 64-bit values and are narrowed to the field's type, so a console
    // value has to fit in 32 bits.
    t.adTimerInter = static_cast<int32_t>(getRemoteLong("SDK_adTimerInter", t.adTimerInter));
    t.isBannerAdaptive = getRemoteValuebool("SDKisBannerAdaptive", t.isBannerAdaptive);
    t.enableFirebaseLogs = getRemoteValuebool("SDKEnableFirebaseLogs", t.enableFirebaseLogs);
    // Read as a whole number and then converted, so 7 becomes 7.0. The 7 here and the 5 below
    // repeat the entries in the defaults table and should change together with them.
    t.maxWaitToShowOpenAd = static_cast<float>(getRemoteLong("SDKmaxWaitToShowOpenAd", 7));
    t.UserReviewLevelNo = static_cast<int32_t>(getRemoteLong("UserReviewLevelNo", 5));
    t.isBannerAdmob = getRemoteValuebool("SDKisBannerAdmob", false);
    t.isOpenAdsAdmob = getRemoteValuebool("SDKisOpenAdsAdmob", false);
    t.isTestModeEnabled = getRemoteValuebool("SDKTestMode", false);
    t.EnableNoInternetCheck = getRemoteValuebool("SDKEnableNoInternetCheck", t.EnableNoInternetCheck);
    SDKSessionNumberToShowOpenAdFrom =
        static_cast<int32_t>(getRemoteLong("SDKSessionNumberToShowOpenAdFrom", 0));
    t.areIntertitialsAdmob = getRemoteValuebool("SDKareIntertitialsAdmob", false);
    t.areRewardedAdmob = getRemoteValuebool("SDKareRewardedAdmob", false);
    bool inAppReview = getRemoteValuebool("SDKEnableInAppReview", false);
    if (ServiceHooks::setInAppReviewEnabled) ServiceHooks::setInAppReviewEnabled(inAppReview);
    t.isRVInterAdmob = getRemoteValuebool("isRVInterAdmob", false);
    t.isBannerCollapseable = getRemoteValuebool("isBannerCollapseable", false);
    logAdRequests = getRemoteValuebool("LogAdRequests", logAdRequests);
    logBannerAdData = getRemoteValuebool("LogBannerAdData", logBannerAdData);
    t.EnableForceUpdate = getRemoteValuebool("SDKEnableForceUpdate", false);

    // Called once the SDK settings are in place, so the game's function can read both those and
    // its own remote keys.
    if (setGameLogicRemoteValuesFuntion) setGameLogicRemoteValuesFuntion();

    log("FirebaseFetchData:Complete: EnableLogs:" + yes_no(t.EnableLogs) +
        " TestMode:" + yes_no(t.isTestModeEnabled) + " DoubleBannerAds:" + yes_no(t.DoubleBannerAds) +
        " BannerAdmob:" + yes_no(t.isBannerAdmob) + " EnableOpenAds:" + yes_no(t.EnableOpenAds) +
        " MultipleOpenAds:" + yes_no(t.ShowMultipleOpenAds) + " OpenAdsAdmob:" + yes_no(t.isOpenAdsAdmob) +
        " QualityControl:" + yes_no(t.EnableQualityControl) +
        " adTimerInter:" + std::to_string(t.adTimerInter) + " BannerAdaptive:" + yes_no(t.isBannerAdaptive) +
        " FirebaseLogs:" + yes_no(t.enableFirebaseLogs) +
        " maxWaitToShowOpenAd:" + Tavrisk::toText(t.maxWaitToShowOpenAd) +
        " InAppReview:" + yes_no(inAppReview) + " UserReviewLevelNo:" + std::to_string(t.UserReviewLevelNo) +
        " IntertitialsAdmob:" + yes_no(t.areIntertitialsAdmob) +
        " RewardedAdmob:" + yes_no(t.areRewardedAdmob) + " RVInterAdmob:" + yes_no(t.isRVInterAdmob) +
        " ForceUpdate:" + yes_no(t.EnableForceUpdate) +
        " NoInternetCheck:" + yes_no(t.EnableNoInternetCheck) +
        " SessionNumberToShowOpenAdFrom:" + std::to_string(SDKSessionNumberToShowOpenAdFrom) +
        " BannerCollapseable:" + yes_no(t.isBannerCollapseable) + " LogAdRequests:" + yes_no(logAdRequests) +
        " LogBannerAdData:" + yes_no(logBannerAdData));

    // Swaps the AdMob ids in memory for test units, before the rewarded interstitials are enabled
    // and the open ads get their start flag. Both banner sizes share the one Banner test unit.
    if (t.isTestModeEnabled) {
        const platform::NetworkIds& admob = platform::Services::current().ids().admob;
        t.AdmobOpenAdID = admob.test_unit(platform::AdFormat::AppOpen);
        t.AdmobBannerID = admob.test_unit(platform::AdFormat::Banner);
        t.AdmobBigBannerID = admob.test_unit(platform::AdFormat::Banner);
        t.AdmobInterID = admob.test_unit(platform::AdFormat::Interstitial);
        t.AdmobRVideoID = admob.test_unit(platform::AdFormat::Rewarded);
        t.AdmobRVInterID = admob.test_unit(platform::AdFormat::RewardedInterstitial);
    }

    // Moves the last-ad time back by one full interval, so the wait between ads already counts as
    // served. With an interval of 30, a last ad at second 100 becomes 70, and at second 100 the
    // elapsed time is already 30. This has to follow the reading of adTimerInter, and a repeated
    // call would shift the time again.
    t.lastAdShownTime -= std::chrono::seconds(t.adTimerInter);
    log("Setting LAST at Fetch Complete.");

    Tavrisk_ByteBrew::Instance().initByteBrew();
    if (ServiceHooks::initAppsFlyer) ServiceHooks::initAppsFlyer(true);
    if (t.isRVInterAdmob) t.enabelRVInterAds();
    giveOpenAdsStartFlag();
    t.isInternetAvailable();
}

// Raises the start flag on just one of the two open-ad classes. The choice reads isOpenAdsAdmob,
// so FetchComplete calls this after copying that setting; on the failure path the value Tavrisk
// already holds decides.
void FirebaseManager::giveOpenAdsStartFlag() {
    if (Tavrisk::Instance()->isOpenAdsAdmob)
        AdmobOpenAds::Instance()->CallFromFirebase_StartOpenAdFuntionality = true;
    else
        MaxOpenAds::Instance()->CallFromFirebase_StartOpenAdFuntionality = true;
}

// The threshold itself is included: with 3, session 2 is refused and session 3 passes. The default
// of 0 holds no session back.
bool FirebaseManager::shouldShowOpenAdsBasedOnSessionNo() {
    if (SDKsessionNumber < SDKSessionNumberToShowOpenAdFrom) {
        log("OpenAds are Disabled because of Session Numbers.");
        return false;
    }
    log("Session Check Matched for OpenAds. Should Show OpenAds.");
    return true;
}

// Logs the refusal itself, so callers simply return on false.
bool FirebaseManager::eventsSwitchedOn() {
    if (Tavrisk::Instance()->enableFirebaseLogs) return true;
    log("Firebase Custom Logs are Disabled. No Custom event will be logged.");
    return false;
}

void FirebaseManager::logEvent(const std::string& eventName) {
    // ByteBrew gets the event ahead of both gates, so switching Firebase events off does not
    // silence it.
    Tavrisk_ByteBrew::Instance().logSimpleEvent(eventName);
    if (!eventsSwitchedOn()) return;
    if (!_FirebaseOkToUse) {
        log("Firebase is not Ready to use for Analytics.");
        return;
    }
    platform::Services::current().analytics().log_event(eventName);
    log("FBEvent Loged: " + eventName);
}

void FirebaseManager::logEventWithStringValueParameter(const std::string& eventName,
                                                       const std::string& parameterName,
                                                       const std::string& value) {
    // As in logEvent, ByteBrew is served first, whatever the Firebase gates say.
    Tavrisk_ByteBrew::Instance().logParametierizedEvent(eventName, parameterName, value);
    if (!eventsSwitchedOn()) return;
    if (!_FirebaseOkToUse) {
        log("Firebase is not Ready to use for Analytics.");
        return;
    }
    platform::Analytics& analytics = platform::Services::current().analytics();
    // With an empty name or value the event still goes out, just without its parameter.
    if (parameterName.empty() || value.empty()) {
        analytics.log_event(eventName);
        return;
    }
    analytics.log_event(eventName, {{parameterName, value}});
    log("FBEvent Loged Parameterized: " + eventName + " " + parameterName + " " + value);
}

// Sends to Firebase alone, with no ByteBrew call. The value is widened to int64_t, the integer
// type used for event parameters here, and an empty parameter name sends the bare event.
void FirebaseManager::logEventWithIntValueParameter(const std::string& eventName,
                                                    const std::string& parameterName, int32_t value) {
    if (!eventsSwitchedOn()) return;
    if (!_FirebaseOkToUse) {
        log("Firebase is not Ready to use for Analytics.");
        return;
    }
    platform::Analytics& analytics = platform::Services::current().analytics();
    if (parameterName.empty()) {
        analytics.log_event(eventName);
        return;
    }
    analytics.log_event(eventName, {{parameterName, static_cast<int64_t>(value)}});
    log("FBEvent Loged Parameterized: " + eventName + " " + parameterName + " " + std::to_string(value));
}

void FirebaseManager::logLevelProgression(LevelStatus status, LevelType type, int32_t levelNumber,
                                          LevelFailReason reason) {
    log(std::string("ProgressionEvent::") + to_string(status) + ":" + to_string(type) + ":" +
        std::to_string(levelNumber) + ": " + to_string(reason));
    // Stored ahead of the gates, so later ad events name the right level even when this event is
    // not sent.
    currentLevelNumber = levelNumber;
    currentLevelStatus = to_string(status);
    currentLevelType = to_string(type);
    if (!eventsSwitchedOn()) return;
    if (!_FirebaseOkToUse) {
        log("Firebase has issues cannot log Event.");
        return;
    }
    // The status text is the event's name, so each status appears as an event of its own in the
    // reports.
    platform::Services::current().analytics().log_event(
        to_string(status), {{"LevelType", std::string(to_string(type))},
                            {"LevelNo", static_cast<int64_t>(levelNumber)},
                            {"LevelFailReason", std::string(to_string(reason))}});
}

// The status becomes the event name and the ad's details its parameters. Requests and banners each
// have a switch of their own, checked before readiness, so a banner request needs both switches
// on.
void FirebaseManager::logMaxAdData(AdStatus status, AdFormats format, const std::string& placeHolder,
                                   const std::optional<platform::AdInfo>& adInfo) {
    if (!eventsSwitchedOn()) return;
    if (status == AdStatus::AdRequest && !logAdRequests) {
        log("Not logging ADREQUESTS to FB");
        return;
    }
    if (format == AdFormats::Banner && !logBannerAdData) {
        log("Not logging BannerAd Data to FB");
        return;
    }
    if (!_FirebaseOkToUse) {
        log("Firebase has issues cannot log Event.");
        return;
    }
    bool request = status == AdStatus::AdRequest;
    // A request has no ad behind it yet, so missing data is accepted there. For any other status
    // this check is what makes the adInfo accesses below valid.
    if (!request && !adInfo) {
        log("Critical Issue Found, Max Data is Null and AdStatus is no Requesting. Check Integration.");
        return;
    }
    std::vector<platform::Parameter> parameters{
        {"Placeholder", request ? std::string("N.A") : placeHolder},
        {"LevelNo", static_cast<int64_t>(currentLevelNumber)},
        {"AdSource", request ? std::string("N.A") : adInfo->network_name},
        {"AdPlatform", std::string("Max")},
        {"AdUnitName", request ? std::string("N.A") : adInfo->ad_unit_identifier},
        {"Currency", std::string("USD")},
    };
    // Revenue is text for a request and the ad's own figure otherwise. The two branches keep each
    // value in its own type, which one conditional expression could not do for text and a number.
    if (request)
        parameters.push_back({"Revenue", std::string("N.A")});
    else
        parameters.push_back({"Revenue", adInfo->revenue});
    parameters.push_back({"LevelType", currentLevelType});
    parameters.push_back({"AdFormat", std::string(to_string(format))});
    platform::Services::current().analytics().log_event(to_string(status), parameters);
    log(request ? "Max Request Data Log Successful" : "Max Ad Data Log Successful");
}

void FirebaseManager::logAdmobData(AdStatus status, AdFormats format, const std::string& placeHolder,
                                   const std::optional<platform::AdValue>& adValue) {
    if (!eventsSwitchedOn()) return;
    if (!_FirebaseOkToUse) {
        log("Firebase has issues cannot log Event.");
        return;
    }
    std::vector<platform::Parameter> parameters{
        {"Placeholder", placeHolder},       {"LevelNo", static_cast<int64_t>(currentLevelNumber)},
        {"AdSource", std::string("N.A")},   {"AdPlatform", std::string("Admob")},
        {"AdUnitName", std::string("N.A")},
    };
    // Only a paid event that carries a value reports money; a paid status without one falls to the
    // N.A branch like the rest.
    if (status == AdStatus::AdPaid && adValue) {
        parameters.push_back({"Currency", adValue->currency_code});
        // AdMob states revenue in millionths of the currency unit: 2500000 becomes 2.5. The
        // division is done in float, so about seven significant digits remain after widening to
        // double.
        float revenue = static_cast<float>(adValue->value_micros) / 1000000.0f;
        parameters.push_back({"Revenue", static_cast<double>(revenue)});
    } else {
        parameters.push_back({"Currency", std::string("N.A")});
        parameters.push_back({"Revenue", std::string("N.A")});
    }
    parameters.push_back({"LevelType", currentLevelType});
    parameters.push_back({"AdFormat", std::string(to_string(format))});
    platform::Services::current().analytics().log_event(to_string(status), parameters);
    log("Admob Ad Data Log Successful");
}

// Uses the event and parameter names that Google Analytics knows for ad revenue; under other names
// it would count as an ordinary custom event. The value needs its currency beside it to be counted
// as revenue.
void FirebaseManager::logAdImpression(const platform::AdInfo& adInfo) {
    platform::Services::current().analytics().log_event("ad_impression",
                                                        {{"ad_platform", std::string("AppLovin")},
                                                         {"ad_source", adInfo.network_name},
                                                         {"ad_unit_name", adInfo.ad_unit_identifier},
                                                         {"ad_format", adInfo.ad_format},
                                                         {"value", adInfo.revenue},
                                                         {"currency", std::string("USD")}});
}

// defaultValue is returned only before Firebase is ready. Afterwards Remote Config alone decides,
// so a key missing from both the console and the defaults table does not fall back to this
// argument.
int64_t FirebaseManager::getRemoteLong(const std::string& key, int64_t defaultValue) {
    if (!_FirebaseOkToUse) return defaultValue;
    int64_t value = platform::Services::current().remote_config().get_value(key).as_long();
    log("Getting Remote Value for Key: " + key + " Value:" + std::to_string(value));
    return value;
}

// Follows the same readiness rule as getRemoteLong.
bool FirebaseManager::getRemoteValuebool(const std::string& key, bool defaultValue) {
    if (!_FirebaseOkToUse) return defaultValue;
    bool value = platform::Services::current().remote_config().get_value(key).as_bool();
    log("Getting Remote Value for Key: " + key + " Value:" + yes_no(value));
    return value;
}

double FirebaseManager::getValueDouble(const std::string& key, double defaultValue) {
    if (!_FirebaseOkToUse) return defaultValue;
    log("Getting Remote Value for Key: " + key + " Value:" + Tavrisk::toText(defaultValue));
    return platform::Services::current().remote_config().get_value(key).as_double();
}

std::string FirebaseManager::getValueString(const std::string& key, const std::string& defaultValue) {
    if (!_FirebaseOkToUse) return defaultValue;
    log("Getting Remote Value for Key: " + key + " Value:" + defaultValue);
    return platform::Services::current().remote_config().get_value(key).as_string();
}

// Register before InitializeFirebase: the defaults function runs once the dependencies are found
// and the values function at the end of the fetch, and neither is called later to catch up. Both
// are replaced together, and an empty function switches its step off.
void FirebaseManager::setFirebaseRemoteValuesGameLogicFN(
    std::function<void(RemoteDefaults&)> defaultsFunction, std::function<void()> valuesFunction) {
    customRemoteValuesFuntion = std::move(defaultsFunction);
    setGameLogicRemoteValuesFuntion = std::move(valuesFunction);
}

}  // namespace services
