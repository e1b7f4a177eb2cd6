/*
 * Checks that the analytics service answers its dependency query late, traces events with their
 * parameters and marks those with invalid names. Each test starts the services and reads results
 * from callbacks, the trace or the log.
 */
#include "tests/platform/PlatformFixture.h"

namespace platform::testing {
namespace {

using AnalyticsTest = PlatformTest;

// The status is set before each start(), so the loop covers one install with the service and one
// without.
TEST_F(AnalyticsTest, DependencyStatusComesFromTheSettingsInALaterFrame) {
    for (DependencyStatus status : {DependencyStatus::Available, DependencyStatus::Unavailable}) {
        settings.analytics.dependencies = status;
        Analytics& a = start().analytics();
        std::optional<DependencyStatus> got;
        int tokens = 0;
        a.add_token_listener([&](const std::string& t) { tokens += !t.empty(); });
        a.check_and_fix_dependencies([&](DependencyStatus s) { got = s; });
        EXPECT_FALSE(got);
        sim.frames(2);
        EXPECT_EQ(got, status);
        EXPECT_EQ(tokens, status == DependencyStatus::Available ? 1 : 0)
            << "push tokens only with the service";
    }
}

TEST_F(AnalyticsTest, EventsAreTracedWithTheirParametersInOrder) {
    Analytics& a = start().analytics();
    a.log_event("SDKInfo", {{"Version", std::string("Tavrisk_2_7")}});
    a.log_event("AdPaid",
                {{"Placeholder", std::string("Gameplay")}, {"LevelNo", int64_t{-1}}, {"Revenue", 0.25}});
    a.log_event("D0_Inter_Imp");
    auto paid = sim.trace().find("analytics", "AdPaid");
    ASSERT_EQ(paid.size(), 1u);
    // Parameters are traced as name and value pairs in a list, so their order is part of the
    // comparison; a JSON object of this library would sort its keys.
    EXPECT_EQ(paid[0].data["params"],
              nlohmann::json::parse(R"([["Placeholder","Gameplay"],["LevelNo",-1],["Revenue",0.25]])"));
    EXPECT_TRUE(sim.trace().has("analytics", "SDKInfo"));
    EXPECT_TRUE(sim.trace().has("analytics", "D0_Inter_Imp"));
}

// A bad event is still traced under its own name, with a "dropped" key added. One bad parameter
// name is enough to mark an event whose own name is fine.
TEST_F(AnalyticsTest, EventsTheServiceWouldDropAreMarked) {
    Analytics& a = start().analytics();
    a.log_event("2bad name");
    a.log_event("fine", {{"bad-param", int64_t{1}}});
    EXPECT_TRUE(sim.trace().find("analytics", "2bad name")[0].data.contains("dropped"));
    EXPECT_TRUE(sim.trace().find("analytics", "fine")[0].data.contains("dropped"));
    EXPECT_TRUE(sim.logged("invalid parameter name \"bad-param\""));
}

}  // namespace
}  // namespace platform::testing
