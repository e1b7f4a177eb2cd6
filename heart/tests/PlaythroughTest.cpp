#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Scenario.h"
#include "engine/Assets.h"
#include "game_registry.h"

namespace {

struct Level {
    const char* name;
    const char* file;
    const char* last_scene;  // the scene that is running when the play ends
    std::vector<std::string> unlocks;
    int coins;
    int completed;          // the level in the completion event, 0 for none
    const char* character;  // the character key the level end opens, or nullptr
};

app::ScenarioResult play(const std::string& file) {
    game::register_all();
    return app::run_scenario_file(engine::Assets::default_root() + "/heart/playthroughs/" + file, {});
}

const nlohmann::json* last_key(const app::ScenarioResult& r, const std::string& key) {
    const nlohmann::json* value = nullptr;
    for (auto& e : r.trace)
        if (e.kind == "key" && e.name == key) value = &e.data;
    return value;
}

// The level keys the game itself writes: the playthrough's own store entries are traced before the first
// scene.
std::vector<std::string> unlocks_written(const app::ScenarioResult& r) {
    std::vector<std::string> keys;
    bool started = false;
    for (auto& e : r.trace) {
        started = started || e.kind == "scene";
        if (started && e.kind == "key" && e.name.starts_with("level_") && e.name.ends_with("_unlock"))
            keys.push_back(e.name);
    }
    return keys;
}

std::string last_scene(const app::ScenarioResult& r) {
    std::string scene;
    for (auto& e : r.trace)
        if (e.kind == "scene") scene = e.name;
    return scene;
}

std::vector<std::string> completions(const app::ScenarioResult& r) {
    std::vector<std::string> levels;
    for (auto& e : r.trace)
        if (e.kind == "analytics" && e.name == "LevelProgression_Heart")
            for (auto& p : e.data["params"])
                if (p[0] == "Completed") levels.push_back(p[1].get<std::string>());
    return levels;
}

class HeartPlaythrough : public ::testing::TestWithParam<Level> {};

// Every heart level plays through real drags, holds and taps on its real scene files: the check-up station
// for levels 1 to 3, the transplant for levels 2 to 8.
TEST_P(HeartPlaythrough, PlaysToItsEnd) {
    const Level& l = GetParam();
    app::ScenarioResult r = play(l.file);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(last_scene(r), l.last_scene);
    EXPECT_EQ(unlocks_written(r), l.unlocks) << "each level opens the next once, and the last opens none";
    const nlohmann::json* coins = last_key(r, "TotalCoins");
    EXPECT_EQ(coins ? coins->get<int>() : 0, l.coins);
    EXPECT_EQ(completions(r), l.completed ? std::vector<std::string>{"Level" + std::to_string(l.completed)}
                                          : std::vector<std::string>{});
    if (l.character) {
        const nlohmann::json* character = last_key(r, l.character);
        EXPECT_TRUE(character && *character == 1) << l.character;
    }
    for (auto& e : r.trace)
        EXPECT_FALSE(e.kind == "log" && e.name == "error") << e.data.dump();
}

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
