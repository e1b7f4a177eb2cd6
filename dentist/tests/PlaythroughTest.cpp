#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/tests/Playthrough.h"

namespace {

struct Level {
    const char* name;
    const char* scene;   // the level's scene
    const char* unlock;  // the unlock key the level end writes; empty for none
    bool started;        // whether the selection logs the level's start (the check-up's loader logs none)
};

std::vector<std::string> level_events(const app::ScenarioResult& r, const std::string& parameter) {
    std::vector<std::string> values;
    for (auto& [name, value] : kittest::event_params(r, "LevelProgression_Dentist"))
        if (name == parameter) values.push_back(value.get<std::string>());
    return values;
}

class DentistPlaythrough : public ::testing::TestWithParam<Level> {};

// Each level is played from the hub's dentist mode through the level selection, by real drags, taps and
// waits on its real scene files, from its first tool to the popup's Done, which returns to the selection.
TEST_P(DentistPlaythrough, PlaysFromTheHubToItsEndOnce) {
    const Level& l = GetParam();
    app::ScenarioResult r = kittest::play_through("dentist", std::string(l.name) + ".json");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(kittest::scenes(r, "ModeSelection"),
              (std::vector<std::string>{"ModeSelection", "SelectionScreen_Dentist", l.scene,
                                        "SelectionScreen_Dentist"}));
    EXPECT_EQ(kittest::keys_written(r, "level_", "_unlock_Dentist"),
              *l.unlock ? std::vector<std::string>{l.unlock} : std::vector<std::string>{});
    std::vector<std::string> once{l.name};
    EXPECT_EQ(level_events(r, "Started"), l.started ? once : std::vector<std::string>{});
    EXPECT_EQ(level_events(r, "Completed"), once) << "the level ends once";
    EXPECT_EQ(kittest::keys_written(r, "TotalCoins"), std::vector<std::string>{"TotalCoins"})
        << "one payment";
    const nlohmann::json* coins = kittest::last_key(r, "TotalCoins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(*coins, 100);
    kittest::expect_no_errors(r);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, DentistPlaythrough,
    ::testing::Values(Level{"Level1", "GameplayCommon_Dentist", "level_1_unlock_Dentist", false},
                      Level{"Level2", "GameplayMain_Dentist", "level_3_unlock_Dentist", true},
                      Level{"Level3", "GameplayMain_Dentist", "level_4_unlock_Dentist", true},
                      Level{"Level4", "GameplayMain_Dentist", "level_5_unlock_Dentist", true},
                      Level{"Level5", "GameplayMain_Dentist", "level_6_unlock_Dentist", true},
                      Level{"Level6", "GameplayMain_Dentist", "level_7_unlock_Dentist", true},
                      Level{"Level7", "GameplayMain_Dentist", "level_8_unlock_Dentist", true},
                      Level{"Level8", "GameplayMain_Dentist", "", true}),
    [](const ::testing::TestParamInfo<Level>& info) { return std::string(info.param.name); });

}  // namespace
