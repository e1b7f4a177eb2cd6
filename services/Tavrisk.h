#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "kit/RunState.h"
#include "platform/AdTypes.h"
#include "platform/Clock.h"
#include "platform/Consent.h"
#include "platform/RemoteConfig.h"
#include "services/FirebaseTypes.h"

namespace services {

// An id left empty in the scene takes the one the device's settings give.
inline void fill(std::string& field, const std::string& value) {
    if (field.empty()) field = value;
}

// The one entry point of the ads and analytics services: a persistent component of the first scene with the
// ad managers beneath it. Game code calls Instance(), ShowBanner, hideBanner, ShowInterestitial and
// showRewardedVideoAds (placement "Gameplay").
class Tavrisk : public engine::Behaviour {
  public:
    using RemoteDefaults = std::map<std::string, platform::DefaultValue>;

    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<Tavrisk> _Instance;
    };
    inline static engine::Ref<Tavrisk>& _Instance = kit::RunState::of<RunValues>()._Instance;
    // The registered facade; registers the first one in the loaded scenes (and keeps it) when none is. May be
    // empty when no facade exists.
    static engine::Ref<Tavrisk> Instance();

    // ---- scene settings
    std::string SplashSceneName;
    std::string MainMenuSceneName;
    bool GetValuesFromFirebase = true;
    bool EnableLogs = true;
    bool EnableBannerOnInit = false;
    bool isChildDirected = false;
    bool areIntertitialsAdmob = false;
    bool areRewardedAdmob = false;
    // Ad unit ids and the SDK key; left empty in the scene, they come from assets/services.json.
    std::string AdmobOpenAdID;
    std::string AdmobBannerID;
    std::string AdmobBigBannerID;
    std::string AdmobInterID;
    std::string AdmobRVideoID;
    std::string AdmobRVInterID;
    std::string ApplovinSDKKey;
    std::string ApplovinOpenAdID;
    std::string ApplovinBannerUnitID;
    std::string ApplovinBigBannerUnitID;
    std::string ApplovoinInterestitialUnitID;
    std::string ApplovoinRewardedVideoUnitID;
    engine::Ref<engine::GameObject> OpenAdBG;
    engine::Ref<engine::GameObject> RateUsDialog;
    engine::Ref<engine::GameObject> NoInternetDialog;
    engine::Ref<engine::GameObject> RVInterObj;

    // ---- fixed values and run-time state (start values are set in Start)
    std::string sdkVersion = "Tavrisk_2_7";
    bool EnableOpenAds = true;
    bool ShowMultipleOpenAds = true;
    bool DoubleBannerAds = false;
    bool EnableNoInternetCheck = false;
    bool EnableQualityControl = false;
    bool EnableForceUpdate = true;
    bool isTestModeEnabled = false;
    bool enableFirebaseLogs = true;
    bool isBannerAdmob = false;
    bool isBannerAdaptive = true;
    bool isBannerCollapseable = false;
    bool isOpenAdsAdmob = false;
    bool isRVInterAdmob = false;
    int32_t adTimerInter = 0;
    float maxWaitToShowOpenAd = 10;
    int32_t UserReviewLevelNo = 3;
    platform::Clock::TimePoint lastAdShownTime{};
    std::string currentActiveSceneName;
    bool AdsSDKInitialized = false;
    bool SDKInitCallSent = false;
    bool runOnce = false;
    bool bannerCalledBeforeInit = false;
    bool StartFirebaseInitialization = false;
    bool flg_openGoogleReviewDialog = false;
    bool pauseOpenAds = false;
    bool isBannerClicked = false;
    bool bannerHideCallSent = false;
    bool bigBannerHideCallSent = false;
    bool bannerBeingShown = false;
    bool BigbannerBeingShown = false;
    bool OpenAdCheck_BannerBeingShown = false;
    bool OpenAdCheck_BigBannerBeingShown = false;
    bool AdShowingAtTheMoment = false;
    bool AdmobSDKInitialized = false;
    bool _collapseableBanner = false;
    bool _adaptiveBanner = true;
    std::string Placeholder_Banner = "default";
    std::string Placeholder_BigBanner = "default";
    std::string Placeholder_Inter = "default";
    std::string Placeholder_RV = "default";
    std::string Placeholder_RVInter = "default";
    std::string Placeholder_OpenAd = "default";
    bool logOnce = true;
    std::function<void()> SDKInitSuccessCallback;
    // The user's consent answer as the consent SDK gave it; passed on to the ad SDKs.
    bool hasUserConsent = false;

