/*
 * Drives the mediation ad service in simulated time and compares the names of the events it sends,
 * in arrival order, with an expected list. A test changes the settings first, then calls start(),
 * registers listeners, initialises the SDK and makes its calls. Loads and shows answer when the
 * simulation advances, so each step is followed by sim.frames() or sim.run() before its events are
 * checked. The listeners write into the fixture's fields, which hold the order, times and last
 * values that the checks read. The parameterised suites run the same steps for several formats and
 * outcomes.
 */
#include "tests/platform/PlatformFixture.h"

namespace platform::testing {
namespace {

const std::string kUnit = "unit-1";

// Listens to every event of one format and notes them with the time they arrived.
class MediationTest : public PlatformTest {
  protected:
    // Looked up through the services on each call; the tests use it after start().
    AdMediation& ads() { return services->ad_mediation(); }

    // The handlers hold this and write to the fixture's fields, so the fixture has to outlive the
    // delivery of events. The two failure handlers keep the error but no time and no ad info:
    // after a failed show, last still describes the ad from its loaded event.
    void listen(AdFormat format) {
        AdMediation::Events e;
        e.loaded = [this](const AdInfo& i) { note("loaded", i); };
        e.load_failed = [this](const std::string&, const AdError& err) {
            events.push_back("load_failed");
            error = err;
        };
        e.displayed = [this](const AdInfo& i) { note("displayed", i); };
        e.display_failed = [this](const AdInfo&, const AdError& err) {
            events.push_back("display_failed");
            error = err;
        };
        e.hidden = [this](const AdInfo& i) { note("hidden", i); };
        e.clicked = [this](const AdInfo& i) { note("clicked", i); };
        e.reward_received = [this](const AdInfo& i, const Reward& r) {
            note("reward_received", i);
            reward = r;
        };
        e.revenue_paid = [this](const AdInfo& i) { note("revenue_paid", i); };
        ads().add_listener(format, e);
    }

    // Times are keyed by event name, so a repeated event overwrites its earlier time while events
    // keeps both entries. Unscaled time is used because the delays under test are real seconds,
    // not game time.
    void note(const char* what, const AdInfo& i) {
        events.push_back(what);
        times[what] = sim.engine().time().unscaled_time;
        last = i;
    }

    // The SDK answers a frame after the call, hence the frame before the check. A failed ASSERT
    // here leaves this helper but not the test that called it.
    void initialise() {
        ads().initialize_sdk();
        sim.frames(1);
        ASSERT_TRUE(ads().is_initialized());
    }

    // Any format other than the first two is treated as app open, here and in ready() and show().
    // Banners and MRECs therefore need direct calls on ads().
    void load(AdFormat f) {
        if (f == AdFormat::Interstitial)
            ads().load_interstitial(kUnit);
        else if (f == AdFormat::Rewarded)
            ads().load_rewarded_ad(kUnit);
        else
            ads().load_app_open_ad(kUnit);
    }
    bool ready(AdFormat f) {
        if (f == AdFormat::Interstitial) return ads().is_interstitial_ready(kUnit);
        if (f == AdFormat::Rewarded) return ads().is_rewarded_ad_ready(kUnit);
        return ads().is_app_open_ad_ready(kUnit);
    }
    // The placement is fixed, as the show test later expects the same text back in the ad info.
    void show(AdFormat f) {
        if (f == AdFormat::Interstitial)
            ads().show_interstitial(kUnit, "Gameplay");
        else if (f == AdFormat::Rewarded)
            ads().show_rewarded_ad(kUnit, "Gameplay");
        else
            ads().show_app_open_ad(kUnit, "Gameplay");
    }

