#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Scenario.h"
#include "engine/Assets.h"
#include "game_registry.h"

namespace {

struct Level {
    const char* file;
    const char* name;
    // The unlock key the level writes; empty for none.
    const char* unlock;
    const char* value;  // the level events' value
};

app::ScenarioResult play(const std::string& file) {
    game::register_all();
    return app::run_scenario_file(engine::Assets::default_root() + "/dentist/playthroughs/" + file, {});
}

std::string last_scene(const app::ScenarioResult& r) {
    std::string scene;
    for (auto& e : r.trace)
        if (e.kind == "scene") scene = e.name;
    return scene;
}

// The dentist keys the game itself writes (the playthrough's own keys are traced before the first scene).
std::vector<std::string> unlocks_written(const app::ScenarioResult& r) {
    std::vector<std::string> keys;
    bool started = false;
    for (auto& e : r.trace) {
        started = started || e.kind == "scene";
        if (started && e.kind == "key" && e.name.ends_with("_unlock_Dentist")) keys.push_back(e.name);
    }
    return keys;
}

std::vector<std::string> events(const app::ScenarioResult& r, const std::string& parameter) {
    std::vector<std::string> values;
    for (auto& e : r.trace)
        if (e.kind == "analytics" && e.name == "LevelProgression_Dentist")
            for (auto& p : e.data["params"])
                if (p[0] == parameter) values.push_back(p[1].get<std::string>());
    return values;
}

int coins_paid(const app::ScenarioResult& r) {
    int writes = 0;
    bool started = false;
    for (auto& e : r.trace) {
        started = started || e.kind == "scene";
        if (started && e.kind == "key" && e.name == "TotalCoins") ++writes;
    }
    return writes;
}

class DentistPlaythrough : public ::testing::TestWithParam<Level> {};

// Each level is played through real drags, taps and waits on its real scene files, from its first tool to
// the popup's Done, which returns to the dentist level selection.
TEST_P(DentistPlaythrough, PlaysToItsEndOnce) {
    const Level& l = GetParam();
    app::ScenarioResult r = play(l.file);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(last_scene(r), "SelectionScreen_Dentist");
    std::vector<std::string> unlocks;
    if (*l.unlock) unlocks.push_back(l.unlock);
    EXPECT_EQ(unlocks_written(r), unlocks);
    EXPECT_EQ(events(r, "Completed"), std::vector<std::string>{l.value}) << "the level ends once";
    EXPECT_EQ(coins_paid(r), 1) << "one payment of 100";
    for (auto& e : r.trace)
        EXPECT_FALSE(e.kind == "log" && e.name == "error") << e.data.dump();
}

INSTANTIATE_TEST_SUITE_P(Levels, DentistPlaythrough,
                         ::testing::Values(Level{"Level1.json", "Level1", "level_1_unlock_Dentist", "Level1"},
                                           Level{"Level2.json", "Level2", "level_3_unlock_Dentist", "Level2"},
                                           Level{"Level3.json", "Level3", "level_4_unlock_Dentist", "Level3"},
                                           Level{"Level4.json", "Level4", "level_5_unlock_Dentist", "Level4"},
                                           Level{"Level5.json", "Level5", "level_6_unlock_Dentist", "Level5"},
                                           Level{"Level6.json", "Level6", "level_7_unlock_Dentist", "Level6"},
                                           Level{"Level7.json", "Level7", "level_8_unlock_Dentist", "Level7"},
                                           Level{"Level8.json", "Level8", "", "Level8"}),
                         [](const ::testing::TestParamInfo<Level>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