    // ---- operations
    void initTavrisk(platform::AdPosition admobBannerPosition, platform::BannerAnchor maxBannerPosition,
                     bool defaultBannerAdaptive);
    bool isSDKInitialized() const { return AdsSDKInitialized; }
    void setSDKInitCallback(std::function<void()> callback) { SDKInitSuccessCallback = std::move(callback); }
    void StartFirebaseInitializations() { StartFirebaseInitialization = true; }

    void ShowBanner(const std::string& placeHolderName, platform::AdSize size,
                    platform::AdPosition admobPosition, platform::BannerAnchor maxPosition, bool collapsible,
                    bool adaptive);
    void hideBanner();
    void hideBigBanner();
    void showBigBanner(const std::string& placeHolderName, platform::AdPosition admobPosition,
                       platform::BannerAnchor maxPosition);
    bool canShowDoubleBanners() const { return DoubleBannerAds; }

    // True when the interstitial manager hands an ad to its network; `interAdClosed` runs once when it
    // closes.
    bool ShowInterestitial(const std::string& placeHolderName, std::function<void()> interAdClosed = nullptr);
    bool canShowInterBecauseOfTimeCheck();
    void showRewardedVideoAds(const std::string& placeHolderName, std::function<void()> rewardedAdCompleted,
                              std::function<void()> rewardedFailedCallback);
    void showRVInter(const std::string& placeHolderName, std::function<void()> rewardedAdCompleted,
                     std::function<void()> rewardedFailedCallback);
    bool isRewardedVideoAvailable();
    bool isInterestitialAvailable();
    bool isRewardedInterestitialAvailble();
    void enabelRVInterAds();

    bool isInternetAvailable();

    void pauseOpenAdsTemporarily();
    void enableOpenAdsWhichWereTemporarilyPaused();
    bool isOpenAdsPaused() const { return pauseOpenAds; }

    void logEvent(const std::string& eventName);
    void logEventWithStringValueParameter(const std::string& eventName, const std::string& parameterName,
                                          const std::string& value);
    void logEventWithIntValueParameter(const std::string& eventName, const std::string& parameterName,
                                       int32_t value);
    void logLevelProgression(LevelStatus status, LevelType type, int32_t levelNumber, LevelFailReason reason);
    int64_t getRemoteLong(const std::string& key, int64_t defaultValue);
    bool getRemoteValuebool(const std::string& key, bool defaultValue);
    double getValueDouble(const std::string& key, double defaultValue);
    std::string getValueString(const std::string& key, const std::string& defaultValue);
    void setFirebaseRemoteFuntionsForGameLogic(std::function<void(RemoteDefaults&)> defaultsFunction,
                                               std::function<void()> valuesFunction);
    int32_t getSessionNumber();

    // The game's own rating dialog and the store's review and update flows.
    bool ShowRateUsDialog(int32_t currentLevel);
    void setUserReviewValue(int32_t value);
    int32_t getUserReviewValue();
    void openReviewDialogByGoogle() { flg_openGoogleReviewDialog = true; }
    void startCheckingForAnUpdate();

    void log(const std::string& text);
    // An error line of the services: the same prefix and switch as log, at error level.
    void logError(const std::string& text);
    void LogException(const std::exception* exception, const std::optional<std::string>& message);

    // A number as the services write it in log lines: "10", "7.5", "0.0025".
    static std::string toText(double value);
    // Seconds since lastAdShownTime, on the device's clock.
    double secondsSinceLastAd() const;
    static platform::Clock::TimePoint utcNow();
    // Whether the active scene is still the splash.
    bool onSplash() const { return currentActiveSceneName == SplashSceneName; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focus) override;

  private:
    bool rewardedRequestAllowed(const std::function<void()>& failed);
    engine::Sequence liftOpenAdsPause();
    void initAdsSDKs();
    void askForConsent();
    void onConsentInfoUpdated(const std::optional<platform::FormError>& error);
    void onConsentFormDone(const std::optional<platform::FormError>& formError);
    void fillIdsFromSettings();

    engine::SequenceHandle liftingSequence_;
    int sceneListener_ = 0;
};

}  // namespace services
