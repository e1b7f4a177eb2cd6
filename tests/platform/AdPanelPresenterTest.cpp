/*
 * Puts full-screen ads of two networks on screen as panels inside the engine and checks what the
 * player sees and which callbacks the game gets. The fixture gives both networks five-second show
 * times, starts the services and then turns the panels on. Its show() loads and shows one ad and
 * records the callbacks in events, while run_to() moves real time forward relative to shown_at.
 * Tests find the panel by its object name, read its texts and buttons, and compare events as an
 * ordered list, with the reward before the close.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElements.h"
#include "platform/AdPanel.h"
#include "platform/AdPanelPresenter.h"
#include "tests/platform/PlatformFixture.h"

namespace platform::testing {
namespace {

using engine::GameObject;

// A whole number, so the countdown opens at exactly 5, and the countdown test's checkpoints from
// 0.5 to 4.9 all fall inside it.
constexpr double kShowSeconds = 5;

// One test parameter: which network shows which format. RewardedInterstitial has a branch in
// show() only for the second network, so pairing it with Max would load and show nothing.
struct Ad {
    AdNetworkId network;
    AdFormat format;
};

std::string label(const Ad& ad) {
    return std::string(to_string(ad.network)) + "." + to_string(ad.format);
}

std::string ad_name(const ::testing::TestParamInfo<Ad>& info) {
    std::string name = label(info.param);
    // GoogleTest accepts only letters, digits and underscores in the names of parameterised tests,
    // so the dot that label() puts in has to go.
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

// Full-screen ads of both networks shown as panels, with every five-second countdown in real time.
class AdPanelTest : public PlatformTest {
  protected:
    AdPanelTest() {
        // The list holds pointers because a braced list of the objects themselves would hold
        // copies, and the short show times would never reach settings. The constructor runs before
        // SetUp(), so the times are in place when start() is called.
        for (AdNetworkSettings* n : {&settings.max, &settings.admob})
            for (auto& f : n->formats)
                f.show_duration_s = kShowSeconds;
    }

    // The order matters: use_ad_panel() dereferences services, so start() must come first.
    void SetUp() override {
        engine::InputSystem::ensure(sim.engine());
        start();
        use_ad_panel(*services);
    }

    // Loads and shows one ad, noting its rewards and closes as "reward" and "hidden"; on the mediation
    // network the listener is for the format shown first.
    void show(const Ad& ad) {
        if (ad.network == AdNetworkId::Max) {
            AdMediation& max = services->ad_mediation();
            // Listener and SDK start-up happen on the first call only. A test that calls show()
            // several times would otherwise add a listener each time and record each callback more
            // than once.
            if (!max.is_initialized()) {
                AdMediation::Events e;
                e.reward_received = [this](const AdInfo&, const Reward&) { events.push_back("reward"); };
                e.hidden = [this](const AdInfo&) { events.push_back("hidden"); };
                e.display_failed = [this](const AdInfo&, const AdError&) { events.push_back("failed"); };
                max.add_listener(ad.format, e);
                max.initialize_sdk();
                sim.frames(1);
            }
            if (ad.format == AdFormat::Interstitial) max.load_interstitial("u");
            if (ad.format == AdFormat::Rewarded) max.load_rewarded_ad("u");
            if (ad.format == AdFormat::AppOpen) max.load_app_open_ad("u");
            sim.frames(1);
            if (ad.format == AdFormat::Interstitial) max.show_interstitial("u", "Gameplay");
            if (ad.format == AdFormat::Rewarded) max.show_rewarded_ad("u", "Gameplay");
            if (ad.format == AdFormat::AppOpen) max.show_app_open_ad("u", "Gameplay");
            // Taken straight after the show call, with no frame in between, so run_to() counts
            // from the moment the panel went up.
            shown_at = sim.engine().time().unscaled_time;
            return;
        }
        AdNetwork2& admob = services->ad_network2();
        AdNetwork2::AdId id = 0;
        // Captures the local id by reference, so the answer has to come in the single frame run
        // below, while show() is still active. Zero stands for no ad loaded.
        auto done = [&id](AdNetwork2::AdId got, const std::optional<AdError>&) { id = got; };
        if (ad.format == AdFormat::Interstitial) admob.load_interstitial_ad("u", {}, done);
        if (ad.format == AdFormat::Rewarded) admob.load_rewarded_ad("u", {}, done);
        if (ad.format == AdFormat::RewardedInterstitial) admob.load_rewarded_interstitial_ad("u", {}, done);
        if (ad.format == AdFormat::AppOpen) admob.load_app_open_ad("u", {}, done);
        sim.frames(1);
        // An ASSERT leaves only this function, not the calling test, so callers that need a panel
        // check panel() themselves.
        ASSERT_NE(id, 0) << label(ad) << " did not load";
        AdNetwork2::Events e;
        e.closed = [this] { events.push_back("hidden"); };
        e.failed_to_show = [this](const AdError&) { events.push_back("failed"); };
        // Attached before the show call so that a failure reported at once is recorded too. The
        // words pushed are the same as for the mediation network, which lets tests compare events
        // without regard to the network.
        admob.set_events(id, e);
        admob.show(id, [this](const Reward&) { events.push_back("reward"); });
        shown_at = sim.engine().time().unscaled_time;
    }

    // Looks the panel up anew on each call, which is how tests notice that it has gone. A pointer
    // saved earlier must not be dereferenced once the panel's object has been destroyed.
    AdPanel* panel() {
        GameObject* o = sim.find(AdPanel::kObjectName);
        return o ? o->get_component<AdPanel>() : nullptr;
    }

    // A scripted tap at the middle of a UI element: down in one frame, up (the click) in the next.
    void press(const GameObject& target) {
        auto at = engine::UiElements::screen_point_of(target);
        ASSERT_TRUE(at.has_value());
        press_at(*at);
    }
    // Taps a raw screen point, so whatever lies on top there receives it. Both pointer events are
    // queued before any frame runs; with fewer than two frames the release would still be pending
    // and no click would fire.
    void press_at(engine::Vector2 at) {
        auto& input = engine::InputSystem::ensure(sim.engine());
        input.script_pointer_down(at);
        input.script_pointer_up();
        sim.frames(2);
    }

    // Runs on in real time until `seconds` have passed since the show.
    void run_to(double seconds) { sim.run(seconds - (sim.engine().time().unscaled_time - shown_at)); }

    // A full-screen button of the game on an ordinary canvas, counting its clicks.
    void add_game_button() {
        GameObject& root = sim.engine().create_object("GameCanvas", nullptr, true);
        // Well below the panel's sort order, which is the largest int, so the ad has to end up
        // above this canvas.
        root.add_component<engine::Canvas>().sort_order = 100;
        GameObject& b = sim.engine().create_object("Play", &root.transform(), true);
        auto& r = dynamic_cast<engine::RectTransform&>(b.transform());
        // Anchors in opposite corners with no extra size stretch the button over the whole canvas,
        // so a tap at any point of it counts.
        r.set_anchor_min({0, 0});
        r.set_anchor_max({1, 1});
        r.set_size_delta({0, 0});
        b.add_component<engine::Image>();
        b.add_component<engine::Button>().on_click.add_listener([this] { ++game_clicks; });
    }

    // Callbacks in order of arrival. Tests compare the whole list, so an extra, missing or
    // misplaced entry fails them.
    std::vector<std::string> events;
    // Unscaled engine time of the latest show(); each new show moves the base that run_to() counts
    // from.
    double shown_at = 0;
    int game_clicks = 0;
};

// Taps the same point before and during the ad: the count goes from 0 to 1 and must then stay at
// 1. Afterwards the scene is replaced behind the ad, and the very same panel object must still be
// there until its countdown ends.
TEST_F(AdPanelTest, CoversTheGameAndSwallowsThePointerUntilClosed) {
    add_game_button();
    engine::Vector2 centre{640, 360};
    press_at(centre);
    // Shows that taps do reach the button; without this the unchanged count further down would
    // prove nothing.
    ASSERT_EQ(game_clicks, 1) << "the game's button works before the ad";

    show({AdNetworkId::Max, AdFormat::Interstitial});
    AdPanel* p = panel();
    ASSERT_NE(p, nullptr) << "the panel is up inside the show call";
    EXPECT_EQ(p->title_text()->text, "Ad: Interstitial (AppLovin)");
    EXPECT_EQ(p->countdown_text()->text, "5");
    auto roots = engine::Canvas::root_canvases(sim.engine());
    ASSERT_FALSE(roots.empty());
    EXPECT_EQ(&roots.back()->game_object(), &p->game_object()) << "drawn over every other canvas";
    EXPECT_TRUE(roots.back()->is_overlay());
    EXPECT_EQ(roots.back()->sort_order, std::numeric_limits<int>::max());

    press_at(centre);
    EXPECT_EQ(game_clicks, 1) << "the ad swallows the tap";
    EXPECT_FALSE(engine::UiElements::raycast(sim.engine(), {5, 5}).empty());

    ASSERT_TRUE(sim.load_json(R"({"objects": []})", "Next"));
    ASSERT_EQ(panel(), p) << "a scene change behind the ad keeps it";

    // The tap has already used up two frames of the show time, so five more seconds reach past the
    // end. The extra frame lets the panel's object disappear.
    sim.run(kShowSeconds);
    sim.frames(1);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"hidden"}));
}

// Stops the game clock right after the show, so any progress of the countdown has to come from
// unscaled time.
TEST_F(AdPanelTest, CountsDownInRealTimeWhileTheGameClockStands) {
    show({AdNetworkId::Max, AdFormat::Rewarded});
    engine::Time::set_time_scale(0);
    float game_time = sim.time();
    AdPanel* p = panel();
    ASSERT_NE(p, nullptr);
    GameObject& close = p->close_button()->game_object();

    std::vector<std::string> shown;
    // The text is the remaining time rounded up. At 0.5 seconds 4.5 remain and it reads 5, at
    // exactly 1.0 it drops to 4, and at 4.9 the last 0.1 still reads 1.
    for (double t : {0.5, 1.0, 1.5, 2.0, 3.0, 4.0, 4.9}) {
        run_to(t);
        shown.push_back(p->countdown_text()->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "4", "3", "2", "1", "1"}));
    EXPECT_EQ(sim.time(), game_time) << "the game clock stood still";

    EXPECT_FALSE(p->close_button()->interactable);
    // The tap starts at 4.9 seconds and takes two frames, which have to end before the five
    // seconds are up for the next check to mean anything.
    press(close);
    ASSERT_EQ(panel(), p) << "the close does nothing before the countdown ends";
    EXPECT_TRUE(events.empty());

    run_to(kShowSeconds);
    sim.frames(1);
    EXPECT_EQ(panel(), nullptr) << "closed by itself with the game clock standing";
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "hidden"}));
}

class AdPanelClose : public AdPanelTest, public ::testing::WithParamInterface<Ad> {};

TEST_P(AdPanelClose, ClosesByItselfWatchedWhenTheCountdownEnds) {
    const Ad ad = GetParam();
    show(ad);
    AdPanel* p = panel();
    ASSERT_NE(p, nullptr);
    // The format alone decides three expectations: what rewarded() returns, whether a skip button
    // exists, and whether a reward comes before the close.
    bool rewarded = ad.format == AdFormat::Rewarded || ad.format == AdFormat::RewardedInterstitial;
    EXPECT_EQ(p->rewarded(), rewarded);
    EXPECT_EQ(p->skip_button() != nullptr, rewarded) << "only a rewarded ad can be left early";
    EXPECT_NE(p->title_text()->text.find(ad.network == AdNetworkId::Max ? "AppLovin" : "AdMob"),
              std::string::npos);
    // Brackets the end of the countdown: at 4.9 seconds the panel is up and no callback has come,
    // at 5.1 it is gone.
    run_to(kShowSeconds - 0.1);
    ASSERT_EQ(panel(), p) << "up for its whole show time";
    EXPECT_TRUE(events.empty());
    run_to(kShowSeconds + 0.1);
    EXPECT_EQ(panel(), nullptr);
    // One more second gives a late or repeated callback time to show up in the list.
    sim.run(1);
    std::vector<std::string> expected;
    if (rewarded) expected.push_back("reward");
    expected.push_back("hidden");
    EXPECT_EQ(events, expected);
}

INSTANTIATE_TEST_SUITE_P(Formats, AdPanelClose,
                         ::testing::Values(Ad{AdNetworkId::Max, AdFormat::Interstitial},
                                           Ad{AdNetworkId::Max, AdFormat::Rewarded},
                                           Ad{AdNetworkId::Max, AdFormat::AppOpen},
                                           Ad{AdNetworkId::Admob, AdFormat::Interstitial},
                                           Ad{AdNetworkId::Admob, AdFormat::Rewarded},
                                           Ad{AdNetworkId::Admob, AdFormat::RewardedInterstitial},
                                           Ad{AdNetworkId::Admob, AdFormat::AppOpen}),
                         ad_name);

// A fixture class of its own gives this test a separate parameter list, holding only rewarded
// formats, since the other panels have no skip button to press.
class AdPanelSkip : public AdPanelTest, public ::testing::WithParamInterface<Ad> {};

// Leaves after about two of the five seconds, then lets the full show time pass as well. A
// countdown that kept running after the skip would pay its reward in that time and fail the
// comparison.
TEST_P(AdPanelSkip, LeftEarlyPaysNoReward) {
    show(GetParam());
    AdPanel* p = panel();
    ASSERT_NE(p, nullptr);
    sim.run(2);
    ASSERT_NE(p->skip_button(), nullptr);
    press(p->skip_button()->game_object());
    sim.run(kShowSeconds);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"hidden"}));
}

INSTANTIATE_TEST_SUITE_P(Formats, AdPanelSkip,
                         ::testing::Values(Ad{AdNetworkId::Max, AdFormat::Rewarded},
                                           Ad{AdNetworkId::Admob, AdFormat::Rewarded},
                                           Ad{AdNetworkId::Admob, AdFormat::RewardedInterstitial}),
                         ad_name);

// Zero, negative and NaN times close the panel almost at once, 0.2 seconds rounds up to 1, and
// huge or infinite times are capped at 3600. All cases share one set of services and one listener,
// so events is cleared for each.
TEST_F(AdPanelTest, OddShowTimesGiveAUsableCountdown) {
    struct Case {
        double seconds;
        std::string shown;
    };
    for (const Case& c : {Case{0, ""}, Case{-3, ""}, Case{std::nan(""), ""}, Case{0.2, "1"},
                          Case{1e12, "3600"}, Case{INFINITY, "3600"}}) {
        services->settings().max.format(AdFormat::Interstitial).show_duration_s = c.seconds;
        events.clear();
        show({AdNetworkId::Max, AdFormat::Interstitial});
        AdPanel* p = panel();
        ASSERT_NE(p, nullptr) << c.seconds;
        EXPECT_EQ(p->countdown_text()->text, c.shown) << c.seconds;
        // Only the capped cases have a text longer than one character. Their panels would stay for
        // an hour, so they are destroyed here, and the two frames let them go before the next case
        // looks for a panel by the same name.
        if (c.shown.size() > 1) {
            sim.engine().destroy(&p->game_object());
            sim.frames(2);
            continue;
        }
        // Long enough for the longest case that gets here, 0.2 seconds.
        sim.run(0.25);
        EXPECT_EQ(panel(), nullptr) << c.seconds;
        EXPECT_EQ(events, (std::vector<std::string>{"hidden"})) << c.seconds;
    }
}

// The second look, a second later, rules out a panel that appears late, and the single "failed"
// rules out a reward or a close after the failure.
TEST_F(AdPanelTest, AFailedShowPutsUpNoPanel) {
    services->settings().max.format(AdFormat::Rewarded).show_outcome = ShowOutcome::Fails;
    show({AdNetworkId::Max, AdFormat::Rewarded});
    EXPECT_EQ(panel(), nullptr);
    sim.run(1);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"failed"}));
}

// A game that destroys the panel's object must still hear that the ad closed, or it could wait for
// it forever. Running one second past the show time would reveal a reward paid by a countdown that
// survived its panel.
TEST_F(AdPanelTest, APanelRemovedByTheGameClosesItsAdUnwatched) {
    show({AdNetworkId::Max, AdFormat::Rewarded});
    ASSERT_NE(panel(), nullptr);
    sim.engine().destroy(&panel()->game_object());
    sim.run(kShowSeconds + 1);
    EXPECT_EQ(events, (std::vector<std::string>{"hidden"}));
}

// Installs new services while a panel of the earlier ones is still up. Within two frames the panel
// has to be gone, with no callback to the old listeners and no logged error.
TEST_F(AdPanelTest, APanelOutlivingItsServicesGoesQuietly) {
    show({AdNetworkId::Admob, AdFormat::Rewarded});
    ASSERT_NE(panel(), nullptr);
    platform::install(sim.engine(), settings);
    sim.frames(2);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(sim.errors(), 0);
}

}  // namespace
}  // namespace platform::testing
