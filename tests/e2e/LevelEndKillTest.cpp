// A level end, a reward or a notification's claim writes its keys as one: a game killed at any moment keeps
// all of them or none. Each case plays a shipped playthrough on its real scenes in a child process with a
// store on disk and kills it (SIGKILL) inside the first of the keys' writes, or a moment later; the store,
// reopened, must then hold every key as it was before, or every key as the game wrote it.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Scenario.h"
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Sequence.h"
#include "engine/Trace.h"
#include "game/game_registry.h"
#include "tests/CaseName.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct End {
    const char* name;
    // <area>/playthroughs/<file>.
    const char* playthrough;
    // The keys written together, the one written first first.
    std::vector<std::string> keys;
    // When the keys were two writes, the game time between them; 0 when they were one call.
    float gap = 0;
    // Device settings merged over the playthrough's.
    json settings = nullptr;
    // Store entries merged over the playthrough's.
    json presets = json::object();
};

void PrintTo(const End& end, std::ostream* os) {
    *os << end.name;
}

json value_of(const std::optional<engine::Prefs::Entry>& e) {
    if (!e) return nullptr;
    switch (e->type) {
        case engine::Prefs::Type::Int:
            return e->i;
        case engine::Prefs::Type::Float:
            return e->f;
        case engine::Prefs::Type::String:
            return e->s;
    }
    return nullptr;
}

void say(int fd, const json& line) {
    std::string text = line.dump() + "\n";
    if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(5);
}

// What the child had seen of the keys: before the first of them was written, and at the kill.
struct Seen {
    std::map<std::string, json> before;
    std::map<std::string, json> written;
};

class KillLater : public engine::Behaviour {
  public:
    void run(float after, std::function<void()> kill) { start_sequence(Kill(after, std::move(kill))); }

  private:
    engine::Sequence Kill(float after, std::function<void()> kill) {
        co_await engine::Wait{after};
        kill();
    }
};

// Plays the case in this (child) process and kills it `after` seconds of game time after the first key's
// write begins (0: inside that write). Never returns.
[[noreturn]] void play_and_kill(const End& end, const std::string& dir, float after, int report) {
    game::register_all();
    std::string error;
    std::string file = engine::Assets::default_root() + "/" + end.playthrough;
    std::optional<app::Scenario> scenario = app::Scenario::load(file, error);
    if (!scenario) _exit(6);
    if (!end.settings.is_null()) scenario->settings.merge_patch(end.settings);
    scenario->keys.merge_patch(end.presets);

    std::map<std::string, json> last;
    std::map<std::string, json> since;
    // The playthrough's own entries are traced first.
    size_t presets = scenario->keys.size();
    bool triggered = false;
    auto kill = [&] {
        for (auto& [key, value] : since)
            say(report, {{"written", key}, {"value", value}});
        raise(SIGKILL);
    };
    engine::Trace::current().add_listener([&](const engine::TraceEntry& e) {
        if (e.kind != "key") return;
        bool playing = presets == 0;
        if (presets > 0) --presets;
        if (std::find(end.keys.begin(), end.keys.end(), e.name) == end.keys.end()) return;
        if (playing && !triggered && e.name == end.keys.front()) {
            triggered = true;
            for (const std::string& key : end.keys)
                say(report, {{"before", key}, {"value", last.contains(key) ? last[key] : json(nullptr)}});
            if (after <= 0) kill();
            engine::GameObject& carrier = engine::Engine::current().create_object("Kill");
            engine::dont_destroy_on_load(carrier);
            carrier.add_component<KillLater>().run(after, kill);
        }
        (triggered ? since : last)[e.name] = e.data;
    });
    app::ScenarioOptions options;
    options.data_dir = dir;
    app::run_scenario(*scenario, options);
    _exit(triggered ? 3 : 4);
}

Seen run_killed(const End& end, const std::string& dir, float after) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        play_and_kill(end, dir, after, fds[1]);
    }
    close(fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "not killed: exit " << WEXITSTATUS(status)
        << (WEXITSTATUS(status) == 4 ? " (no key written)" : "");
    Seen seen;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        json j = json::parse(line);
        if (j.contains("before"))
            seen.before[j["before"]] = j["value"];
        else
            seen.written[j["written"]] = j["value"];
    }
    return seen;
}

class KilledLevelEnd : public ::testing::TestWithParam<End> {
  protected:
    void SetUp() override {
        dir_ = (fs::temp_directory_path() / "level-end-XXXXXX").string();
        ASSERT_NE(mkdtemp(dir_.data()), nullptr);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Kills a fresh run and reopens its store.
    std::unique_ptr<engine::Prefs> kill_after(float after, Seen& seen) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        seen = run_killed(GetParam(), dir_, after);
        return engine::Prefs::open(dir_ + "/store.sqlite");
    }

    std::string dir_;
};

TEST_P(KilledLevelEnd, KeepsAllItsKeysOrNone) {
    const End& end = GetParam();
    Seen seen;
    std::unique_ptr<engine::Prefs> store = kill_after(0, seen);
    ASSERT_EQ(seen.before.size(), end.keys.size()) << "the first key was never written";
    for (const std::string& key : end.keys)
        EXPECT_EQ(value_of(store->entry(key)), seen.before[key]) << "killed in the write: " << key;

    // Past the write, and before the moment the last key used to follow the first.
    float later = end.gap > 0 ? end.gap / 2 : 0.5f;
    store = kill_after(later, seen);
    for (const std::string& key : end.keys) {
        ASSERT_TRUE(seen.written.contains(key))
            << key << " was not written " << later << " s after the first";
        EXPECT_EQ(value_of(store->entry(key)), seen.written[key])
            << "killed " << later << " s later: " << key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, KilledLevelEnd,
    ::testing::Values(
        End{"FootCare",
            "levelgames/playthroughs/FootCare.json",
            {"CurrentLevelIndex_Hyper", "TotalCoins"},
            1.5f},
        End{"FootSurgery", "foot/playthroughs/Level1.json", {"level_2_unlock_Foot", "Surgery2"}},
        End{"LegClinic", "legclinic/playthroughs/Level5.json", {"Surgery6", "level_6_unlock_Foot"}},
        End{"EyeCheckup", "eye/playthroughs/Level1.json", {"level_1_unlock_Eye", "level1"}},
        End{"EyeVision", "eye/playthroughs/Level4.json", {"level_5_unlock_Eye", "level1"}, 1.5f},
        End{"General", "general/playthroughs/Arm.json", {"Genrallevel_6_unlock", "level1"}, 3},
        End{"MotherFromThePath", "mother/playthroughs/PathBrainSurgery.json", {"gameplay-1", "level1"}},
        End{"HeartTransplantDone", "heart/playthroughs/Level4.json", {"level_5_unlock", "char_unlock_2"}},
        End{"HeartLine", "levelgames/playthroughs/HeartLine.json", {"Level_No", "_score_Required"}},
        End{"InjectionLevels",
            "levelgames/playthroughs/Injection.json",
            {"Current_InjHyper_Level", "Level_InjHyper"}},
        End{"NotificationCoins",
            "frame/playthroughs/RewardedCoins.json",
            {"TotalCoins", "_fromNotification", "NotificationClicked"},
            0,
            nullptr,
            {{"NotificationClicked", "yes"}, {"_fromNotification", 1}}},
        End{"NotificationOpened",
            "frame/playthroughs/RewardedCoins.json",
            {"NotificationClicked", "_fromNotification"},
            0,
            {{"notifications", {{"launch_intent", {{"channel", "channel_id"}, {"text", "Doctor!"}}}}}}}),
    case_name::ByName{});

}  // namespace
