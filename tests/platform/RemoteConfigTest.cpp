/*
 * Takes the remote config service through fetches and activations on a simulated engine and checks
 * which source each value is read from. The values in the settings play the server's part, the
 * tests set the defaults, and fetched values count only after a successful activation. The last
 * test needs no services: it checks how one text reads as bool, integer, double and string.
 */
#include <chrono>

#include "tests/CaseName.h"
#include "tests/platform/PlatformFixture.h"

namespace platform::testing {
namespace {

class RemoteConfigTest : public PlatformTest {
  protected:
    // Needs start() first, since services is null until then.
    RemoteConfig& rc() { return services->remote_config(); }

    // Fetch and activate, as the analytics manager does; returns the fetch's answer.
    bool fetch_and_activate(double cache_s = 12 * 3600.0) {
        // Stays empty until the callback runs, which tells no answer from an answer of false. The
        // callback captures this local by reference, so it has to run within the two frames below.
        // Activation is asked for even when the fetch failed.
        std::optional<bool> fetched;
        rc().fetch(cache_s, [&](bool ok) {
            fetched = ok;
            rc().activate(nullptr);
        });
        sim.frames(2);
        EXPECT_TRUE(fetched);
        return fetched.value_or(false);
    }
};

TEST_F(RemoteConfigTest, ValuesComeFromRemoteThenDefaultsThenStatic) {
    settings.remote_config.values = {{"SDKTestMode", "true"}};
    start();
    bool defaults_set = false;
    rc().set_defaults({{"SDKTestMode", false}, {"SDKmaxWaitToShowOpenAd", int64_t{7}}},
                      [&] { defaults_set = true; });
    // Setting defaults is answered in a later frame as well, not inside the call.
    EXPECT_FALSE(defaults_set);
    sim.frames(1);
    EXPECT_TRUE(defaults_set);
    EXPECT_EQ(rc().get_value("SDKTestMode").source(), ValueSource::Default);
    EXPECT_FALSE(rc().get_value("SDKTestMode").as_bool());
    EXPECT_TRUE(fetch_and_activate());
    EXPECT_EQ(rc().get_value("SDKTestMode").source(), ValueSource::Remote);
    EXPECT_TRUE(rc().get_value("SDKTestMode").as_bool());
    EXPECT_EQ(rc().get_value("SDKmaxWaitToShowOpenAd").source(), ValueSource::Default);
    EXPECT_EQ(rc().get_value("SDKmaxWaitToShowOpenAd").as_long(), 7);
    ConfigValue none = rc().get_value("unknown");
    EXPECT_EQ(none.source(), ValueSource::Static);
    EXPECT_EQ(none.as_long(), 0);
    EXPECT_EQ(rc().info().last_fetch_status, FetchStatus::Success);
    ASSERT_TRUE(rc().info().fetch_time);
    EXPECT_LT(std::chrono::duration<double>(services->clock().now() - *rc().info().fetch_time).count(), 0.1);
}

TEST_F(RemoteConfigTest, AFetchWithinTheCacheExpiryAnswersFromTheCache) {
    settings.remote_config.values = {{"SDK_adTimerInter", "30"}};
    start();
    EXPECT_TRUE(fetch_and_activate());
    services->settings().remote_config.values = {{"SDK_adTimerInter", "60"}};
    services->reachability().set_online(false);
    // 11 hours is inside the 12 hour expiry. A new fetch would fail offline, and the value would
    // not stay at 30 if the new 60 had been taken.
    services->clock().advance(11 * 3600.0);
    EXPECT_TRUE(fetch_and_activate()) << "the cache answers even offline";
    EXPECT_EQ(rc().get_value("SDK_adTimerInter").as_long(), 30);
    auto fetched = sim.trace().find("remote_config", "fetched");
    ASSERT_EQ(fetched.size(), 2u);
    EXPECT_EQ(fetched[1].data["from_cache"], true);

    services->reachability().set_online(true);
    // Brings the age of the first fetch to 12 hours and 1 second. The answer from the cache did
    // not renew that age; otherwise it would be 3601 s here and the value would still be 30.
    services->clock().advance(3600.0 + 1);
    EXPECT_TRUE(fetch_and_activate());
    EXPECT_EQ(rc().get_value("SDK_adTimerInter").as_long(), 60);
    EXPECT_EQ(sim.trace().find("remote_config", "fetched").back().data["from_cache"], false);
}

TEST_F(RemoteConfigTest, AFailedFetchOrActivationKeepsTheDefaults) {
    settings.online = false;
    settings.remote_config.values = {{"UserReviewLevelNo", "9"}};
    start();
    rc().set_defaults({{"UserReviewLevelNo", int64_t{5}}}, nullptr);
    EXPECT_FALSE(fetch_and_activate());
    EXPECT_EQ(rc().info().last_fetch_status, FetchStatus::Failure);
    EXPECT_FALSE(rc().info().fetch_time);
    EXPECT_EQ(rc().get_value("UserReviewLevelNo").as_long(), 5);

    services->reachability().set_online(true);
    // The fetch can succeed now, so only the activation stands between the fetched 9 and the
    // default 5.
    services->settings().remote_config.activate_succeeds = false;
    // An empty optional does not equal false, so the check below also fails if activate never
    // answers.
    std::optional<bool> activated;
    rc().fetch(0, [&](bool) { rc().activate([&](bool ok) { activated = ok; }); });
    sim.frames(2);
    EXPECT_EQ(activated, false);
    EXPECT_EQ(rc().get_value("UserReviewLevelNo").source(), ValueSource::Default);
}

struct Typed {
    const char* text;
    bool as_bool;
    int64_t as_long;
    double as_double;
};

class ConfigValueTypes : public ::testing::TestWithParam<Typed> {};

TEST_P(ConfigValueTypes, ReadAsEachType) {
    ConfigValue v(GetParam().text, ValueSource::Remote);
    EXPECT_EQ(v.as_bool(), GetParam().as_bool);
    EXPECT_EQ(v.as_long(), GetParam().as_long);
    EXPECT_DOUBLE_EQ(v.as_double(), GetParam().as_double);
    EXPECT_EQ(v.as_string(), GetParam().text);
}

// Among the numbers only 1 reads as true; 7 and -3 do not. 7.9 is cut to 7 as an integer, and
// 1e400, too large for a double, reads as 0 rather than infinity.
INSTANTIATE_TEST_SUITE_P(Texts, ConfigValueTypes,
                         ::testing::Values(Typed{"true", true, 0, 0}, Typed{"Yes", true, 0, 0},
                                           Typed{"1", true, 1, 1}, Typed{"false", false, 0, 0},
                                           Typed{"7", false, 7, 7}, Typed{"7.9", false, 7, 7.9},
                                           Typed{"-3", false, -3, -3}, Typed{"abc", false, 0, 0},
                                           Typed{"", false, 0, 0}, Typed{"1e400", false, 0, 0}),
                         [](const auto& info) { return "Text_" + case_name::clean(info.param.text); });

}  // namespace
}  // namespace platform::testing
