/*
 * Passes ad revenue from two ad networks to the platform's attribution service once that service
 * has been started. register_type() installs the hooks through which calls arrive, and each hook
 * looks up Instance() anew. Awake() registers a scene object and fills in its ids, then
 * initAppsFlyer() starts the service and opens the gate that reportable() checks. A report made
 * before that is logged and dropped, not queued.
 */
#include "services/Tavrisk_AppsFlyer.h"

#include "engine/BindWeak.h"
#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "platform/Services.h"
#include "services/ServiceHooks.h"
#include "services/ServiceLog.h"
#include "services/Tavrisk.h"

namespace services {

namespace {

// The attribution SDK's names of the two ad networks as mediation networks.
const char* kMediationMax = "applovinmax";
const char* kMediationAdmob = "googleadmob";

}  // namespace

engine::Ref<Tavrisk_AppsFlyer> Tavrisk_AppsFlyer::Instance() {
    // plain_ owns the fallback object and _Instance only refers to it. Awake() is what sets
    // ObjAddedToScene, so on the fallback initAppsFlyer() logs and returns.
    if (!_Instance) {
        plain_ = std::make_unique<Tavrisk_AppsFlyer>();
        _Instance = plain_.get();
    }
    return _Instance;
}

void Tavrisk_AppsFlyer::Awake() {
    // Assigned without a check, so a later object takes over from an earlier one or from the plain
    // fallback. AppsFlyerInit_Sent belongs to the object, so the new one drops reports until
    // initAppsFlyer() has run on it.
    _Instance = this;
    ObjAddedToScene = true;
    engine::dont_destroy_on_load(game_object());
    const platform::ServiceIds& ids = platform::Services::current().ids();
    fill(AppsFlyerDevKey, ids.attribution_dev_key);
    fill(ItunesID, ids.attribution_app_id);
}

void Tavrisk_AppsFlyer::Update() {
    // True means nothing is left to do here. The listener is added on the first frame at most, and
    // not at all if initAppsFlyer() ran before that frame.
    if (callbackNotSet) return;
    callbackNotSet = true;
    platform::Services::current().attribution().add_request_response_listener(
        engine::bind_weak(this, &Tavrisk_AppsFlyer::AppsFlyerOnRequestResponse));
}

void Tavrisk_AppsFlyer::initAppsFlyer(bool analyticsAvailable) {
    if (!ObjAddedToScene) {
        ServiceLog::log("AppsFlyer Obj is Not Added to Scene.");
        return;
    }
    callbackNotSet = true;
    bool debug = Tavrisk::Instance()->isTestModeEnabled;
    platform::Services& services = platform::Services::current();
    platform::Attribution& attribution = services.attribution();
    attribution.set_is_debug(debug);
    // The listener is handed over with init(), so it is in place before start() is called.
    platform::ConversionListener listener;
    listener.conversion_data_success =
        engine::bind_weak(this, [](Tavrisk_AppsFlyer& self, const std::map<std::string, std::string>& data) {
            self.onConversionDataSuccess(data);
        });
    listener.conversion_data_fail = engine::bind_weak(this, &Tavrisk_AppsFlyer::onConversionDataFail);
    attribution.init(AppsFlyerDevKey, ItunesID, std::move(listener));
    attribution.start();
    attribution.start_ad_revenue(debug);
    if (analyticsAvailable) {
        // The listener captures nothing and fetches the service when a token arrives, so it does
        // not depend on this object still existing.
        services.analytics().add_token_listener([](const std::string& token) {
            platform::Services::current().attribution().update_server_uninstall_token(token);
        });
    }
    AppsFlyerInit_Sent = true;
}

bool Tavrisk_AppsFlyer::reportable() {
    if (AppsFlyerInit_Sent && ObjAddedToScene) return true;
    ServiceLog::log("Either AppsFlyer SDK is not Inited or AppsFlyer Tavrisk Obj is Not Placed in Scene");
    return false;
}

void Tavrisk_AppsFlyer::trackMaxRevenue(const platform::AdInfo& adInfo) {
    if (!reportable()) return;
    ServiceLog::log("START.......AF,Rev," + Tavrisk::toText(adInfo.revenue));
    platform::AdRevenue revenue;
    revenue.monetization_network = adInfo.network_name;
    revenue.mediation_network = kMediationMax;
    // This network's revenue is always labelled as US dollars, while the other network's report
    // carries the currency that came with the value.
    revenue.currency = "USD";
    revenue.revenue = adInfo.revenue;
    revenue.params = {{"ad_unit", adInfo.ad_unit_identifier}, {"ad_type", adInfo.ad_format}};
    platform::Services::current().attribution().log_ad_revenue(revenue);
}

void Tavrisk_AppsFlyer::trackAdmobRevenue(const platform::AdValue& adValue) {
    if (!reportable()) return;
    platform::AdRevenue revenue;
    revenue.monetization_network = "Admob";
    revenue.mediation_network = kMediationAdmob;
    revenue.currency = adValue.currency_code;
    // The value comes in millionths of a currency unit: 2500 becomes 0.0025. The cast comes before
    // the division, since dividing whole numbers would turn that into 0.
    revenue.revenue = static_cast<float>(adValue.value_micros) / 1000000.0f;
    platform::Services::current().attribution().log_ad_revenue(revenue);
}

void Tavrisk_AppsFlyer::AppsFlyerOnRequestResponse(int statusCode) {
    ServiceLog::log("AppsFlyerOnRequestResponse status code " + std::to_string(statusCode));
}

void Tavrisk_AppsFlyer::onConversionDataSuccess(
    const std::map<std::string, std::string>& /*conversionData*/) {
    // What the install came from is the user's data: only its arrival is logged.
    ServiceLog::log("onConversionDataSuccess: conversion data received");
}

void Tavrisk_AppsFlyer::onConversionDataFail(const std::string& error) {
    ServiceLog::log("onConversionDataFail " + error);
}

void Tavrisk_AppsFlyer::register_type() {
    engine::Registry::instance()
        .add<Tavrisk_AppsFlyer>("Tavrisk_AppsFlyer")
        .field("AppsFlyerDevKey", &Tavrisk_AppsFlyer::AppsFlyerDevKey)
        .field("ItunesID", &Tavrisk_AppsFlyer::ItunesID);
    // The ad code reaches this class through these hooks. Going through Instance() on each call
    // means that a newly registered object gets the next report, with no need to set the hooks
    // again.
    ServiceHooks::initAppsFlyer = [](bool analyticsAvailable) {
        Instance()->initAppsFlyer(analyticsAvailable);
    };
    ServiceHooks::trackMaxRevenue = [](const platform::AdInfo& adInfo) {
        Instance()->trackMaxRevenue(adInfo);
    };
    ServiceHooks::trackAdmobRevenue = [](const platform::AdValue& adValue) {
        Instance()->trackAdmobRevenue(adValue);
    };
}

}  // namespace services
