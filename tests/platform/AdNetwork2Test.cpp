/*
 * Tests an ad service that hands out an id for each loaded ad or banner view and takes event
 * handlers per id. For full-screen ads, load() requests the ad, advances one frame for the answer
 * and attaches the recorder; the test then shows the ad by id and runs the simulation. Banner
 * views get their id on creation and are loaded separately. Events and rewards land in one list,
 * so their relative order can be compared.
 */
#include "tests/platform/PlatformFixture.h"

namespace platform::testing {
namespace {

using AdId = AdNetwork2::AdId;

class Network2Test : public PlatformTest {
  protected:
    AdNetwork2& ads() { return services->ad_network2(); }

    // The handlers write to the fixture, so ads given a recorder share one events list; tests that
    // use a second ad clear the list in between.
    AdNetwork2::Events recorder() {
        AdNetwork2::Events e;
        e.loaded = [this] { events.push_back("loaded"); };
        e.load_failed = [this](const AdError& err) {
            events.push_back("load_failed");
            error = err;
        };
        e.opened = [this] { events.push_back("opened"); };
        e.closed = [this] { events.push_back("closed"); };
        e.impression_recorded = [this] { events.push_back("impression"); };
        e.clicked = [this] { events.push_back("clicked"); };
        e.failed_to_show = [this](const AdError& err) {
            events.push_back("failed_to_show");
            error = err;
        };
        e.paid = [this](const AdValue& v) {
            events.push_back("paid");
            value = v;
        };
        return e;
    }

    // Loads an ad of the format and attaches the recorder; 0 when the load failed.
    AdId load(AdFormat f) {
        AdId got = 0;
        bool answered = false;
        // Captures locals of this helper by reference, so the answer must come within the single
        // frame run below. A format with a load delay would not fit this helper.
        auto done = [&](AdId id, const std::optional<AdError>& err) {
            answered = true;
            got = id;
            if (err) error = *err;
        };
        AdRequest request;
        if (f == AdFormat::Interstitial)
            ads().load_interstitial_ad("u", request, done);
        else if (f == AdFormat::Rewarded)
            ads().load_rewarded_ad("u", request, done);
        else if (f == AdFormat::RewardedInterstitial)
            ads().load_rewarded_interstitial_ad("u", request, done);
        else
            ads().load_app_open_ad("u", request, done);
        // The callback must not run inside the load call, since callers may not have finished
        // their own setup by then.
        EXPECT_FALSE(answered);
        sim.frames(1);
        EXPECT_TRUE(answered);
        // A failed load leaves the id at 0 and there is nothing to attach to. Handlers go on after
        // the answer, so the show tests begin with an empty list.
        if (got) ads().set_events(got, recorder());
        return got;
    }

    std::vector<std::string> events;
    AdError error;
    AdValue value;
};

struct Case {
    AdFormat format;
    ShowOutcome outcome;
    std::vector<std::string> expected;
};

class Network2Show : public Network2Test, public ::testing::WithParamInterface<Case> {};

// An ad counts as used as soon as show() is called, before any event is sent, so a second show
// cannot slip in between.
TEST_P(Network2Show, EventsFollowTheOutcome) {
    const Case& c = GetParam();
    settings.admob.format(c.format).show_outcome = c.outcome;
    start();
    AdId ad = load(c.format);
    ASSERT_NE(ad, 0);
    ASSERT_TRUE(ads().can_show_ad(ad));
    // The reward comes through the callback given to show(), not through the event handlers.
    // Pushing it to the same list lets the test check its place before closed.
    ads().show(ad, [this](const Reward&) { events.push_back("reward"); });
    EXPECT_FALSE(ads().can_show_ad(ad));
    EXPECT_TRUE(events.empty());
    sim.run(2);
    EXPECT_EQ(events, c.expected);
}

const std::vector<std::string> kShown = {"opened", "impression", "paid", "closed"};
const std::vector<std::string> kRewarded = {"opened", "impression", "paid", "reward", "closed"};
const std::vector<std::string> kFailed = {"failed_to_show"};

// A skipped rewarded ad gives the plain list: it opens, pays and closes, but the reward callback
// is not called.
INSTANTIATE_TEST_SUITE_P(
    Formats, Network2Show,
    ::testing::Values(Case{AdFormat::Interstitial, ShowOutcome::Completed, kShown},
                      Case{AdFormat::Interstitial, ShowOutcome::Fails, kFailed},
                      Case{AdFormat::AppOpen, ShowOutcome::Skipped, kShown},
                      Case{AdFormat::Rewarded, ShowOutcome::Completed, kRewarded},
                      Case{AdFormat::Rewarded, ShowOutcome::Skipped, kShown},
                      Case{AdFormat::Rewarded, ShowOutcome::Fails, kFailed},
                      Case{AdFormat::RewardedInterstitial, ShowOutcome::Completed, kRewarded},
                      Case{AdFormat::RewardedInterstitial, ShowOutcome::Skipped, kShown}),
    [](const auto& info) {
        return std::string(to_string(info.param.format)) + "_" + to_string(info.param.outcome);
    });

// The error travels through the load callback; the test sets no code of its own, so 3 is what the
// service reports by default.
TEST_F(Network2Test, AFailedLoadAnswersWithoutAnAdAndTheNetworksCode) {
    settings.admob.format(AdFormat::Rewarded).load_succeeds = false;
    start();
    EXPECT_EQ(load(AdFormat::Rewarded), 0);
    EXPECT_EQ(error.code, 3);
}

TEST_F(Network2Test, AnAdShowsOnceAndADestroyedAdSendsNothing) {
    start();
    AdId ad = load(AdFormat::Interstitial);
    ads().show(ad);
    sim.run(2);
    events.clear();
    // The id is still accepted after its ad has closed, but the second show is answered with a
    // failure in the next frame.
    ads().show(ad);
    sim.frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"failed_to_show"}));

    AdId other = load(AdFormat::Interstitial);
    events.clear();
    ads().show(other);
    // Destroyed before a frame has run, so the show's events are still pending and must be
    // dropped. The 2 s run is long enough for a complete show to have reported them.
    ads().destroy(other);
    sim.run(2);
    EXPECT_TRUE(events.empty());
}

