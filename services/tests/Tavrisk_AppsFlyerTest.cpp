/*
 * Checks when the attribution wrapper starts the simulated SDK, which keys and debug flag it
 * passes on, and what becomes of ad revenue reports. Each test boots the first scene with or
 * without the wrapper object, waits for a trace entry or the wrapper's own flag, and compares the
 * recorded data. Revenue enters through the service hooks as it would from an ad network, so the
 * path from hook to wrapper to SDK is covered as a whole.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/ServiceHooks.h"
#include "services/Tavrisk_AppsFlyer.h"
#include "services/tests/FirstSceneFixture.h"

namespace {

using services_testing::FirstSceneTest;

const char* kWrapper = R"({"name": "Tavrisk_AppsFlyer", "components": [{"type": "Tavrisk_AppsFlyer"}]})";

class Attribution : public FirstSceneTest {
  protected:
    // Gives the data of the newest entry with this name, or a JSON null when there is none.
    // Indexing that null by key gives null again, so a comparison against it fails instead of
    // reading past the end.
    nlohmann::json last(const std::string& name) {
        auto entries = sim.trace().find("attribution", name);
        return entries.empty() ? nlohmann::json() : entries.back().data;
    }
};

TEST_F(Attribution, StartsAfterRemoteValuesWithTheKeysOfTheSettings) {
    bootWithToMenu(kWrapper);
    ASSERT_TRUE(sim.until([&] { return traced("attribution", "start"); }, 5));
    // The trace tells only whether the developer key was set, not its value, while the app id can
    // be compared in full.
    EXPECT_TRUE(last("init")["dev_key_set"].get<bool>());
    EXPECT_EQ(last("init")["app_id"], services->ids().attribution_app_id);
    EXPECT_EQ(last("set_is_debug"), false) << "test mode is off as shipped";
    EXPECT_EQ(last("start_ad_revenue")["debug"], false);
    // The push token and the reply to the start request are looked for a few frames after the
    // start itself.
    sim.frames(3);
    EXPECT_TRUE(traced("attribution", "update_server_uninstall_token"))
        << "analytics hands over its push token";
    EXPECT_TRUE(sim.logged("Tavrisk: AppsFlyerOnRequestResponse status code 200"));
    EXPECT_TRUE(services::Tavrisk_AppsFlyer::Instance()->AppsFlyerInit_Sent);
}

TEST_F(Attribution, ConversionDataIsLoggedAsReceivedNeverItsContents) {
    bootWithToMenu(kWrapper);
    sim.frames(3);
    EXPECT_TRUE(sim.logged("Tavrisk: onConversionDataSuccess: conversion data received"));
    for (const auto& entry : sim.log())
        EXPECT_EQ(entry.text.find("Organic"), std::string::npos) << entry.text;
}

TEST_F(Attribution, RevenueOfBothNetworksIsReported) {
    bootWithToMenu(kWrapper);
    // Reports made before the wrapper has finished starting would be dropped, so the flag has to
    // be up first.
    ASSERT_TRUE(sim.until([&] { return services::Tavrisk_AppsFlyer::Instance()->AppsFlyerInit_Sent; }, 5));
    services::ServiceHooks::trackAdmobRevenue({2500, "EUR"});
    nlohmann::json admob = last("log_ad_revenue");
    EXPECT_EQ(admob["monetization_network"], "Admob");
    EXPECT_EQ(admob["currency"], "EUR");
    // The first network reports in millionths of the currency: 2500 / 1,000,000 = 0.0025. The
    // tolerance allows for rounding in that conversion.
    EXPECT_NEAR(admob["revenue"].get<double>(), 0.0025, 1e-9);
    EXPECT_TRUE(admob["params"].empty());

    services::ServiceHooks::trackMaxRevenue({"unit-7", "INTER", "AppLovin", "Gameplay", 0.0125});
    nlohmann::json max = last("log_ad_revenue");
    EXPECT_EQ(max["monetization_network"], "AppLovin");
    // The second network's report carries no currency, so it is filed as US dollars, and its
    // amount passes through without scaling.
    EXPECT_EQ(max["currency"], "USD");
    EXPECT_DOUBLE_EQ(max["revenue"].get<double>(), 0.0125);
    EXPECT_EQ(max["params"]["ad_unit"], "unit-7");
    EXPECT_EQ(max["params"]["ad_type"], "INTER");
    EXPECT_TRUE(sim.logged("Tavrisk: START.......AF,Rev,0.0125"));
}

TEST_F(Attribution, WithoutAWrapperInTheSceneNothingStartsAndReportsAreDropped) {
    bootWithToMenu("");
    sim.frames(3);
    EXPECT_TRUE(sim.logged("Tavrisk: AppsFlyer Obj is Not Added to Scene."));
    EXPECT_FALSE(traced("attribution", "init"));
    // The hook must remain callable with no wrapper present: the report is dropped and a log line
    // says why.
    services::ServiceHooks::trackAdmobRevenue({2500, "EUR"});
    EXPECT_FALSE(traced("attribution", "log_ad_revenue"));
    EXPECT_TRUE(sim.logged(
        "Tavrisk: Either AppsFlyer SDK is not Inited or AppsFlyer Tavrisk Obj is Not Placed in Scene"));
}

TEST_F(Attribution, StartedBeforeItsFirstFrameTheWrapperNeverHearsRequestResponses) {
    bootWithToMenu("");
    engine::GameObject& object = sim.engine().create_object("Tavrisk_AppsFlyer");
    services::Tavrisk_AppsFlyer& wrapper = object.add_component<services::Tavrisk_AppsFlyer>();
    // Called before any frame has run for the new component. The SDK does answer, as the trace
    // shows, but the wrapper logs no response. The false argument stands for analytics not being
    // available, so no push token is handed over.
    wrapper.initAppsFlyer(false);
    sim.frames(3);
    EXPECT_TRUE(traced("attribution", "request_response"));
    EXPECT_FALSE(sim.logged("Tavrisk: AppsFlyerOnRequestResponse status code 200"));
    EXPECT_FALSE(traced("attribution", "update_server_uninstall_token")) << "analytics was not available";
}

TEST_F(Attribution, TestModeFromRemoteConfigurationRunsTheSdkInDebugMode) {
    // This one remote value must reach two separate debug flags, the SDK's own and the one for ad
    // revenue.
    settings.remote_config.values = {{"SDKTestMode", "true"}};
    bootWithToMenu(kWrapper);
    ASSERT_TRUE(sim.until([&] { return traced("attribution", "start"); }, 5));
    EXPECT_EQ(last("set_is_debug"), true);
    EXPECT_EQ(last("start_ad_revenue")["debug"], true);
}

}  // namespace