    std::vector<std::string> events;
    std::map<std::string, double> times;
    AdInfo last;
    AdError error;
    Reward reward;
};

// The reward delay counts from the moment the ad is hidden: negative means the reward comes while
// the ad is still open, positive means after it has closed.
struct ShowCase {
    AdFormat format;
    ShowOutcome outcome;
    double reward_delay_s;
    std::vector<std::string> expected;
};

class MediationShow : public MediationTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(MediationShow, EventsFollowTheOutcome) {
    const ShowCase& c = GetParam();
    settings.max.format(c.format).show_outcome = c.outcome;
    settings.max.format(c.format).reward_delay_s = c.reward_delay_s;
    settings.max.format(c.format).reward_amount = 5;
    start();
    listen(c.format);
    initialise();
    load(c.format);
    EXPECT_TRUE(events.empty()) << "the load answers in a later frame";
    sim.frames(1);
    ASSERT_TRUE(ready(c.format));
    double shown_at = sim.engine().time().unscaled_time;
    show(c.format);
    EXPECT_FALSE(ready(c.format)) << "a shown ad is used up";
    EXPECT_EQ(events, (std::vector<std::string>{"loaded"})) << "nothing inside the show call";
    // Two seconds cover the longest case: the ad hides 1 s after the show and the latest reward
    // follows 0.5 s later, at 1.5 s.
    sim.run(2);
    EXPECT_EQ(events, c.expected);
    // The count checks come first because reading times with [] would insert a zero for an event
    // that never came, as in the failing cases.
    if (times.count("hidden")) {
        EXPECT_NEAR(times["hidden"] - shown_at, 1.0, 0.02);
    }
    if (times.count("reward_received")) {
        // With a delay of -0.5 the ad hides at 1.0 s and the reward comes at 0.5 s, so the
        // difference is -0.5. The tolerance of 0.02 s allows for events landing on frame
        // boundaries.
        EXPECT_NEAR(times["reward_received"] - times["hidden"], c.reward_delay_s, 0.02);
        EXPECT_EQ(reward.amount, 5);
    }
    // A failed show is left out, since last would then hold the info from loading. Otherwise last
    // belongs to the final noted event, so these checks show that the placement and unit are still
    // carried at the end of the show.
    if (times.count("displayed")) {
        EXPECT_EQ(last.ad_unit_identifier, kUnit);
        EXPECT_EQ(last.placement, "Gameplay");
        EXPECT_EQ(last.network_name, "AppLovin");
        EXPECT_EQ(last.ad_format, mediation_format_label(c.format));
    }
}

// Also the list for a skipped rewarded ad: it is displayed, paid for and hidden like the others,
// but has no reward_received.
const std::vector<std::string> kShown = {"loaded", "displayed", "revenue_paid", "hidden"};
const std::vector<std::string> kFailed = {"loaded", "display_failed"};

// Test names within a suite must be unique. Three rewarded cases share format and outcome, so the
// sign of the delay tells them apart: -0.5 and 0.5 each add a suffix, 0 adds none.
std::string show_case_name(const ShowCase& c) {
    std::string name = std::string(to_string(c.format)) + "_" + to_string(c.outcome);
    if (c.reward_delay_s < 0) name += "_RewardBeforeClose";
    if (c.reward_delay_s > 0) name += "_RewardAfterClose";
    return name;
}

// A completed rewarded ad appears with three delays. At 0 and -0.5 the reward is listed before
// hidden; at 0.5 the two swap places. Even with no delay, the order is fixed as reward first.
INSTANTIATE_TEST_SUITE_P(
    Formats, MediationShow,
    ::testing::Values(ShowCase{AdFormat::Interstitial, ShowOutcome::Completed, 0, kShown},
                      ShowCase{AdFormat::Interstitial, ShowOutcome::Skipped, 0, kShown},
                      ShowCase{AdFormat::Interstitial, ShowOutcome::Fails, 0, kFailed},
                      ShowCase{AdFormat::AppOpen, ShowOutcome::Completed, 0, kShown},
                      ShowCase{AdFormat::AppOpen, ShowOutcome::Fails, 0, kFailed},
                      ShowCase{AdFormat::Rewarded,
                               ShowOutcome::Completed,
                               0,
                               {"loaded", "displayed", "revenue_paid", "reward_received", "hidden"}},
                      ShowCase{AdFormat::Rewarded,
                               ShowOutcome::Completed,
                               -0.5,
                               {"loaded", "displayed", "revenue_paid", "reward_received", "hidden"}},
                      ShowCase{AdFormat::Rewarded,
                               ShowOutcome::Completed,
                               0.5,
                               {"loaded", "displayed", "revenue_paid", "hidden", "reward_received"}},
                      ShowCase{AdFormat::Rewarded, ShowOutcome::Skipped, 0, kShown},
                      ShowCase{AdFormat::Rewarded, ShowOutcome::Fails, 0, kFailed}),
    [](const auto& info) { return show_case_name(info.param); });

class MediationLoad : public MediationTest, public ::testing::WithParamInterface<AdFormat> {};

// The code set in the settings must reach the listener unchanged, and the failed load must leave
// nothing to show.
TEST_P(MediationLoad, FailsWithTheSettingsCodeAndIsNotReady) {
    settings.max.format(GetParam()).load_succeeds = false;
    settings.max.format(GetParam()).load_error_code = 204;
    start();
    listen(GetParam());
    initialise();
    load(GetParam());
    sim.frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"load_failed"}));
    EXPECT_EQ(error.code, 204);
    EXPECT_FALSE(ready(GetParam()));
}