// One unit of currency is 1,000,000 micros, so 0.0025 becomes 2500. One frame after the show is
// enough for the payment to arrive.
TEST_F(Network2Test, PaidValueIsInMicrosOfTheNetworkCurrency) {
    settings.admob.currency = "EUR";
    settings.admob.format(AdFormat::Interstitial).revenue = 0.0025;
    start();
    ads().show(load(AdFormat::Interstitial));
    sim.frames(1);
    EXPECT_EQ(value.value_micros, 2500);
    EXPECT_EQ(value.currency_code, "EUR");
}

TEST_F(Network2Test, BannerViewLoadsWithItsExtrasAndPaysWhileVisible) {
    start();
    AdId view = ads().create_banner_view("b", AdSize::banner(), AdPosition::Top);
    AdId mrec = ads().create_banner_view("m", AdSize::medium_rectangle(), AdPosition::BottomLeft);
    // The adaptive height depends on the width: 90 for a width of 1080, 50 for 320.
    EXPECT_EQ(AdSize::anchored_adaptive(1080, false), (AdSize{1080, 90}));
    EXPECT_EQ(AdSize::anchored_adaptive(320, false), (AdSize{320, 50}));
    ads().set_events(view, recorder());
    AdRequest request;
    request.extras["collapsible"] = "bottom";
    ads().load_ad(view, request);
    ads().load_ad(mrec, {});
    // Destroyed while its load is pending. It has no recorder, so the trace is what shows the
    // result: a load entry but no loaded entry.
    ads().destroy(mrec);
    sim.frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));
    // The view is visible without a show call, but its impression and payment come one frame after
    // loaded, not together with it.
    sim.frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "impression", "paid"}));
    EXPECT_TRUE(ads().is_view_visible(view));
    ads().hide(view);
    EXPECT_FALSE(ads().is_view_visible(view));
    auto loads = sim.trace().find("ad", "admob.banner.load");
    // Stops the test before the first entry is read if there is none. The MRECs are traced under
    // their own name, so two loads still give one banner entry.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].data["extras"]["collapsible"], "bottom");
    EXPECT_TRUE(sim.trace().has("ad", "admob.mrec.load"));
    EXPECT_FALSE(sim.trace().has("ad", "admob.mrec.loaded")) << "destroyed before its load ended";
}

TEST_F(Network2Test, InitialisationAnswersLaterAndConfigurationIsTraced) {
    start();
    bool initialised = false;
    // Set before initialising; the trace records the flags by name, so the check does not depend
    // on their position in the braces.
    ads().set_request_configuration({true, true, false});
    ads().initialize([&] { initialised = true; });
    EXPECT_FALSE(initialised);
    sim.frames(1);
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(ads().is_initialized());
    EXPECT_EQ(
        sim.trace().find("ad", "admob.set_request_configuration")[0].data["tag_for_child_directed_treatment"],
        true);
}

}  // namespace
}  // namespace platform::testing
