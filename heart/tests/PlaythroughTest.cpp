/*
 * Replays one level file for each row of the table at the bottom and compares what the run left
 * behind with that row. The replay hands back one result object, and the checks read from it the
 * final scene, the unlock keys, the coin total, the completion event and the character key. A
 * replay that did not succeed ends its case at once, so the later checks read only a finished run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/tests/Playthrough.h"

namespace {

struct Level {
    const char* name;
    const char* file;
    const char* last_scene;  // the scene that is running when the play ends
    // Compared as a whole list, so an extra or missing key fails the row; an empty list means that
    // no unlock key may be written.
    std::vector<std::string> unlocks;
    int coins;
    int completed;          // the level in the completion event, 0 for none
    const char* character;  // the character key the level end opens, or nullptr
};

// Keeps the entries in the order they were recorded, so a level that completed twice gives two
// entries and fails against the one-entry list expected below.
std::vector<std::string> completions(const app::ScenarioResult& r) {
    std::vector<std::string> levels;
    for (auto& [name, value] : kittest::event_params(r, "LevelProgression_Heart"))
        if (name == "Completed") levels.push_back(value.get<std::string>());
    return levels;
}

class HeartPlaythrough : public ::testing::TestWithParam<Level> {};

// Every heart level plays through real drags, holds and taps on its real scene files: the check-up station
// for levels 1 to 3, the transplant for levels 2 to 8.
TEST_P(HeartPlaythrough, PlaysToItsEnd) {
    const Level& l = GetParam();
    app::ScenarioResult r = kittest::play_through("heart", l.file);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(kittest::last_scene(r), l.last_scene);
    EXPECT_EQ(kittest::keys_written(r, "level_", "_unlock"), l.unlocks)
        << "each level opens the next once, and the last opens none";
    const nlohmann::json* coins = kittest::last_key(r, "TotalCoins");
    EXPECT_EQ(coins ? coins->get<int>() : 0, l.coins);
    EXPECT_EQ(completions(r), l.completed ? std::vector<std::string>{"Level" + std::to_string(l.completed)}
                                          : std::vector<std::string>{});
    // A null key skips this check; it does not assert that no character key was written.
    if (l.character) {
        const nlohmann::json* character = kittest::last_key(r, l.character);
        EXPECT_TRUE(character && *character == 1) << l.character;
    }
    kittest::expect_no_errors(r);
}

// The key numbers are uneven: level 1 writes level_1_unlock, which opens level 2, while level 2
// writes level_3_unlock, which opens level 3.
INSTANTIATE_TEST_SUITE_P(
    Levels, HeartPlaythrough,
    ::testing::Values(
        Level{"Level1", "Level1.json", "GPSelectionScreen", {"level_1_unlock"}, 100, 1, nullptr},
        Level{"Level2", "Level2.json", "GPSelectionScreen", {"level_3_unlock"}, 100, 2, "char_unlock_2"},
        Level{"Level3HomeAfterTheLungs",
              "Level3.json",
              "ModeSelection",
              {"level_4_unlock"},
              100,
              3,
              "char_unlock_2"},
        Level{"Level4", "Level4.json", "GPSelectionScreen", {"level_5_unlock"}, 100, 4, "char_unlock_2"},
        Level{"Level5HeartBlock",
              "Level5.json",
              "GPSelectionScreen",
              {"level_6_unlock"},
              100,
              5,
              "char_unlock_2"},
        Level{"Level6AortaValveThenHome",
              "Level6.json",
              "ModeSelection",
              {"level_7_unlock"},
              100,
              6,
              "char_unlock_2"},
        Level{"Level7HeartRepair",
              "Level7.json",
              "GPSelectionScreen",
              {"level_8_unlock"},
              100,
              7,
              "char_unlock_2"},
        Level{"Level8", "Level8.json", "GPSelectionScreen", {}, 100, 8, "char_unlock_2"},
        Level{"Level8TimeUp", "Level8TimeUp.json", "GPSelectionScreen", {}, 0, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
