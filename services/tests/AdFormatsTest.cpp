/*
 * Drives the ad facade against simulated ad networks and checks interstitials, load retries,
 * rewarded videos, banners and app-open ads. A test first edits the settings, then boots, because
 * the boot is what applies them. It then calls the facade, moves simulated time forward and checks
 * callbacks, facade flags and the trace of network calls. Remote values choose the network for
 * each format; without them the mediation network, traced as "max", is used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Assets.h"
#include "services/AdmobBanners.h"
#include "services/RVManager.h"
#include "services/tests/ServicesFixture.h"
#include "tests/CaseName.h"

namespace {

using platform::AdFormat;
using platform::ShowOutcome;
using services_testing::ServicesTest;

const platform::AdSize kBanner = platform::AdSize::banner();
constexpr auto kTop = platform::AdPosition::Top;
constexpr auto kTopCenter = platform::BannerAnchor::TopCenter;

class Interstitials : public ServicesTest {};

TEST_F(Interstitials, TimeGateHoldsBackAnAdUntilTheIntervalHasPassed) {
    settings.remote_config.values = {{"SDK_adTimerInter", "30"}};
    bootToMenu();
    // Marking an ad as just shown closes the 30 second gate. The request below is refused at once,
    // and the one made after 31 seconds passes.
    facade().lastAdShownTime = services::Tavrisk::utcNow();
    int closed = 0;
    EXPECT_FALSE(facade().ShowInterestitial("Gameplay", [&] { ++closed; }));
    EXPECT_TRUE(sim.logged("Tavrisk: Cannot Show Ads because of time."));
    EXPECT_FALSE(traced("ad", "max.interstitial.show"));
    sim.run(31);
    // Passing no callback does not clear the one kept from the refused request, which is why
    // closed still reaches 1 below.
    EXPECT_TRUE(facade().ShowInterestitial("Gameplay", nullptr));
    EXPECT_TRUE(facade().isOpenAdsPaused());
    // Half a second in, the ad is still up; the further second takes it past its close.
    sim.run(0.5);
    EXPECT_EQ(closed, 0);
    sim.run(1);
    // The callback given to the refused call was kept and runs once, at the close.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(facade().Placeholder_Inter, "Gameplay");
    // The close is the new last-ad time.
    EXPECT_FALSE(facade().ShowInterestitial("Gameplay", nullptr));
    sim.run(31);
    EXPECT_TRUE(facade().ShowInterestitial("Gameplay", nullptr));
    sim.run(2);
    // The third ad closed as well, so a count still at 1 shows that the kept callback was dropped
    // after its single run.
    EXPECT_EQ(closed, 1);
}

// The settings a player's game starts on keep a live store's gap between interstitials, however often the
// game asks, and bring no app-open ad on a first launch nor when the game comes back to the front.
TEST_F(Interstitials, ShippedSettingsKeepThemApart) {
    settings = platform::Settings::load(engine::Assets::default_root() + "/assets/settings.json");
    platform::testing::make_quick(settings);
    bootToMenu();
    // Read from the running facade, so the rest of the test follows whatever gap the shipped
    // settings hold, provided it is at least 60 seconds.
    const int gap = facade().adTimerInter;
    ASSERT_GE(gap, 60) << "the shipped remote values were not applied";
    sim.run(1);
    EXPECT_TRUE(facade().ShowInterestitial("Gameplay", nullptr)) << "the first one needs no wait";
    ASSERT_TRUE(sim.until([&] { return traced("ad", "max.interstitial.hidden"); }, 3));
    // A game asking every ten seconds, as a child's taps on Pause and Settings do.
    int shown = 1;
    // Each request falls inside the gap. With a gap of 60 the loop asks at 10, 20, 30, 40 and 50
    // seconds after the close. The 12 seconds that follow lead to 62, just past the gap; for any
    // gap the loop stops at most 10 seconds short of it.
    for (int t = 10; t < gap; t += 10) {
        sim.run(10);
        if (facade().ShowInterestitial("Gameplay", nullptr)) ++shown;
    }
    EXPECT_EQ(shown, 1);
    sim.run(12);
    EXPECT_TRUE(facade().ShowInterestitial("Gameplay", nullptr)) << "the gap has passed";
    sim.run(2);
    // Leaves the game for 40 seconds and returns, which is the moment an app-open ad could appear.
    // Neither a load nor a show may be traced in the whole run.
    sim.engine().send_application_focus(false);
    sim.run(40);
    sim.engine().send_application_focus(true);
    sim.run(2);
    EXPECT_FALSE(traced("ad", "max.app_open.load"));
    EXPECT_FALSE(traced("ad", "max.app_open.show"));
}

TEST_F(Interstitials, SecondNetworkShowsAndRunsTheCallbackOnceAfterTheClose) {
    settings.remote_config.values = {{"SDKareIntertitialsAdmob", "true"}};
    bootToMenu();
    sim.run(1);
    int closed = 0;
    ASSERT_TRUE(facade().ShowInterestitial("Gameplay", [&] { ++closed; }));
    EXPECT_TRUE(traced("ad", "admob.interstitial.show"));
    EXPECT_FALSE(traced("ad", "max.interstitial.show"));
    sim.run(0.5);
    EXPECT_EQ(closed, 0);
    ASSERT_TRUE(sim.until([&] { return traced("ad", "admob.interstitial.hidden"); }, 3));
    // The callback is allowed two frames after the close event to run.
    sim.frames(2);
    EXPECT_EQ(closed, 1);
}

TEST_F(Interstitials, NoReadyAdStartsALoadAndAnswersFalse) {
    // The load begun during the boot is still pending after 100 seconds at the earliest, so no ad
    // can be ready when the show is requested.
    settings.max.format(AdFormat::Interstitial).load_delay_s = 100;
    bootToMenu();
    // Counted after the boot, so the comparison below sees only the load that the refused request
    // starts.
    int loads = count("ad", "max.interstitial.load");
    EXPECT_FALSE(facade().ShowInterestitial("Gameplay", nullptr));
    EXPECT_TRUE(sim.logged("Tavrisk: Inter Ad Failed to Show."));
    EXPECT_EQ(count("ad", "max.interstitial.load"), loads + 1);
}

// Failed mediation loads retry after 2^min(6, n) seconds; the count is never reset.
class LoadRetries : public ServicesTest, public ::testing::WithParamInterface<AdFormat> {};

TEST_P(LoadRetries, WaitTwoToThePowerOfTheFailuresCappedAtSixtyFourSeconds) {
    AdFormat format = GetParam();
    settings.max.format(format).load_succeeds = false;
    bootToMenu();
    // The waits add up to 190 seconds and one more is slack. That covers the first load and seven
    // retries, hence at least eight load times and seven gaps between them. The sixth failure
    // gives 2^6 = 64, and the seventh stays at 64.
    sim.run(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
    std::string load = std::string("max.") + platform::to_string(format) + ".load";
    std::vector<double> t = times("ad", load);
    // Must stop the test on failure, since the loop below reads up to t[7].
    ASSERT_GE(t.size(), 8u);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(t[i + 1] - t[i], expected[i], 0.05) << "retry " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(MediationFormats, LoadRetries,
                         ::testing::Values(AdFormat::Interstitial, AdFormat::Rewarded),
                         [](const auto& info) { return std::string(platform::to_string(info.param)); });

// A rewarded video on either network: the reward runs once after the close, a skipped or failed video runs
// nothing, and no ready video runs the failed callback at once.
struct RewardedCase {
    const char* name;
    bool admob;
    // When false, loads fail and no video is ever shown in the first part, so the outcome plays no
    // role there.
    bool fills;
    ShowOutcome outcome;
    double rewardDelay;  // after the close
    int completed;
    int failed;
};

class Rewarded : public ServicesTest, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(Rewarded, CallsBackByTheOutcome) {
    const RewardedCase& c = GetParam();
    if (c.admob) settings.remote_config.values = {{"SDKareRewardedAdmob", "true"}};
    // The same flag picks the network's settings and, through the remote value, the network that
    // the facade uses. The two have to agree, or the case would tune a network that is not asked.
    platform::AdFormatSettings& f = (c.admob ? settings.admob : settings.max).format(AdFormat::Rewarded);
    f.load_succeeds = c.fills;
    f.show_outcome = c.outcome;
    f.reward_delay_s = c.rewardDelay;
    bootToMenu();
    sim.run(0.5);
    int completed = 0, failed = 0;
    facade().showRewardedVideoAds(
        "Gameplay", [&] { ++completed; }, [&] { ++failed; });
    EXPECT_EQ(failed, c.fills ? 0 : 1) << "a missing video fails before the call returns";
    // The video is still running at 0.9 seconds. The next 4 seconds cover its close and the wait
    // for a late reward, after which the totals are final.
    sim.run(0.9);
    EXPECT_EQ(completed, 0) << "nothing is paid while the video is up";
    sim.run(4);
    EXPECT_EQ(completed, c.completed);
    EXPECT_EQ(failed, c.failed);
    // A later video closed early pays nothing, whatever was earned before.
    platform::AdFormatSettings& now =
        (c.admob ? services->settings().admob : services->settings().max).format(AdFormat::Rewarded);
    now.show_outcome = ShowOutcome::Skipped;
    now.load_succeeds = true;
    // Longer than the 64 second cap on the mediation network's retry wait, so its no-fill case has
    // loaded a video by now.
    sim.run(70);
    facade().showRewardedVideoAds(
        "Gameplay", [&] { ++completed; }, [&] { ++failed; });
    sim.run(5);
    EXPECT_EQ(completed, c.completed);
}

// The two late-reward cases bracket how long the facade waits after a close: a reward 0.5 seconds
// later is paid, one 3 seconds later is not. A video that fails to display runs neither callback,
// unlike a missing one, which runs the failed callback.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, Rewarded,
    ::testing::Values(RewardedCase{"MaxCompleted", false, true, ShowOutcome::Completed, 0, 1, 0},
                      RewardedCase{"MaxSkipped", false, true, ShowOutcome::Skipped, 0, 0, 0},
                      RewardedCase{"MaxDisplayFails", false, true, ShowOutcome::Fails, 0, 0, 0},
                      RewardedCase{"MaxNoFill", false, false, ShowOutcome::Completed, 0, 0, 1},
                      RewardedCase{"MaxRewardShortlyAfterClose", false, true, ShowOutcome::Completed, 0.5, 1,
                                   0},
                      RewardedCase{"MaxRewardLongAfterClose", false, true, ShowOutcome::Completed, 3, 0, 0},
                      RewardedCase{"AdmobCompleted", true, true, ShowOutcome::Completed, 0, 1, 0},
                      RewardedCase{"AdmobSkipped", true, true, ShowOutcome::Skipped, 0, 0, 0},
                      RewardedCase{"AdmobDisplayFails", true, true, ShowOutcome::Fails, 0, 0, 0},
                      RewardedCase{"AdmobNoFill", true, false, ShowOutcome::Completed, 0, 0, 1}),
    case_name::ByName());

// The parameter is true for the second network, traced as "admob", and false for the mediation
// network.
class Banners : public ServicesTest, public ::testing::WithParamInterface<bool> {
  protected:
    // Asks the network itself whether the banner is on screen, so the facade's own
    // bannerBeingShown flag is checked against an independent source.
    bool visible() {
        if (GetParam())
            return services->ad_network2().is_view_visible(
                services::AdmobBanners::Instance()->SimplebannerView);
        return services->ad_mediation().is_view_visible(AdFormat::Banner, facade().ApplovinBannerUnitID);
    }
    std::string net() const { return GetParam() ? "admob" : "max"; }
};

TEST_P(Banners, ShowAndHideOnTheChosenNetwork) {
    if (GetParam()) settings.remote_config.values = {{"SDKisBannerAdmob", "true"}};
    bootToMenu();
    facade().ShowBanner("Gameplay", kBanner, kTop, kTopCenter, false, true);
    sim.frames(2);
    EXPECT_TRUE(visible());
    EXPECT_TRUE(facade().bannerBeingShown);
    // A second show replaces the banner: the old one goes first.
    facade().ShowBanner("Gameplay", kBanner, kTop, kTopCenter, false, true);
    // Checked before any frame passes: the old banner is destroyed within the call, not later.
    EXPECT_EQ(count("ad", net() + ".banner.destroy"), 1);
    sim.frames(2);
    EXPECT_TRUE(visible());
    facade().hideBanner();
    sim.frames(2);
    EXPECT_FALSE(visible());
    EXPECT_FALSE(facade().bannerBeingShown);
    EXPECT_TRUE(facade().bannerHideCallSent);
    const char* other = GetParam() ? "max.banner.create" : "admob.banner.create";
    // The network that was not chosen must never have created a banner.
    EXPECT_FALSE(traced("ad", other));
}

TEST_P(Banners, HideBeforeTheLoadKeepsTheBannerOff) {
    if (GetParam()) settings.remote_config.values = {{"SDKisBannerAdmob", "true"}};
    // The delay keeps the load pending when hideBanner() is called. The one second run then lets
    // the load finish, which must not bring the banner up. Both networks get the delay, so one
    // body serves either parameter.
    settings.max.format(AdFormat::Banner).load_delay_s = 0.5;
    settings.admob.format(AdFormat::Banner).load_delay_s = 0.5;
    bootToMenu();
    facade().ShowBanner("Gameplay", kBanner, kTop, kTopCenter, false, true);
    facade().hideBanner();
    sim.run(1);
    EXPECT_FALSE(visible());
    EXPECT_FALSE(facade().bannerBeingShown);
}

INSTANTIATE_TEST_SUITE_P(Networks, Banners, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Admob" : "Max"); });

TEST_F(ServicesTest, BannerAskedForBeforeInitialisationIsShownByInitTavrisk) {
    // Stops at the menu without the facade being initialised, so the request below can only be
    // remembered.
    boot();
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "MainMenu"; }, 10));
    facade().ShowBanner("Gameplay", kBanner, kTop, platform::BannerAnchor::BottomCenter, false, true);
    sim.frames(2);
    EXPECT_TRUE(facade().bannerCalledBeforeInit);
    EXPECT_FALSE(traced("ad", "max.banner.create"));
    facade().initTavrisk(kTop, kTopCenter, false);
    sim.frames(2);
    auto created = sim.trace().find("ad", "max.banner.create");
    ASSERT_EQ(created.size(), 1u);
    // The request asked for BottomCenter, but the banner is created at the anchor given to
    // initTavrisk().
    EXPECT_EQ(created[0].data["anchor"], "TopCenter");
    EXPECT_FALSE(facade().bannerCalledBeforeInit);
    EXPECT_TRUE(facade().bannerBeingShown);
    // A second initialisation does nothing more.
    facade().initTavrisk(kTop, kTopCenter, false);
    // The initialisation event counts the effective calls: two calls leave a single SDKInfo entry.
    EXPECT_EQ(count("analytics", "SDKInfo"), 1);
}

TEST_F(ServicesTest, OpenAdHidesTheBannerAndBringsItBack) {
    settings.remote_config.values = {{"SDKMultipleOpenAds", "true"}};
    bootToMenu();
    sim.run(2);
    facade().ShowBanner("Gameplay", kBanner, kTop, kTopCenter, false, true);
    sim.run(2);
    ASSERT_TRUE(facade().bannerBeingShown);
    // Moves the last ad a minute into the past, so that the time since it does not hold back the
    // app-open ad.
    facade().lastAdShownTime = services::Tavrisk::utcNow() - std::chrono::seconds(60);
    sim.engine().send_application_focus(true);
    // Waits for the second app-open ad of the run, the one that regaining focus brings up.
    ASSERT_TRUE(sim.until([&] { return count("ad", "max.app_open.displayed") == 2; }, 3));
    sim.frames(1);
    EXPECT_FALSE(services->ad_mediation().is_view_visible(AdFormat::Banner, facade().ApplovinBannerUnitID));
    // Long enough for the ad to close. The test does not call ShowBanner() again, so the banner's
    // return is the facade's own work.
    sim.run(2);
    EXPECT_TRUE(services->ad_mediation().is_view_visible(AdFormat::Banner, facade().ApplovinBannerUnitID));
}

}  // namespace
