#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/Gameplay_Selection.h"
#include "kit/tests/Playthrough.h"

namespace {

using kittest::expect_no_errors;
using kittest::scenes;
using kittest::wrote_one;

struct Level {
    const char* file;
    const char* scene;
    // The unlock key the level end writes; "" for none.
    std::string unlocks;
    // Another key the level end writes as 1 (the ear's done mark); "" for none.
    std::string alsoWrites;
};

app::ScenarioResult play(const std::string& file) {
    return kittest::play_through("general", file + ".json");
}

std::vector<std::string> unlocks_written(const app::ScenarioResult& r) {
    return kittest::keys_written(r, "Genrallevel_");
}

std::vector<std::string> completions(const app::ScenarioResult& r) {
    std::vector<std::string> out;
    for (auto& [name, value] : kittest::event_params(r, "LevelProgression"))
        if (name == "LevelCompleted") out.push_back(value.get<std::string>());
    return out;
}

// The hint indices a level asked its tray driver for that its scene's list does not hold.
std::vector<std::string> missing_hints(const app::ScenarioResult& r) {
    std::vector<std::string> out;
    for (auto& e : r.trace)
        if (e.kind == "log" && e.name == "warning" && e.data.is_string() &&
            e.data.get<std::string>().find("no hint") != std::string::npos)
            out.push_back(e.data.get<std::string>());
    return out;
}

class GeneralPlaythroughs : public ::testing::TestWithParam<Level> {};

// Each level plays from the hub's general mode through the selection screen and every step, by real drags,
// holds and taps on its real scene file, to the popup's Done and back to the hub.
TEST_P(GeneralPlaythroughs, PlaysFromTheHubToTheHub) {
    const Level& l = GetParam();
    app::ScenarioResult r = play(l.file);
    ASSERT_TRUE(r.ok) << r.message;
    std::vector<std::string> expected = {"SelectionScene_GenralHospital", l.scene, "ModeSelection"};
    std::vector<std::string> seen = scenes(r, "SelectionScene_GenralHospital");
    seen.resize(std::min(seen.size(), expected.size()));
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(unlocks_written(r),
              l.unlocks.empty() ? std::vector<std::string>{} : std::vector<std::string>{l.unlocks});
    if (!l.alsoWrites.empty()) {
        EXPECT_TRUE(wrote_one(r, l.alsoWrites)) << l.alsoWrites;
    }
    // The path step being played was 0, whichever road opened the level: the popup marks step 1 and Done asks
    // the hub for it.
    EXPECT_TRUE(wrote_one(r, "level1"));
    EXPECT_EQ(completions(r), std::vector<std::string>{"0"});
    EXPECT_EQ(frame::Gameplay_Selection::_currentGamePlayNo, 1);
    EXPECT_TRUE(frame::Gameplay_Selection::next);
    EXPECT_EQ(missing_hints(r), std::vector<std::string>{});
    expect_no_errors(r);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, GeneralPlaythroughs,
    ::testing::Values(Level{"Head", "GeneralHeadSurgery", "Genrallevel_1_unlock", ""},
                      Level{"Eye", "GeneralEyeSurgery", "Genrallevel_3_unlock", ""},
                      Level{"Lip", "GeneralLipSurgery", "Genrallevel_4_unlock", ""},
                      Level{"Shoulder", "GeneralShoulderSurgery", "Genrallevel_5_unlock", ""},
                      Level{"Arm", "GeneralArmSurgery", "Genrallevel_6_unlock", ""},
                      Level{"Finger", "GeneralFingerSurgery", "Genrallevel_7_unlock", ""},
                      Level{"Knee", "GeneralKneeSurgery", "Genrallevel_8_unlock", ""},
                      Level{"Ear", "GeneralEarSurgery", "", "Surgery1"}),
    [](const ::testing::TestParamInfo<Level>& info) { return std::string(info.param.file); });

// The hub's path button 10 opens the head level; its Done marks step 11, and the hub then opens the path's
// next level, the eye level, by itself, which starts with its tray driver's statics cleared.
TEST(GeneralPath, ButtonTenPlaysTheHeadLevelAndTheHubGoesOnToTheEyeLevel) {
    app::ScenarioResult r = play("PathHead");
    ASSERT_TRUE(r.ok) << r.message;
    std::vector<std::string> seen = scenes(r, "GeneralHeadSurgery");
    EXPECT_EQ(seen, (std::vector<std::string>{"GeneralHeadSurgery", "ModeSelection", "GeneralEyeSurgery"}));
    EXPECT_TRUE(wrote_one(r, "level10"));
    EXPECT_EQ(completions(r), std::vector<std::string>{"9"});
    EXPECT_EQ(frame::Gameplay_Selection::_currentGamePlayNo, 10);
    expect_no_errors(r);
}

// Button 10 and then every Done: the hub opens each next general level of the path by itself, head to arm,
// each starting with fresh step statics and marking the next path step; after the arm it goes on to the eye
// hospital.
TEST(GeneralPath, FromButtonTenTheHubPlaysOnThroughTheArmLevel) {
    app::ScenarioResult r = play("PathToArm");
    ASSERT_TRUE(r.ok) << r.message;
    std::vector<std::string> seen = scenes(r, "GeneralHeadSurgery");
    EXPECT_EQ(seen, (std::vector<std::string>{"GeneralHeadSurgery", "ModeSelection", "GeneralEyeSurgery",
                                              "ModeSelection", "GeneralLipSurgery", "ModeSelection",
                                              "GeneralShoulderSurgery", "ModeSelection", "GeneralArmSurgery",
                                              "ModeSelection", "GamePlayCommon"}));
    EXPECT_EQ(unlocks_written(r), (std::vector<std::string>{"Genrallevel_1_unlock", "Genrallevel_3_unlock",
                                                            "Genrallevel_4_unlock", "Genrallevel_5_unlock",
                                                            "Genrallevel_6_unlock"}));
    for (int step = 10; step <= 14; ++step)
        EXPECT_TRUE(wrote_one(r, "level" + std::to_string(step))) << step;
    EXPECT_EQ(completions(r), (std::vector<std::string>{"9", "10", "11", "12", "13"}));
    EXPECT_EQ(frame::Gameplay_Selection::_currentGamePlayNo, 14);
    EXPECT_EQ(missing_hints(r), std::vector<std::string>{});
    expect_no_errors(r);
}

}  // namespace
