#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Scenario.h"
#include "engine/Assets.h"
#include "game_registry.h"

namespace {

struct Patient {
    const char* file;
    const char* name;
    int number;
    const char* unlock;     // the key the level end writes; empty for none
    const char* nextScene;  // where the selection's automatic start leads after Done
};

app::ScenarioResult play(const std::string& file) {
    game::register_all();
    return app::run_scenario_file(engine::Assets::default_root() + "/injection/playthroughs/" + file, {});
}

// Keys the game writes during the run (the playthrough's own keys are traced before the first scene).
std::vector<std::string> written(const app::ScenarioResult& r, const std::string& prefix) {
    std::vector<std::string> keys;
    bool started = false;
    for (auto& e : r.trace) {
        started = started || e.kind == "scene";
        if (started && e.kind == "key" && e.name.starts_with(prefix)) keys.push_back(e.name);
    }
    return keys;
}

std::vector<std::string> events(const app::ScenarioResult& r, const std::string& name,
                                const std::string& parameter) {
    std::vector<std::string> values;
    for (auto& e : r.trace)
        if (e.kind == "analytics" && e.name == name)
            for (auto& p : e.data["params"])
                if (p[0] == parameter) values.push_back(p[1].get<std::string>());
    return values;
}

std::vector<std::string> scenes(const app::ScenarioResult& r) {
    std::vector<std::string> names;
    for (auto& e : r.trace)
        if (e.kind == "scene") names.push_back(e.name);
    return names;
}

class InjectionPlaythrough : public ::testing::TestWithParam<Patient> {};

// Each patient is played through real drags, taps and waits on the real scene files, from the hub or the
// selection through its whole chain to the popup's Done.
TEST_P(InjectionPlaythrough, PlaysItsChainToTheEnd) {
    const Patient& p = GetParam();
    app::ScenarioResult r = play(p.file);
    ASSERT_TRUE(r.ok) << r.message;
    std::string level = "Level" + std::to_string(p.number);
    EXPECT_EQ(events(r, "LevelProgression_InjectionHospital", "Completed"), std::vector<std::string>{level});
    EXPECT_EQ(events(r, "LevelProgression_InjectionHospital", "Started").front(), level);
    EXPECT_EQ(events(r, "LevelProgression", "Started").front(), "LevelsCharacter" + std::to_string(p.number));
    std::vector<std::string> unlocks;
    if (*p.unlock) unlocks.push_back(p.unlock);
    EXPECT_EQ(written(r, "Injectionlevel_"), unlocks);
    EXPECT_EQ(written(r, "TotalCoins").size(), 1u) << "one payment of 100";
    std::vector<std::string> s = scenes(r);
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(s[s.size() - 2], "SelectionScene_Injection");
    EXPECT_EQ(s.back(), p.nextScene);
    for (auto& e : r.trace)
        EXPECT_FALSE(e.kind == "log" && e.name == "error") << e.data.dump();
}

INSTANTIATE_TEST_SUITE_P(Patients, InjectionPlaythrough,
                         ::testing::Values(Patient{"Patient1.json", "Patient1", 1, "Injectionlevel_2_unlock",
                                                   "CharacterDetail_Injection"}),
                         [](const ::testing::TestParamInfo<Patient>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
