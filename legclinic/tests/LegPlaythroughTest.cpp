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
    int footLevel;
    const char* scene;
};

std::string name_of(const testing::TestParamInfo<Level>& info) {
    return "FootLevel" + std::to_string(info.param.footLevel);
}

// The keys the game wrote, after the playthrough's own entries.
std::vector<std::string> keys_written(const app::ScenarioResult& r) {
    std::vector<std::string> keys;
    bool started = false;
    for (auto& e : r.trace) {
        started = started || e.kind == "scene";
        if (started && e.kind == "key") keys.push_back(e.name);
    }
    return keys;
}

std::vector<std::string> scenes(const app::ScenarioResult& r) {
    std::vector<std::string> out;
    for (auto& e : r.trace)
        if (e.kind == "scene") out.push_back(e.name);
    return out;
}

// The integer completion events the leg level logs beside the popup's own.
int completions_of_five(const app::ScenarioResult& r) {
    int n = 0;
    for (auto& e : r.trace)
        if (e.kind == "analytics" && e.name == "LevelProgression")
            for (auto& p : e.data["params"])
                if (p[0] == "Completed" && p[1].is_number_integer() && p[1].get<int>() == 5) ++n;
    return n;
}

class LegPlaythrough : public testing::TestWithParam<Level> {};

// Each leg level plays from the foot selection screen through its tools by real drags on its real scene; the
// level's end marks it done under "Surgery" + the next level's number, opens the next level (none after the
// twelfth), and OK returns to the selection screen.
TEST_P(LegPlaythrough, PlaysFromTheSelectionToThePopupAndBack) {
    const Level& l = GetParam();
    game::register_all();
    app::ScenarioResult r =
        app::run_scenario_file(engine::Assets::default_root() + "/legclinic/playthroughs/" + l.file, {});
    ASSERT_TRUE(r.ok) << r.message;
    std::vector<std::string> order = scenes(r);
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[order.size() - 2], l.scene);
    EXPECT_EQ(order.back(), "SelectionScene_FootSurgery");
    std::vector<std::string> keys = keys_written(r);
    auto wrote = [&](const std::string& k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); };
    EXPECT_TRUE(wrote("Surgery" + std::to_string(l.footLevel + 1)));
    std::string unlock = "level_" + std::to_string(l.footLevel + 1) + "_unlock_Foot";
    EXPECT_EQ(wrote(unlock), l.footLevel < 12) << unlock;
    EXPECT_EQ(completions_of_five(r), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, LegPlaythrough,
                         testing::Values(Level{"Level5.json", 5, "1-GermsGameplay"},
                                         Level{"Level6.json", 6, "2-FingerBreakGameplay"},
                                         Level{"Level7.json", 7, "3-PhoraGameplay"},
                                         Level{"Level8.json", 8, "4-KanchGameplay"},
                                         Level{"Level9.json", 9, "5-ThumbBreakGameplay"},
                                         Level{"Level10.json", 10, "6-PedicureGameplay"},
                                         Level{"Level11.json", 11, "7-PinGameplay"},
                                         Level{"Level12.json", 12, "8-BoneBreakGameplay"}),
                         name_of);

}  // namespace
