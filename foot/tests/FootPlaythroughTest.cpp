#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "app/Scenario.h"
#include "engine/Assets.h"
#include "game_registry.h"

namespace {

struct Level {
    const char* file;
    int number;
    const char* doneKey;
    const char* unlockKey;
};

std::string name_of(const testing::TestParamInfo<Level>& info) {
    return "Level" + std::to_string(info.param.number);
}

// The keys the game itself wrote, after the playthrough's own store entries.
std::vector<std::string> keys_written(const app::ScenarioResult& r) {
    std::vector<std::string> keys;
    bool started = false;
    for (auto& e : r.trace) {
        started = started || e.kind == "scene";
        if (started && e.kind == "key") keys.push_back(e.name);
    }
    return keys;
}

std::vector<std::string> progression(const app::ScenarioResult& r) {
    std::vector<std::string> out;
    for (auto& e : r.trace)
        if (e.kind == "analytics" && e.name == "LevelProgression")
            for (auto& p : e.data["params"])
                out.push_back(p[0].get<std::string>() + " " + p[1].get<std::string>());
    return out;
}

std::string last_scene(const app::ScenarioResult& r) {
    std::string scene;
    for (auto& e : r.trace)
        if (e.kind == "scene") scene = e.name;
    return scene;
}

class FootPlaythrough : public testing::TestWithParam<Level> {};

// Each surgery plays from its first tool to the popup through real drags, holds, rubs and taps on its real
// scene, and OK brings the child back to the foot selection screen with the next level open.
TEST_P(FootPlaythrough, PlaysToThePopupAndBackToTheSelection) {
    const Level& l = GetParam();
    game::register_all();
    app::ScenarioResult r =
        app::run_scenario_file(engine::Assets::default_root() + "/foot/playthroughs/" + l.file, {});
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(last_scene(r), "SelectionScene_FootSurgery");
    std::vector<std::string> keys = keys_written(r);
    auto wrote = [&](const std::string& k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); };
    EXPECT_TRUE(wrote(l.doneKey));
    EXPECT_TRUE(wrote(l.unlockKey));
    EXPECT_FALSE(wrote("TotalCoins")) << "the foot popup pays no coins";
    // The popup's events name its own level.
    std::string level = "Level" + std::to_string(l.number);
    std::vector<std::string> events = progression(r);
    EXPECT_NE(std::find(events.begin(), events.end(), "Completed " + level), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "Next " + level), events.end());
}

INSTANTIATE_TEST_SUITE_P(Surgeries, FootPlaythrough,
                         testing::Values(Level{"Level1.json", 1, "Surgery2", "level_2_unlock_Foot"},
                                         Level{"Level2.json", 2, "Surgery3", "level_3_unlock_Foot"},
                                         Level{"Level3.json", 3, "Surgery4", "level_4_unlock_Foot"},
                                         Level{"Level4.json", 4, "Surgery5", "level_5_unlock_Foot"}),
                         name_of);

}  // namespace
