#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/tests/Playthrough.h"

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

// "Completed Level3" and the like.
std::vector<std::string> progression(const app::ScenarioResult& r) {
    std::vector<std::string> out;
    for (auto& [name, value] : kittest::event_params(r, "LevelProgression"))
        out.push_back(name + " " + value.get<std::string>());
    return out;
}

class FootPlaythrough : public testing::TestWithParam<Level> {};

// Each surgery plays from its first tool to the popup through real drags, holds, rubs and taps on its real
// scene, and OK brings the child back to the foot selection screen with the next level open.
TEST_P(FootPlaythrough, PlaysToThePopupAndBackToTheSelection) {
    const Level& l = GetParam();
    app::ScenarioResult r = kittest::play_through("foot", l.file);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(kittest::last_scene(r), "SelectionScene_FootSurgery");
    EXPECT_TRUE(kittest::wrote(r, l.doneKey));
    EXPECT_TRUE(kittest::wrote(r, l.unlockKey));
    EXPECT_FALSE(kittest::wrote(r, "TotalCoins")) << "the foot popup pays no coins";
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
