#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "game/game_registry.h"
#include "kit/tests/Playthrough.h"

namespace {

struct Level {
    const char* file;
    const char* scene;                  // the level's scene
    std::vector<std::string> keys;      // the unlock keys the game writes, in order
    std::vector<std::string> progress;  // the LevelProgression parameters it reports
    std::vector<std::string>
        stopped;  // the bank's sources its steps stop after playing them, first stop first
};

// The unlock keys the game itself writes.
std::vector<std::string> unlocks(const app::ScenarioResult& r) {
    std::vector<std::string> keys;
    for (auto& key : kittest::keys_written(r)) {
        bool unlock = key.starts_with("gameplay-") || (key.starts_with("level") && key.size() <= 7);
        if (unlock && key != "gameplay-0") keys.push_back(key);
    }
    return keys;
}

std::vector<std::string> progress(const app::ScenarioResult& r) {
    std::vector<std::string> out;
    for (auto& [name, value] : kittest::event_params(r, "LevelProgression"))
        if (value.get<std::string>().starts_with("Level no "))
            out.push_back(name + " " + value.get<std::string>());
    return out;
}

int sounds_in(const app::ScenarioResult& r, const std::string& scene) {
    int n = 0;
    std::string at;
    for (auto& e : r.trace) {
        if (e.kind == "scene") at = e.name;
        if (e.kind == "sound" && at == scene && e.data.value("action", "") == "play") ++n;
    }
    return n;
}

// The sources stopped after a play, by their first such stop: a step's stop shows also when its clip has
// ended.
std::vector<std::string> stopped_after_play(const app::ScenarioResult& r) {
    std::vector<std::string> out, playing;
    for (auto& e : r.trace) {
        if (e.kind != "sound") continue;
        std::string source = e.data.value("source", ""), action = e.data.value("action", "");
        auto open = std::find(playing.begin(), playing.end(), source);
        if (action == "play" && open == playing.end()) playing.push_back(source);
        if (action != "stop" || open == playing.end()) continue;
        playing.erase(open);
        if (std::find(out.begin(), out.end(), source) == out.end()) out.push_back(source);
    }
    return out;
}

class MotherPlaythroughs : public ::testing::TestWithParam<Level> {};

// Every mother level built so far plays on its real scene, through real drags, holds and taps, from the hub
// to its end and back to the module's selection screen.
TEST_P(MotherPlaythroughs, PlaysToItsEndAndBackToTheSelectionScreen) {
    const Level& l = GetParam();
    app::ScenarioResult r = kittest::play_through("mother", l.file);
    ASSERT_TRUE(r.ok) << r.message;
    std::vector<std::string> seen = kittest::scenes(r);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.back(), "SelectionScreen_Mother");
    EXPECT_EQ(seen[seen.size() - 2], l.scene);
    EXPECT_EQ(unlocks(r), l.keys);
    EXPECT_EQ(progress(r), l.progress);
    // The hub switched the module's bank off; the level's own copy switched it back on.
    EXPECT_GT(sounds_in(r, l.scene), 5);
    EXPECT_EQ(stopped_after_play(r), l.stopped);
    kittest::expect_no_errors(r);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, MotherPlaythroughs,
    ::testing::Values(
        Level{"BrainSurgery.json",
              "Scene0",
              {"gameplay-1"},
              {"Started Level no 0", "Completed Level no 0"},
              {"_oxygenmaskSound", "_ecgSound", "injSec", "_scissorSound", "_laserSound", "marker",
               "cuttingSound", "drillSOund", "piodine"}},
        Level{"PathBrainSurgery.json",
              "Scene0",
              {"gameplay-1", "level1"},
              {"Completed Level no 0"},
              {"_oxygenmaskSound", "_ecgSound", "injSec", "_scissorSound", "_laserSound", "marker",
               "cuttingSound", "drillSOund", "piodine"}},
        Level{"BrainCheckup.json",
              "Scene6",
              {},
              {"Started Level no 6"},
              {"_oxygenmaskSound", "_ecgSound", "injSec"}},
        Level{"ChinSurgery.json",
              "Scene1",
              {"gameplay-2"},
              {"Started Level no 1", "Completed Level no 1"},
              {"_ecgSound", "TempSOund", "_scissorSound", "cuttingSound", "marker", "DrillCutting",
               "_laserSound", "drillSOund", "piodine", "Bandage"}},
        Level{"ChinCheckup.json",
              "Scene7",
              {},
              {"Started Level no 7"},
              {"_ecgSound", "TempSOund", "_scissorSound"}},
        Level{"NoseSurgery.json",
              "Scene2",
              {"gameplay-3"},
              {"Started Level no 2", "Completed Level no 2"},
              {"_ecgSound", "_scissorSound", "woundOpener", "drillSOund", "piodine"}},
        Level{"KneeSurgery.json",
              "Scene4",
              {"gameplay-5"},
              {"Started Level no 4", "Completed Level no 4"},
              {"_ecgSound", "injSec", "removeSteel", "DrillCutting", "boneRemoving"}},
        Level{"FingerSurgery.json",
              "Scene5",
              {"gameplay-6"},
              {"Started Level no 5", "Completed Level no 5"},
              {"_scissorSound", "cuttingSound", "_sparkCurrentSound", "_laserSound"}},
        Level{"SkinSurgery.json",
              "Scene3",
              {"gameplay-4"},
              {"Started Level no 3", "Completed Level no 3"},
              {"marker", "cuttingSound", "piodine", "Bandage"}},
        Level{"SkinCheckup.json", "Scene8", {}, {"Started Level no 8"}, {"marker", "cuttingSound"}}),
    [](const ::testing::TestParamInfo<Level>& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

// The hub's level path into module level `level` (its button level + 1, open by the mark of the level
// before), then the rest of the level's own playthrough from its scene on.
app::ScenarioResult play_by_path(const std::string& file, int level, const std::string& scene) {
    game::register_all();
    std::ifstream in(engine::Assets::default_root() + "/mother/playthroughs/" + file);
    nlohmann::json own = nlohmann::json::parse(in, nullptr, true, true);
    nlohmann::json keys = {{"AvatarSelected", 1}};
    if (level > 0) keys["level" + std::to_string(level)] = 1;
    nlohmann::json steps = nlohmann::json::parse(R"([
        {"until_scene": "MainMenu", "timeout": 6},
        {"wait": 2.5},
        {"tap": "Canvas/PlayButton"},
        {"until_scene": "ModeSelection", "timeout": 3},
        {"until": "Canvas/FirstTimePopUp/Panel/Close", "timeout": 2},
        {"tap": "Canvas/FirstTimePopUp/Panel/Close"},
        {"wait": 1.5}])");
    steps.push_back({{"tap", "Canvas/LevelPath/Level" + std::to_string(level + 1)}});
    bool inLevel = false;
    for (auto& step : own["steps"]) {
        inLevel = inLevel || step.value("until_scene", "") == scene;
        // Only the selection screen reports a level as started.
        bool startReport = step.contains("expect") && step.dump().find("\"Started\"") != std::string::npos;
        if (inLevel && !startReport) steps.push_back(step);
    }
    nlohmann::json run = {{"start", "Splash"}, {"keys", keys}, {"steps", steps}};
    std::string error;
    auto scenario = app::Scenario::parse(run.dump(), file + " by the path", error);
    if (!scenario) {
        app::ScenarioResult failed;
        failed.message = error;
        return failed;
    }
    return app::run_scenario(*scenario, {});
}

struct PathLevel {
    const char* file;
    int level;
    const char* scene;
    std::vector<std::string> keys;
    std::vector<std::string> progress;
};

class MotherPathPlaythroughs : public ::testing::TestWithParam<PathLevel> {};

// Every level plays by the hub's road too: its path button opens it, and a surgery's end opens the module's
// next button and the path's next one.
TEST_P(MotherPathPlaythroughs, PlaysFromItsPathButtonToItsEnd) {
    const PathLevel& l = GetParam();
    app::ScenarioResult r = play_by_path(l.file, l.level, l.scene);
    ASSERT_TRUE(r.ok) << r.message;
    std::vector<std::string> seen = kittest::scenes(r);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.back(), "SelectionScreen_Mother");
    EXPECT_EQ(seen[seen.size() - 2], l.scene);
    EXPECT_EQ(seen[seen.size() - 3], "ModeSelection");
    EXPECT_EQ(unlocks(r), l.keys);
    EXPECT_EQ(progress(r), l.progress);
    EXPECT_GT(sounds_in(r, l.scene), 5);
    kittest::expect_no_errors(r);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, MotherPathPlaythroughs,
    ::testing::Values(
        PathLevel{"ChinSurgery.json", 1, "Scene1", {"gameplay-2", "level2"}, {"Completed Level no 1"}},
        PathLevel{"NoseSurgery.json", 2, "Scene2", {"gameplay-3", "level3"}, {"Completed Level no 2"}},
        PathLevel{"SkinSurgery.json", 3, "Scene3", {"gameplay-4", "level4"}, {"Completed Level no 3"}},
        PathLevel{"KneeSurgery.json", 4, "Scene4", {"gameplay-5", "level5"}, {"Completed Level no 4"}},
        PathLevel{"FingerSurgery.json", 5, "Scene5", {"gameplay-6", "level6"}, {"Completed Level no 5"}},
        PathLevel{"BrainCheckup.json", 6, "Scene6", {}, {}},
        PathLevel{"ChinCheckup.json", 7, "Scene7", {}, {}},
        PathLevel{"SkinCheckup.json", 8, "Scene8", {}, {}}),
    [](const ::testing::TestParamInfo<PathLevel>& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

}  // namespace
