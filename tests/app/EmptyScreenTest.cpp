/*
 * Checks how long the screen stays one flat colour, first on a small fixture with a known answer,
 * then over the playthroughs found under the default assets root. The watch is shown the engine
 * after each frame, by a plain loop in the first test and through the scenario's after_frame hook
 * in the second. Its longest stretch and the place of it are read once the frames are done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "app/Autoplay.h"
#include "app/FlatScreen.h"
#include "app/Launch.h"
#include "app/Scenario.h"
#include "engine/testing/Sim.h"
#include "engine/ui/Image.h"
#include "game/game_areas.h"
#include "game/game_registry.h"
#include "tests/app/FixtureTypes.h"

namespace {

// Longer than this of one flat colour reads as a broken game; a fade through black for a frame or two is
// fine.
constexpr double kLongestFlat = 0.5;

TEST(EmptyScreen, TheWatchTimesAFlatScreenAndNotTheFadedSceneBeneathIt) {
    app_test::register_fixture_types();
    struct Case {
        const char* what;
        float curtain_alpha;
        bool flat;
    };
    const Case cases[] = {
        {"an opaque curtain held", 1, true},
        {"the scene faintly seen through it", 0.8f, false},
        {"no curtain", 0, false},
    };
    for (auto& c : cases) {
        engine::testing::Sim sim{game::sim_options()};
        app::add_scene_files(sim.assets(), app_test::fixture_scenes() + "/flat");
        ASSERT_TRUE(sim.load("AppFlatFixture"));
        auto* curtain = sim.find("Canvas/Curtain")->get_component<engine::Image>();
        auto colour = curtain->color();
        colour.a = c.curtain_alpha;
        curtain->set_color(colour);
        app::FlatScreenWatch watch;
        // One look per frame: sim.frames(60) would give the watch a single look. Sixty frames come
        // to about 1 s, hence the 1.0 expected below.
        for (int i = 0; i < 60; ++i) {
            sim.frames(1);
            watch.look(sim.engine());
        }
        if (c.flat) {
            EXPECT_NEAR(watch.longest(), 1.0, 0.02) << c.what;
            EXPECT_GT(watch.longest(), kLongestFlat) << c.what;
            // rfind from position 0 can match only at the start, so this tests the prefix and
            // leaves the rest of the text open.
            EXPECT_EQ(watch.where().rfind("AppFlatFixture at ", 0), 0u) << watch.where();
        } else {
            EXPECT_EQ(watch.longest(), 0) << c.what << ": " << watch.where();
        }
    }
}

// Every frame of every playthrough, its level end and its way to the next scene included.
class EmptyScreens : public ::testing::TestWithParam<app::Playthrough> {};

TEST_P(EmptyScreens, NoScreenStandsOneFlatColourForMoreThanHalfASecond) {
    game::register_all();
    app::FlatScreenWatch watch;
    app::ScenarioOptions options;
    options.after_frame = [&](engine::Engine& engine) { watch.look(engine); };
    auto result = app::run_scenario_file(GetParam().path, options);
    // A run that stopped early has shown only part of its frames, so its longest stretch would
    // prove nothing.
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_LE(watch.longest(), kLongestFlat)
        << "one flat colour for " << watch.longest() << " s from " << watch.where();
}

std::string test_name(const ::testing::TestParamInfo<app::Playthrough>& info) {
    std::string name = info.param.level;
    // GoogleTest takes only letters, digits and underscores here, and names must be unique: "Level
    // 3-b" becomes "Level_3_b", and so would "Level 3 b". The cast keeps negative chars out of
    // isalnum, where they are undefined.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Shipped, EmptyScreens,
                         ::testing::ValuesIn(app::find_playthroughs(engine::Assets::default_root())),
                         test_name);

}  // namespace
