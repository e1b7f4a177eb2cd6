#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "kit/RunState.h"
#include "platform/AdTypes.h"

namespace services {

// Starts the attribution SDK and reports every paid ad impression of both networks to it. Persistent; belongs
// in the first scene, since it must exist before remote configuration completes. The newest one registers.
class Tavrisk_AppsFlyer : public engine::Behaviour {
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<Tavrisk_AppsFlyer> _Instance;
        std::unique_ptr<Tavrisk_AppsFlyer> plain_;
    };

  public:
    inline static engine::Ref<Tavrisk_AppsFlyer>& _Instance = kit::RunState::of<RunValues>()._Instance;
    // The registered wrapper; when none is, a plain one outside any scene, which cannot start the SDK.
    static engine::Ref<Tavrisk_AppsFlyer> Instance();

    // Left empty in the scene, they come from assets/services.json.
    std::string AppsFlyerDevKey;
    std::string ItunesID;
    bool ObjAddedToScene = false;
    bool AppsFlyerInit_Sent = false;
    bool callbackNotSet = false;

    void initAppsFlyer(bool analyticsAvailable);
    void trackMaxRevenue(const platform::AdInfo& adInfo);
    void trackAdmobRevenue(const platform::AdValue& adValue);

    // The SDK's callbacks.
    void AppsFlyerOnRequestResponse(int statusCode);
    void onConversionDataSuccess(const std::map<std::string, std::string>& conversionData);
    void onConversionDataFail(const std::string& error);

    void Awake() override;
    void Update() override;

    // Also connects the ad managers' attribution hooks.
    static void register_type();

  private:
    // Started and in a scene; otherwise the report is dropped with a log line.
    bool reportable();

    inline static std::unique_ptr<Tavrisk_AppsFlyer>& plain_ = kit::RunState::of<RunValues>().plain_;
};

}  // namespace services