TEST_P(MediationLoad, TakesItsDelayInRealSeconds) {
    settings.max.format(GetParam()).load_delay_s = 1.5;
    start();
    listen(GetParam());
    initialise();
    load(GetParam());
    load(GetParam());  // a second load while one is under way is ignored
    // The two runs stop at 1.4 s and 1.6 s, on either side of the 1.5 s delay. A single loaded
    // event at the end also shows that the second call did not queue another load.
    sim.run(1.4);
    EXPECT_TRUE(events.empty());
    sim.run(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));
}

INSTANTIATE_TEST_SUITE_P(Formats, MediationLoad,
                         ::testing::Values(AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen),
                         [](const auto& info) { return std::string(to_string(info.param)); });

// Initialising works offline here; it is the load that fails. The failure must not block the unit,
// so the same id loads once the connection is back.
TEST_F(MediationTest, OfflineLoadsFailAndComeBackOnline) {
    settings.online = false;
    start();
    listen(AdFormat::Interstitial);
    initialise();
    ads().load_interstitial(kUnit);
    sim.frames(1);
    EXPECT_EQ(error.code, -1009);
    services->reachability().set_online(true);
    ads().load_interstitial(kUnit);
    sim.frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"load_failed", "loaded"}));
}

// Calls initialize_sdk() directly, as the initialise() helper asserts success. A load made too
// early is answered with a failure and is not held back until the SDK is up.
TEST_F(MediationTest, NothingLoadsBeforeTheSdkReportsItIsInitialised) {
    settings.max.initializes = false;
    start();
    listen(AdFormat::Rewarded);
    int initialised = 0;
    ads().add_sdk_initialized_listener([&] { ++initialised; });
    ads().initialize_sdk();
    ads().load_rewarded_ad(kUnit);
    sim.run(1);
    EXPECT_EQ(initialised, 0);
    EXPECT_FALSE(ads().is_initialized());
    EXPECT_EQ(events, (std::vector<std::string>{"load_failed"}));
    EXPECT_EQ(error.message, "SDK not initialized");
}

// No load comes first. The refusal arrives as an event in the next frame, not from the show call
// itself.
TEST_F(MediationTest, ShowingAnAdThatIsNotReadyFailsToDisplay) {
    start();
    listen(AdFormat::Interstitial);
    initialise();
    ads().show_interstitial(kUnit, "Gameplay");
    sim.frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"display_failed"}));
    EXPECT_EQ(error.code, -24);
}

