#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Scenario.h"
#include "engine/Assets.h"
#include "game_registry.h"

namespace {

struct Level {
    const char* file;
    const char* last_scene;  // the scene that is running when the play ends
    bool opens_level_2;
    int coins;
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

bool names_transplant(const engine::TraceEntry& e) {
    return e.kind == "log" && e.data.is_string() &&
           e.data.get<std::string>().find("'5_HeartTransplant'") != std::string::npos;
}

bool asked_for_transplant(const app::ScenarioResult& r) {
    for (auto& e : r.trace)
        if (names_transplant(e)) return true;
    return false;
}

// Every check-up level plays through real drags, holds and taps on its real scene files.
TEST(HeartPlaythroughs, EachLevelPlaysToItsEnd) {
    const Level levels[] = {{"Level1.json", "GPSelectionScreen", true, 100},
                            {"Level2.json", "Angina_Char1", false, 0},
                            {"Level3.json", "Angina_Char1", false, 0}};
    for (const Level& l : levels) {
        SCOPED_TRACE(l.file);
        app::ScenarioResult r = play(l.file);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(last_scene(r), l.last_scene);
        // Level 1 opens level 2; levels 2 and 3 open the next level only after the transplant.
        EXPECT_EQ(unlocks_written(r),
                  l.opens_level_2 ? std::vector<std::string>{"level_1_unlock"} : std::vector<std::string>{});
        const nlohmann::json* unlock = last_key(r, "level_1_unlock");
        EXPECT_TRUE(unlock && *unlock == 1);
        const nlohmann::json* coins = last_key(r, "TotalCoins");
        EXPECT_EQ(coins ? coins->get<int>() : 0, l.coins);
        // Levels 2 and 3 leave the station for the transplant scene, which the next hospital brings.
        EXPECT_EQ(asked_for_transplant(r), !l.opens_level_2);
        EXPECT_EQ(last_key(r, "level_4_unlock"), nullptr);
        for (auto& e : r.trace)
            if (e.kind == "log" && e.name == "error") {
                EXPECT_TRUE(names_transplant(e)) << e.data.dump();
            }
    }
}

// Back presses while a scene changes are ignored until the next scene is up: none freezes the game under
// a fade, and the play goes on to the next level.
TEST(HeartPlaythroughs, TheBackKeyDuringSceneChangesLeavesAPlayableScreen) {
    app::ScenarioResult r = play("BackKeyDuringLoads.json");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(last_scene(r), "Angina_Char1");
    for (auto& e : r.trace)
        EXPECT_FALSE(e.kind == "log" && e.data == "Exit popup: time scale 0") << "at " << e.time << " s";
}

}  // namespace
