/*
 * Boots the simulated services and follows start-up from the consent answer through the launch
 * count and remote values to the ad SDK, then checks how the splash gives way to the menu. Tests
 * change settings or stored preferences first, then boot, because start-up acts on them. They then
 * move simulated time until a trace entry or a scene appears. Results are read from the trace, the
 * log, the stored preferences and the fields of the facade, and three tables of cases cover
 * consent, launch thresholds and splash exits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/Prefs.h"
#include "services/AdmobOpenAds.h"
#include "services/MaxOpenAds.h"
#include "services/tests/ServicesFixture.h"
#include "tests/CaseName.h"

namespace {

using platform::ConsentAnswer;
using services_testing::ServicesTest;

class StartUp : public ServicesTest {};

// One row of the consent table. The last field is what the ad SDK must be told, and it is compared
// only when the services start, so in a refused row it has no effect.
struct ConsentCase {
    const char* name;
    bool required;
    ConsentAnswer answer;
    bool starts;
    bool consent;
};

class Consent : public ServicesTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(Consent, DecidesWhetherTheServicesStartAndWhatTheAdSdkIsTold) {
    const ConsentCase& c = GetParam();
    settings.consent.required = c.required;
    settings.consent.answer = c.answer;
    boot();
    // Twelve seconds is more than the latest splash exit allowed in the table further down, 10.5
    // s, so a run still on the splash is not just a slow one.
    sim.run(12);
    EXPECT_EQ(engine::Prefs::current().get_int("SDKsessionNumber"), c.starts ? 1 : 0);
    EXPECT_EQ(traced("ad", "max.initialize_sdk"), c.starts);
    auto consent = sim.trace().find("ad", "max.set_has_user_consent");
    // Must stop the test on a mismatch, since the next step indexes the first entry. The size also
    // proves that the SDK is told exactly once.
    ASSERT_EQ(consent.size(), c.starts ? 1u : 0u);
    if (c.starts) {
        EXPECT_EQ(consent[0].data.get<bool>(), c.consent);
    }
    // Without consent only the splash's own timer may leave the splash.
    EXPECT_EQ(sim.scene(), c.starts ? "MainMenu" : "Splash");
}

// Refusal and error differ: a refusal keeps the services from starting at all, while an error lets
// them start with the ad SDK told that there is no consent.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, Consent,
    ::testing::Values(ConsentCase{"NotRequired", false, ConsentAnswer::Allowed, true, true},
                      ConsentCase{"GivenInTheForm", true, ConsentAnswer::Allowed, true, true},
                      ConsentCase{"RefusedInTheForm", true, ConsentAnswer::Denied, false, false},
                      ConsentCase{"Error", false, ConsentAnswer::Error, true, false}),
    case_name::ByName());

TEST_F(StartUp, ChainRunsConsentThenLaunchCountThenRemoteValuesThenAdSdk) {
    boot();
    // Waits for the last link of the chain, so the earlier entries should already be in the trace
    // when their positions are compared.
    ASSERT_TRUE(sim.until([&] { return traced("ad", "max.initialize_sdk"); }, 5));
    int consent = firstIndex("consent", "consent_info_updated");
    int count = firstIndex("key", "SDKsessionNumber");
    int fetched = firstIndex("remote_config", "activated");
    int sdk = firstIndex("ad", "max.initialize_sdk");
    // Checking the first position is enough. Once it is 0 or more, each strict comparison forces
    // the next position to be larger, so a negative index further along fails by itself.
    ASSERT_GE(consent, 0);
    EXPECT_LT(consent, count);
    EXPECT_LT(count, fetched);
    EXPECT_LT(fetched, sdk);
}

TEST_F(StartUp, RemoteDefaultsApplyWhenNothingIsConfigured) {
    boot();
    ASSERT_TRUE(sim.until([&] { return traced("remote_config", "activated"); }, 5));
    // The fields are read a frame after the activation entry, which gives whatever follows
    // activation a chance to run.
    sim.frames(1);
    EXPECT_FLOAT_EQ(facade().maxWaitToShowOpenAd, 7);
    EXPECT_EQ(facade().UserReviewLevelNo, 5);
    EXPECT_TRUE(facade().EnableOpenAds);
    EXPECT_FALSE(facade().isTestModeEnabled);
    EXPECT_EQ(facade().AdmobInterID, "sim-admob-interstitial");
}

TEST_F(StartUp, RemoteValuesOverwriteTheFacade) {
    // Remote values arrive as text whatever their type: "60" must come out as a whole number, "3"
    // as a float and "true" as a flag.
    settings.remote_config.values = {{"SDK_adTimerInter", "60"},      {"SDKisBannerAdmob", "true"},
                                     {"SDKmaxWaitToShowOpenAd", "3"}, {"SDKTestMode", "true"},
                                     {"SDKEnableLogs", "false"},      {"SDKareRewardedAdmob", "true"}};
    boot();
    ASSERT_TRUE(sim.until([&] { return traced("remote_config", "activated"); }, 5));
    sim.frames(1);
    services::Tavrisk& t = facade();
    EXPECT_EQ(t.adTimerInter, 60);
    EXPECT_TRUE(t.isBannerAdmob);
    EXPECT_TRUE(t.areRewardedAdmob);
    EXPECT_FLOAT_EQ(t.maxWaitToShowOpenAd, 3);
    // Test mode switches the second network to its published test units.
    EXPECT_EQ(t.AdmobInterID, "ca-app-pub-3940256099942544/1033173712");
    // In test mode both banner sizes use one and the same unit.
    EXPECT_EQ(t.AdmobBigBannerID, t.AdmobBannerID);
    // The last-ad time moved back by the timer, so the first interstitial is not held back.
    EXPECT_TRUE(t.canShowInterBecauseOfTimeCheck());
    // Logging off: one line says so, and nothing more of the services is written.
    t.log("anything");
    t.log("more");
    int disabled = 0;
    bool after = false;
    // Entries ahead of the notice may carry the services' prefix; from the notice on, none may. A
    // repeated notice takes the first branch, so the count catches it instead of the prefix check.
    for (const auto& entry : sim.log()) {
        if (entry.text == "Tavrisk: All Logs are Disabled") {
            ++disabled;
            after = true;
        } else if (after) {
            EXPECT_NE(entry.text.rfind("Tavrisk: ", 0), 0u) << entry.text;
        }
    }
    EXPECT_EQ(disabled, 1);
}

TEST_F(StartUp, FetchWithinTwelveHoursIsAnsweredFromTheCache) {
    boot();
    ASSERT_TRUE(sim.until([&] { return traced("remote_config", "activated"); }, 5));
    struct Case {
        double advance_h;
        bool from_cache;
    };
    // The advances add up. At 11 h the fetch is inside the twelve hours and comes from the cache;
    // 1.5 h later, 12.5 h have passed since the real fetch, so a new one is made. Had the cached
    // answer restarted the period, only 1.5 h would have counted and the second case would fail.
    for (Case c : {Case{11, true}, Case{1.5, false}}) {
        services->clock().advance(c.advance_h * 3600);
        // Without clearing, the wait below would be met at once by an older fetch, and entry 0
        // would belong to that one.
        sim.trace().clear();
        firebase().InitializeFirebase();
        ASSERT_TRUE(sim.until([&] { return traced("remote_config", "fetched"); }, 5));
        EXPECT_EQ(sim.trace().find("remote_config", "fetched")[0].data["from_cache"].get<bool>(),
                  c.from_cache)
            << c.advance_h;
    }
}

// Each pair holds the number of launches before this one and whether the start-up open ad is
// expected.
class LaunchCount : public ServicesTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(LaunchCount, CountsUpAndGatesTheStartUpOpenAd) {
    auto [earlierLaunches, openAdAtStart] = GetParam();
    // Stored before booting, because start-up adds the current launch on top. With 2 stored, this
    // launch is number 3 and meets the threshold of 3; with 1 stored it is number 2 and no open ad
    // is loaded.
    engine::Prefs::current().set_int("SDKsessionNumber", earlierLaunches);
    settings.remote_config.values = {{"SDKSessionNumberToShowOpenAdFrom", "3"}};
    boot();
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "MainMenu"; }, 10));
    EXPECT_EQ(engine::Prefs::current().get_int("SDKsessionNumber"), earlierLaunches + 1);
    EXPECT_EQ(firebase().shouldShowOpenAdsBasedOnSessionNo(), openAdAtStart);
    sim.run(1);
    EXPECT_EQ(traced("ad", "max.app_open.load"), openAdAtStart);
    // Interstitials and rewarded videos load either way.
    EXPECT_TRUE(traced("ad", "max.interstitial.load"));
    EXPECT_TRUE(traced("ad", "max.rewarded.load"));
}

// The rows with 1 and 2 earlier launches sit on either side of the threshold and show that it is
// inclusive; 7 shows that the ad stays on afterwards.
INSTANTIATE_TEST_SUITE_P(ThresholdThree, LaunchCount,
                         ::testing::Values(std::pair{0, false}, std::pair{1, false}, std::pair{2, true},
                                           std::pair{7, true}),
                         [](const auto& info) {
                             // A pair has no name field for the shared name helper to read, so the
                             // name is built from the launch count, which differs in each row as
                             // gtest requires.
                             return "EarlierLaunches" + std::to_string(info.param.first);
                         });

// How the splash is left: when the start-up ad is ready (and shown), at once when no ad will come, or after
// the wait.
struct SplashCase {
    const char* name;
    std::function<void(platform::Settings&)> setup;
    // The two bounds are simulated seconds: the menu must be reached before the first and no
    // earlier than the second.
    double leaveBefore;
    double leaveAfter;
    const char* shown;  // the open-ad show that must happen, or null
};

class SplashExit : public ServicesTest, public ::testing::WithParamInterface<SplashCase> {};

TEST_P(SplashExit, FollowsTheOpenAdRules) {
    const SplashCase& c = GetParam();
    c.setup(settings);
    boot();
    // The limit of 15 s lies above the largest bound, 10.5 s, so a splash that leaves somewhat
    // late fails on the time comparison, which prints the time, and not on this wait.
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "MainMenu"; }, 15));
    EXPECT_LT(sim.time(), c.leaveBefore);
    EXPECT_GE(sim.time(), c.leaveAfter);
    sim.run(1);
    // A named show must happen exactly once. A null name demands that neither network showed an
    // open ad, which also catches an ad that comes up just after the menu opens.
    if (c.shown) {
        EXPECT_EQ(count("ad", c.shown), 1);
    } else {
        EXPECT_FALSE(traced("ad", "max.app_open.show"));
        EXPECT_FALSE(traced("ad", "admob.app_open.show"));
    }
}

// Thirty seconds is twice the longest wait for the menu, so in the cases using this the splash
// must leave without the ad.
void slowOpenAd(platform::Settings& s) {
    s.max.format(platform::AdFormat::AppOpen).load_delay_s = 30;
}

// Rows that can be decided early must leave within 1 s. With a slow ad the window of 6.9 to 7.5 s
// surrounds the default wait of 7 s. With analytics unavailable it surrounds 10 s, so the remote
// default is not what sets the wait there.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplashExit,
    ::testing::Values(SplashCase{"AdLoads", [](platform::Settings&) {}, 1, 0, "max.app_open.show"},
                      SplashCase{"AdFailsToLoad",
                                 [](platform::Settings& s) {
                                     s.max.format(platform::AdFormat::AppOpen).load_succeeds = false;
                                 },
                                 1, 0, nullptr},
                      SplashCase{"OpenAdsOff",
                                 [](platform::Settings& s) {
                                     s.remote_config.values = {{"SDKEnableOpenAds", "false"}};
                                 },
                                 1, 0, nullptr},
                      SplashCase{"NoAdInTime", slowOpenAd, 7.5, 6.9, nullptr},
                      SplashCase{"AnalyticsUnavailableWaitsTheFacadesOwnTime",
                                 [](platform::Settings& s) {
                                     s.analytics.dependencies = platform::DependencyStatus::Unavailable;
                                     slowOpenAd(s);
                                 },
                                 10.5, 9.9, nullptr},
                      SplashCase{"SecondNetworksAdLoads",
                                 [](platform::Settings& s) {
                                     s.remote_config.values = {{"SDKisOpenAdsAdmob", "true"}};
                                 },
                                 1, 0, "admob.app_open.show"}),
    case_name::ByName());

TEST_F(StartUp, StartUpAdThatLoadsAfterTheSplashIsKeptForTheMenu) {
    // The ad needs 9 s while the splash waits 7 by default, so it finishes loading about two
    // seconds into the menu, within the 3 s run below.
    settings.max.format(platform::AdFormat::AppOpen).load_delay_s = 9;
    boot();
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "MainMenu"; }, 10));
    sim.run(3);
    EXPECT_FALSE(traced("ad", "max.app_open.show"));
    // The menu's own request shows it, and its close does not hold back the first interstitial.
    facade().adTimerInter = 100;
    services::MaxOpenAds::Instance()->showOpenAds();
    sim.run(2);
    EXPECT_EQ(count("ad", "max.app_open.show"), 1);
    EXPECT_TRUE(sim.logged("Tavrisk: Setting LAST at HandleAdDidDismissFullScreenContent if "));
    // The timer is set to 100 s and the ad closed moments ago. Had the close recorded the present
    // as the last-ad time, this would be false.
    EXPECT_TRUE(facade().canShowInterBecauseOfTimeCheck());
}

TEST_F(StartUp, ResumeAdNeedsMoreThanThirtySecondsSinceTheLastAd) {
    settings.remote_config.values = {{"SDKMultipleOpenAds", "true"}};
    bootToMenu();
    sim.run(2);
    // The start-up ad may already have been shown, so later counts are compared with this baseline
    // and not with zero.
    int shows = count("ad", "max.app_open.show");
    // The limit is strict: an age of exactly 30 s brings no ad, while 31 s brings one.
    facade().lastAdShownTime = services::Tavrisk::utcNow() - std::chrono::seconds(30);
    sim.engine().send_application_focus(true);
    sim.run(1);
    EXPECT_EQ(count("ad", "max.app_open.show"), shows);
    facade().lastAdShownTime = services::Tavrisk::utcNow() - std::chrono::seconds(31);
    sim.engine().send_application_focus(true);
    sim.run(1);
    EXPECT_EQ(count("ad", "max.app_open.show"), shows + 1);
    EXPECT_EQ(facade().Placeholder_OpenAd, "OnResume");
    // While open ads are paused no resume ad comes, and the pause ends 15 s after the last lift.
    facade().lastAdShownTime = services::Tavrisk::utcNow() - std::chrono::seconds(60);
    // The last ad is set 60 s back, well over the thirty-second limit, so the pause is the only
    // thing left to hold the resume ad back.
    facade().pauseOpenAdsTemporarily();
    facade().enableOpenAdsWhichWereTemporarilyPaused();
    sim.run(10);
    // The second lift restarts the countdown. Ten seconds after it the pause still holds, although
    // 20 s have passed since the first lift; at 15.5 s after it, the pause is over.
    facade().enableOpenAdsWhichWereTemporarilyPaused();
    sim.run(10);
    EXPECT_TRUE(facade().isOpenAdsPaused());
    sim.engine().send_application_focus(true);
    EXPECT_TRUE(sim.logged("Tavrisk: Cannot Show Open Ads because they are Temporarily Disabled."));
    sim.run(5.5);
    EXPECT_FALSE(facade().isOpenAdsPaused());
}

}  // namespace
