#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include "app/Autoplay.h"
#include "app/Check.h"
#include "app/Launch.h"
#include "app/Layout.h"
#include "app/Scenario.h"
#include "engine/testing/Sim.h"
#include "game/game_areas.h"
#include "game/game_registry.h"
#include "tests/app/FixtureTypes.h"

namespace {

std::string layout_fixtures() {
    return app_test::fixture_scenes() + "/layout";
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines)
        out += l + "\n";
    return out;
}

class Layout : public ::testing::Test {
  protected:
    void SetUp() override {
        game::register_all();
        app::add_scene_files(sim.assets(), layout_fixtures());
        ASSERT_TRUE(sim.load("AppLayoutFixture"));
        sim.frames(1);
    }
    engine::testing::Sim sim{game::sim_options()};
};

TEST_F(Layout, FindsButtonsOverWhatTheChildNeedsCutTextsAndButtonsOffTheScreen) {
    auto problems = app::layout_problems(sim.engine());
    std::string all = joined(problems);
    struct Case {
        const char* what;
        const char* line;
    };
    const Case cases[] = {
        {"a button over a text",
         "Canvas/Settings: the button overlaps the text \"04:59\" of Canvas/Countdown"},
        {"a button off the edge", "Canvas/Quit: the button runs off the right edge by 40 px"},
        {"a word wider than its box", "Canvas/Hint: the word \"Unbelievably\" is wider than its box"},
        {"a placeholder's name cut", "Canvas/Valve: its name \"ZorblaxQuimbyFrobnitz\" is cut to"},
    };
    for (auto& c : cases)
        EXPECT_NE(all.find(c.line), std::string::npos) << c.what << "\n" << all;
    // Side by side is fine, a button's own label is its own, and a button nobody can reach is not the
    // child's.
    for (const char* fine : {"Canvas/Pause", "Canvas/Rate", "Canvas/Hidden", "Canvas/Tray"})
        EXPECT_EQ(all.find(fine), std::string::npos) << fine << "\n" << all;
    EXPECT_EQ(problems.size(), std::size(cases)) << all;
}

TEST_F(Layout, APopupOverItsOwnShadeHidesTheScreenBelowFromTheCheck) {
    sim.find("Canvas")->transform().find("Popup")->game_object().set_active(true);
    sim.frames(1);
    EXPECT_EQ(joined(app::layout_problems(sim.engine())), "");
}

TEST(LayoutCheck, HospitalCheckReportsTheFixturesProblemsWithItsFile) {
    game::register_all();
    std::ostringstream out;
    EXPECT_GT(app::check_all(engine::Assets::default_root(), {layout_fixtures()}, out), 0);
    EXPECT_NE(out.str().find("AppLayoutFixture.json: Canvas/Quit: the button runs off the right edge"),
              std::string::npos)
        << out.str();
}

TEST(LayoutCheck, EveryShippedSceneIsClearAtItsStart) {
    game::register_all();
    for (auto& p : app::scene_layout_problems(engine::Assets::default_root(), {}))
        ADD_FAILURE() << p;
}

// Every screen each playthrough reaches, after each of its steps.
class PlaythroughLayout : public ::testing::TestWithParam<app::Playthrough> {};

TEST_P(PlaythroughLayout, EveryStepLeavesAClearScreen) {
    game::register_all();
    // Each problem once, at the first step that shows it.
    std::vector<std::string> problems;
    std::set<std::string> seen;
    app::ScenarioOptions options;
    options.after_step = [&](engine::Engine& engine, const std::string& step) {
        for (auto& p : app::layout_problems(engine))
            if (seen.insert(p).second) problems.push_back(step + ": " + p);
    };
    auto result = app::run_scenario_file(GetParam().path, options);
    ASSERT_TRUE(result.ok) << result.message;
    for (auto& p : problems)
        ADD_FAILURE() << p;
}

std::string test_name(const ::testing::TestParamInfo<app::Playthrough>& info) {
    std::string name = info.param.level;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Shipped, PlaythroughLayout,
                         ::testing::ValuesIn(app::find_playthroughs(engine::Assets::default_root())),
                         test_name);

}  // namespace
