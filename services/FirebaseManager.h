/*
 * Gives its callers one shared analytics object, reached through Instance(), which they hand ad,
 * level and free-form events and ask for remote values with a fallback. The typed log methods take
 * enum values, while the general ones take event and parameter names as text. Callers also read
 * its state directly: the interstitial manager tests the ready flag before sending an impression
 * and compares the session number before sending its early-session event.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "kit/RunState.h"
#include "platform/AdTypes.h"
#include "platform/RemoteConfig.h"
#include "services/FirebaseTypes.h"

namespace services {

// The analytics and remote-configuration manager: the launch counter, the remote values that it copies into
// the facade, the services' analytics events and the launch-count rule of app-open ads. A plain object made
// on first use.
class FirebaseManager : public std::enable_shared_from_this<FirebaseManager> {
  public:
    using RemoteDefaults = std::map<std::string, platform::DefaultValue>;

    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        // A shared_ptr owner is what shared_from_this needs; it throws std::bad_weak_ptr on an
        // object that has none.
        std::shared_ptr<FirebaseManager> _Instance;
    };
    // A reference to the slot in the run state, not a second pointer, so a change through either
    // name is seen through both.
    inline static std::shared_ptr<FirebaseManager>& _Instance = kit::RunState::of<RunValues>()._Instance;
    static FirebaseManager& Instance();

    bool _FirebaseOkToUse = false;
    // Interstitial code treats values up to 1 as the early session, so the starting 0 counts as
    // early too.
    int32_t SDKsessionNumber = 0;
    int32_t SDKSessionNumberToShowOpenAdFrom = 0;
    bool logAdRequests = true;
    bool logBannerAdData = false;
    // Starts at -1, which keeps it distinct from a level numbered 0.
    int32_t currentLevelNumber = -1;
    std::string currentLevelType = "Default";
    std::string currentLevelStatus = "Default";
    RemoteDefaults defaults;
    // The map comes by non-const reference, so the function can add or replace defaults in place.
    // Calling it while empty would throw std::bad_function_call.
    std::function<void(RemoteDefaults&)> customRemoteValuesFuntion;
    std::function<void()> setGameLogicRemoteValuesFuntion;

    void InitializeFirebase();
    void updateSessionNumber();
    bool isFirebaseOkToUse() const { return _FirebaseOkToUse; }
    bool shouldShowOpenAdsBasedOnSessionNo();

    void logEvent(const std::string& eventName);
    void logEventWithStringValueParameter(const std::string& eventName, const std::string& parameterName,
                                          const std::string& value);
    void logEventWithIntValueParameter(const std::string& eventName, const std::string& parameterName,
                                       int32_t value);
    void logLevelProgression(LevelStatus status, LevelType type, int32_t levelNumber, LevelFailReason reason);
    // adInfo is empty for a request, since no ad exists yet; interstitial clicks and payments pass
    // the ad's details.
    void logMaxAdData(AdStatus status, AdFormats format, const std::string& placeHolder,
                      const std::optional<platform::AdInfo>& adInfo);
    // Interstitial requests and clicks pass no value here; the paid event does.
    void logAdmobData(AdStatus status, AdFormats format, const std::string& placeHolder,
                      const std::optional<platform::AdValue>& adValue);
    // The mediation network's "ad_impression" event of a paid impression.
    void logAdImpression(const platform::AdInfo& adInfo);

    int64_t getRemoteLong(const std::string& key, int64_t defaultValue);
    bool getRemoteValuebool(const std::string& key, bool defaultValue);
    double getValueDouble(const std::string& key, double defaultValue);
    std::string getValueString(const std::string& key, const std::string& defaultValue);

    void setFirebaseRemoteValuesGameLogicFN(std::function<void(RemoteDefaults&)> defaultsFunction,
                                            std::function<void()> valuesFunction);
    void callFirebaseCustomDefaults();
    void log(const std::string& text);

  private:
    void onDependencies(bool available, const std::string& answer);
    void onDefaultsSet();
    void FetchComplete(bool fetched);
    void giveOpenAdsStartFlag();
    bool eventsSwitchedOn();
};

}  // namespace services
