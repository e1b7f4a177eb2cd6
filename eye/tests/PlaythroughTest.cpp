#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/Gameplay_Selection.h"
#include "kit/tests/Playthrough.h"

namespace {

struct Level {
    const char* name;
    // The eye scenes the level passes through, in order.
    std::vector<std::string> scenes;
    // The unlock key the level end writes; "" for none.
    std::string unlocks;
    // A further key the play leaves at 1; "" for none.
    std::string alsoKept;
};

class EyePlaythroughs : public ::testing::TestWithParam<Level> {};

// Every eye level plays from the hub's eye mode through "_SelectionScreen" to its popup's Done by real drags,
// holds and taps on its real scene files, and leaves the hub to open the next step of the level path.
TEST_P(EyePlaythroughs, PlaysFromTheHubToTheHub) {
    const Level& l = GetParam();
    app::ScenarioResult r = kittest::play_through("eye", std::string(l.name) + ".json");
    ASSERT_TRUE(r.ok) << r.message;
    std::vector<std::string> expected = {"_SelectionScreen"};
    expected.insert(expected.end(), l.scenes.begin(), l.scenes.end());
    expected.push_back("ModeSelection");
    EXPECT_EQ(kittest::scenes(r, "_SelectionScreen"), expected);
    EXPECT_EQ(kittest::keys_written(r, "level_", "_unlock_Eye"),
              l.unlocks.empty() ? std::vector<std::string>{} : std::vector<std::string>{l.unlocks});
    // The path step being played was 0: its level end marks step 1 and Done asks the hub for it.
    EXPECT_TRUE(kittest::wrote_one(r, "level1"));
    EXPECT_TRUE(frame::Gameplay_Selection::next);
    EXPECT_EQ(frame::Gameplay_Selection::_currentGamePlayNo, 1);
    if (!l.alsoKept.empty()) {
        EXPECT_TRUE(kittest::wrote_one(r, l.alsoKept)) << l.alsoKept;
    }
    kittest::expect_no_errors(r);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, EyePlaythroughs,
    ::testing::Values(Level{"Level1", {"GamePlayCommon"}, "level_1_unlock_Eye", "EyeInfected"},
                      Level{"Level2", {"GamePlay1"}, "level_3_unlock_Eye", ""},
                      Level{"Level3", {"GamePlay2", "GamePlay2_2"}, "level_4_unlock_Eye", ""},
                      Level{"Level4", {"GamePlay3"}, "level_5_unlock_Eye", ""},
                      Level{"Level5", {"GamePlay3"}, "level_6_unlock_Eye", ""},
                      Level{"Level6", {"GamePlay3"}, "level_7_unlock_Eye", ""},
                      Level{"Level7", {"GamePlay4"}, "level_8_unlock_Eye", ""},
                      Level{"Level8", {"GamePlay4"}, "", "glasses_10"}),
    [](const ::testing::TestParamInfo<Level>& info) { return std::string(info.param.name); });

}  // namespace
