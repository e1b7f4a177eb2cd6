/*
 * Runs the facade on simulated services through ad requests, consent, failed displays, rewards and
 * logging, and checks the callbacks, trace entries and log lines that result. Most behaviour is
 * chosen by filling the fixture's settings before the boot, since remote values and network
 * outcomes are taken from there when the services are installed. Tests that need working ads go
 * through bootToMenu, which also initialises the ad side; those about the time before that, or
 * about the start itself, stop at boot. Simulated seconds are then run so that loads, displays and
 * callbacks can finish before the counters are read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "services/tests/ServicesFixture.h"

namespace {

using platform::AdFormat;
using services_testing::ServicesTest;

// Looked up in the log, so it has to stay character for character what the facade writes.
const char* kNotInitialized =
    "Tavrisk: !!!!SDK is not Initialized. Make sure you have called init funtion.!!!";

class MendedFaults : public ServicesTest {};

TEST_F(MendedFaults, AdRequestsBeforeInitTavriskAreRefusedNotTheEndOfTheApp) {
    // Uses boot and not bootToMenu, because the latter calls initTavrisk and this test needs the
    // facade before that call.
    boot();
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "MainMenu"; }, 10));
    int closed = 0, completed = 0, failed = 0;
    EXPECT_FALSE(facade().ShowInterestitial("Gameplay", [&] { ++closed; }));
    facade().showRewardedVideoAds(
        "Gameplay", [&] { ++completed; }, [&] { ++failed; });
    facade().showRVInter(
        "Gameplay", [&] { ++completed; }, [&] { ++failed; });
    facade().showBigBanner("Gameplay", platform::AdPosition::BottomLeft, platform::BannerAnchor::BottomLeft);
    // Longer than the 1 s a full-screen ad stays up, so a late display or callback would show in
    // the checks below.
    sim.run(3);
    EXPECT_TRUE(sim.logged(kNotInitialized));
    // One failure comes from showRewardedVideoAds and one from showRVInter. The refused
    // interstitial answers with its return value and leaves its callback alone.
    EXPECT_EQ(failed, 2) << "the caller can show the video-unavailable popup";
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(traced("ad", "max.interstitial.show"));
    EXPECT_FALSE(traced("ad", "max.mrec.create"));
    EXPECT_FALSE(engine::Application::quit_requested());
    EXPECT_EQ(services->quit().quit_requests(), 0);
}

TEST_F(MendedFaults, RewardedRequestWithoutConnectionCallsItsFailedCallback) {
    // Turns the connection check on by remote value; it has to be set before the boot.
    settings.remote_config.values = {{"SDKEnableNoInternetCheck", "true"}};
    bootToMenu();
    // A plain object takes the dialog's place. It starts inactive, so finding it active later
    // proves that the facade opened it.
    engine::GameObject& dialog = sim.engine().create_object("NoInternetDialog");
    dialog.set_active(false);
    facade().NoInternetDialog = &dialog;
    services->reachability().set_online(false);
    int completed = 0, failed = 0;
    facade().showRewardedVideoAds(
        "Gameplay", [&] { ++completed; }, [&] { ++failed; });
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(dialog.active_self());
    EXPECT_FALSE(facade().ShowInterestitial("Gameplay", nullptr));
    // The rewarded request and the interstitial each report the missing connection, hence at least
    // 2.
    EXPECT_GE(count("analytics", "NoInternetConnection"), 2);
}

TEST_F(MendedFaults, AdSdksHearTheRealConsentAnswerOnBothStartPaths) {
    settings.consent.answer = platform::ConsentAnswer::Error;
    settings.remote_config.values = {{"SDKisOpenAdsAdmob", "true"}};
    bootToMenu();
    auto consent = sim.trace().find("ad", "max.set_has_user_consent");
    // One call exactly, and with false: an answer of Error must not be passed on as consent.
    ASSERT_EQ(consent.size(), 1u);
    EXPECT_FALSE(consent[0].data.get<bool>());
}

// The debugging screen of the mediation SDK must not greet a child just because remote values did not come.
class TestModeStart : public ServicesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TestModeStart, ComesFromTheSettingsFile) {
    settings.test_mode = GetParam();
    // With analytics unavailable no remote values arrive, which leaves the settings file to decide
    // the test mode.
    settings.analytics.dependencies = platform::DependencyStatus::Unavailable;
    boot();
    sim.run(2);
    EXPECT_EQ(facade().isTestModeEnabled, GetParam());
    EXPECT_EQ(traced("ad", "max.show_mediation_debugger"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Settings, TestModeStart, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "TestModeOn" : "TestModeOff");
});

TEST_F(MendedFaults, EarnedRewardDoesNotCarryOverToTheNextVideo) {
    bootToMenu();
    sim.run(0.5);
    // A reward earned with no callback stored (a caller that passed none) must not pay the next video.
    facade().showRewardedVideoAds("Gameplay", nullptr, nullptr);
    sim.run(3);
    // A skipped video earns nothing, so a completion counted below could come only from the reward
    // of the first video. The change goes through the running services' settings, as the boot is
    // already over.
    services->settings().max.format(AdFormat::Rewarded).show_outcome = platform::ShowOutcome::Skipped;
    int completed = 0;
    facade().showRewardedVideoAds(
        "Gameplay", [&] { ++completed; }, nullptr);
    sim.run(3);
    EXPECT_EQ(completed, 0);
}

// The parameter picks the network that serves the interstitial: true for Admob, false for Max.
class InterstitialDisplayFailure : public ServicesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(InterstitialDisplayFailure, RunsItsCallbackOnceThenForgetsIt) {
    bool admob = GetParam();
    // Without this remote value interstitials go to Max, and the failure set below for Admob would
    // never be met.
    if (admob) settings.remote_config.values = {{"SDKareIntertitialsAdmob", "true"}};
    (admob ? settings.admob : settings.max).format(AdFormat::Interstitial).show_outcome =
        platform::ShowOutcome::Fails;
    bootToMenu();
    sim.run(0.5);
    int closed = 0;
    ASSERT_TRUE(facade().ShowInterestitial("Gameplay", [&] { ++closed; }));
    sim.run(1);
    EXPECT_EQ(closed, 1);
    // A later interstitial that closes normally does not run it again.
    (admob ? services->settings().admob : services->settings().max)
        .format(AdFormat::Interstitial)
        .show_outcome = platform::ShowOutcome::Completed;
    EXPECT_FALSE(facade().isInterestitialAvailable()) << "a failed display starts no load of its own";
    // Leaves time for another interstitial to load, which the next ShowInterestitial needs in
    // order to return true.
    sim.run(1);
    // Moves the last ad a minute back, so that the spacing between ads cannot refuse a request
    // made so soon after the first.
    facade().lastAdShownTime = services::Tavrisk::utcNow() - std::chrono::seconds(60);
    // Passes no callback, so a rise of the counter to 2 would mean that the first request's
    // callback had been kept.
    ASSERT_TRUE(facade().ShowInterestitial("Gameplay", nullptr));
    sim.run(2);
    EXPECT_EQ(closed, 1);
}

INSTANTIATE_TEST_SUITE_P(Networks, InterstitialDisplayFailure, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Admob" : "Max"); });

TEST_F(MendedFaults, AdEventsCarryLevelNoOnce) {
    bootToMenu();
    auto requests = sim.trace().find("analytics", "AdRequest");
    // An empty result would let the loop below pass without checking anything.
    ASSERT_FALSE(requests.empty());
    for (auto& e : requests) {
        // Counts the key instead of searching for it, so both a missing and a doubled LevelNo
        // fail.
        int levelNo = 0;
        for (auto& p : e.data["params"])
            if (p[0] == "LevelNo") ++levelNo;
        EXPECT_EQ(levelNo, 1) << e.data.dump();
    }
}

TEST_F(MendedFaults, LoggingSwitchCoversTheSecondNetworksOwnLines) {
    settings.remote_config.values = {{"SDKEnableLogs", "false"}, {"SDKisOpenAdsAdmob", "true"}};
    // Loads normally answer in the next frame. The delay of 1 s puts this one after the remote
    // values have switched logging off.
    settings.admob.format(AdFormat::AppOpen).load_delay_s = 1;
    boot();
    sim.run(5);
    // Proves that the ad did load, so the absent log line means it was dropped and not that
    // nothing happened.
    EXPECT_TRUE(traced("ad", "admob.app_open.loaded"));
    EXPECT_FALSE(sim.logged("Admob App open ad loaded with response"));
    EXPECT_TRUE(sim.logged("Tavrisk: All Logs are Disabled"));
}

}  // namespace
