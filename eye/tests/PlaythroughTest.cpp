#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Scenario.h"
#include "engine/Assets.h"
#include "frame/Gameplay_Selection.h"
#include "game_registry.h"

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

app::ScenarioResult play(const std::string& level) {
    game::register_all();
    return app::run_scenario_file(engine::Assets::default_root() + "/eye/playthroughs/" + level + ".json",
                                  {});
}

std::vector<std::string> scenes_after(const app::ScenarioResult& r, const std::string& first) {
    std::vector<std::string> out;
    bool on = false;
    for (auto& e : r.trace) {
        if (e.kind != "scene") continue;
        on = on || e.name == first;
        if (on) out.push_back(e.name);
    }
    return out;
}

// The eye unlock keys the game writes itself (the playthrough's own entries come before the first scene).
std::vector<std::string> unlocks_written(const app::ScenarioResult& r) {
    std::vector<std::string> keys;
    bool started = false;
    for (auto& e : r.trace) {
        started = started || e.kind == "scene";
        if (started && e.kind == "key" && e.name.starts_with("level_") && e.name.ends_with("_unlock_Eye"))
            keys.push_back(e.name);
    }
    return keys;
}

bool wrote_one(const app::ScenarioResult& r, const std::string& key) {
    bool started = false, wrote = false;
    for (auto& e : r.trace) {
        started = started || e.kind == "scene";
        if (started && e.kind == "key" && e.name == key) wrote = e.data == 1;
    }
    return wrote;
}

class EyePlaythroughs : public ::testing::TestWithParam<Level> {};

// Every eye level plays from the hub's eye mode through "_SelectionScreen" to its popup's Done by real drags,
// holds and taps on its real scene files, and leaves the hub to open the next step of the level path.
TEST_P(EyePlaythroughs, PlaysFromTheHubToTheHub) {
    const Level& l = GetParam();
    app::ScenarioResult r = play(l.name);
    ASSERT_TRUE(r.ok) << r.message;
    std::vector<std::string> expected = {"_SelectionScreen"};
    expected.insert(expected.end(), l.scenes.begin(), l.scenes.end());
    expected.push_back("ModeSelection");
    EXPECT_EQ(scenes_after(r, "_SelectionScreen"), expected);
    EXPECT_EQ(unlocks_written(r),
              l.unlocks.empty() ? std::vector<std::string>{} : std::vector<std::string>{l.unlocks});
    // The path step being played was 0: its level end marks step 1 and Done asks the hub for it.
    EXPECT_TRUE(wrote_one(r, "level1"));
    EXPECT_TRUE(Gameplay_Selection::next);
    EXPECT_EQ(Gameplay_Selection::_currentGamePlayNo, 1);
    if (!l.alsoKept.empty()) {
        EXPECT_TRUE(wrote_one(r, l.alsoKept)) << l.alsoKept;
    }
    for (auto& e : r.trace)
        EXPECT_FALSE(e.kind == "log" && e.name == "error") << e.data.dump();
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