// No load call is made: creating the banner starts its load, which ends after 0.5 s, within the
// 0.6 s run. Payment and the click wait until the loaded banner is shown, then arrive in the next
// frame.
TEST_F(MediationTest, BannerPaysOnceLoadedAndShownAndDestroyDropsItsLoad) {
    settings.max.format(AdFormat::Banner).load_delay_s = 0.5;
    settings.max.format(AdFormat::Banner).clicked = true;
    start();
    listen(AdFormat::Banner);
    initialise();
    ads().create_banner(kUnit, BannerAnchor::TopCenter);
    ads().set_banner_extra_parameter(kUnit, "adaptive_banner", "true");
    sim.run(0.6);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded"})) << "no impression while hidden";
    EXPECT_FALSE(ads().is_view_visible(AdFormat::Banner, kUnit));
    ads().show_banner(kUnit);
    EXPECT_TRUE(ads().is_view_visible(AdFormat::Banner, kUnit));
    sim.frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "revenue_paid", "clicked"}));
    ads().hide_banner(kUnit);
    EXPECT_FALSE(ads().is_view_visible(AdFormat::Banner, kUnit));

    events.clear();
    ads().destroy_banner(kUnit);
    ads().create_mrec(kUnit, BannerAnchor::BottomLeft);
    ads().destroy_mrec(kUnit);
    sim.run(1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(sim.trace().has("ad", "max.banner.set_extra_parameter"));
    EXPECT_EQ(sim.trace().find("ad", "max.mrec.create")[0].data["anchor"], "BottomLeft");
}

// With a presenter set, the ad stays open until the callback handed to it is called, instead of
// hiding after its usual second.
TEST_F(MediationTest, APresenterDecidesWhenTheAdClosesAndWhetherItRewards) {
    start();
    std::function<void(bool)> close;
    AdPresentation shown;
    services->set_ad_presenter([&](const AdPresentation& p, std::function<void(bool)> closed) {
        shown = p;
        close = std::move(closed);
    });
    listen(AdFormat::Rewarded);
    initialise();
    ads().load_rewarded_ad(kUnit);
    sim.frames(1);
    ads().show_rewarded_ad(kUnit, "Gameplay");
    // Five seconds is well past the usual close, so the missing hidden event shows that no timer
    // closes the ad.
    sim.run(5);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "displayed", "revenue_paid"}));
    // Calling an empty std::function throws, so the test stops here if the presenter was never
    // called.
    ASSERT_TRUE(close);
    EXPECT_TRUE(shown.rewarded);
    EXPECT_EQ(shown.format, AdFormat::Rewarded);
    // The argument says whether the reward is earned; false closes the ad without one.
    close(false);
    sim.frames(1);
    EXPECT_EQ(events.back(), "hidden");
    EXPECT_EQ(std::count(events.begin(), events.end(), "reward_received"), 0) << "closed early: no reward";
}

TEST_F(MediationTest, CallsAndAnswersAreTraced) {
    start();
    ads().set_has_user_consent(false);
    ads().set_sdk_key("secret");
    initialise();
    ads().show_mediation_debugger();
    ads().load_interstitial(kUnit);
    sim.frames(1);
    // The answer is ignored here because the check below reads it from the trace, where the
    // question and its answer are recorded together.
    ads().is_interstitial_ready(kUnit);
    EXPECT_EQ(sim.trace().find("ad", "max.set_has_user_consent")[0].data, false);
    // The whole entry is turned into text before the search, so the key would be found in any
    // field, however deeply nested.
    EXPECT_EQ(sim.trace().find("ad", "max.set_sdk_key")[0].data.dump().find("secret"), std::string::npos)
        << "keys stay out of the trace";
    EXPECT_TRUE(sim.trace().has("ad", "max.sdk_initialized"));
    EXPECT_TRUE(sim.trace().has("ad", "max.show_mediation_debugger"));
    EXPECT_EQ(sim.trace().find("ad", "max.interstitial.load")[0].data["unit"], kUnit);
    EXPECT_TRUE(sim.trace().has("ad", "max.interstitial.loaded"));
    EXPECT_EQ(sim.trace().find("ad", "max.interstitial.is_ready")[0].data["answer"], true);
}

}  // namespace
}  // namespace platform::testing
