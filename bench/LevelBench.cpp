#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/Scenario.h"
#include "engine/Prefs.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/Sim.h"
#include "engine/testing/SimInput.h"
#include "game_areas.h"
#include "game_registry.h"
#include "platform/Services.h"
#include "platform/Settings.h"

namespace {

// One step of the way from the first scene to a level: wait for a scene or an object, tap, or let time pass.
struct Step {
    enum Kind { Scene, Object, Tap, Wait } kind;
    std::string what;
    double seconds = 0;
};

// Each hospital's heaviest level, reached as a child reaches it, and the tool the finger then holds.
struct FingerDownLevel {
    std::string hospital;
    std::vector<std::pair<std::string, int>> keys;
    std::vector<Step> way;
    std::string tool;
};

const std::vector<FingerDownLevel>& finger_down_levels() {
    static const std::vector<FingerDownLevel> levels = {
        {"heart",
         {{"AvatarSelected", 1}, {"MODE_1_unlock", 1}},
         {{Step::Scene, "MainMenu", 6},
          {Step::Wait, "", 2.5},
          {Step::Tap, "Canvas/PlayButton"},
          {Step::Scene, "ModeSelection", 3},
          {Step::Object, "Canvas/FirstTimePopUp/Panel/Close", 2},
          {Step::Tap, "Canvas/FirstTimePopUp/Panel/Close"},
          {Step::Wait, "", 1.5},
          {Step::Tap, "Canvas/Modes/Mode1Button"},
          {Step::Scene, "GPSelectionScreen", 6},
          {Step::Wait, "", 2.5},
          {Step::Tap, "Canvas/LevelScroll/LevelStrip/Level1"},
          {Step::Scene, "Angina_Char1", 6},
          {Step::Wait, "", 1.6},
          {Step::Tap, "Canvas/Story/StoryPanel/StartButton"},
          {Step::Wait, "", 1.2}},
         "Canvas/Tray/Slot0/OxygenMask"},
    };
    return levels;
}

std::string walk(engine::testing::Sim& sim, const std::vector<Step>& way) {
    for (const Step& s : way) {
        std::string error;
        switch (s.kind) {
            case Step::Scene:
                if (!sim.until([&] { return sim.scene() == s.what; }, s.seconds)) return "no scene " + s.what;
                break;
            case Step::Object:
                if (!sim.until([&] { return sim.find(s.what) != nullptr; }, s.seconds)) return "no " + s.what;
                break;
            case Step::Tap:
                if (!engine::testing::tap(sim, s.what, &error)) return error;
                break;
            case Step::Wait:
                sim.run(s.seconds);
                break;
        }
    }
    return {};
}

// A level frame while a finger holds a tool and moves it a little each frame, as a child's finger does.
// Budget: 50 us a frame.
void register_finger_down_benchmarks() {
    game::register_all();
    for (const FingerDownLevel& level : finger_down_levels()) {
        benchmark::RegisterBenchmark(
            ("BM_LevelFrameFingerDown/" + level.hospital).c_str(),
            [&level](benchmark::State& state) {
                engine::testing::Sim sim{game::sim_options()};
                platform::install(sim.engine(), platform::Settings{});
                for (auto& [key, value] : level.keys)
                    sim.prefs().set_int(key, value);
                if (!sim.load("Splash")) {
                    state.SkipWithError("the first scene does not load");
                    return;
                }
                std::string problem = walk(sim, level.way);
                engine::GameObject* tool = problem.empty() ? sim.find(level.tool) : nullptr;
                auto at = tool ? engine::testing::screen_point_of(*tool, &problem) : std::nullopt;
                if (!at) {
                    state.SkipWithError((problem.empty() ? "no tool " + level.tool : problem).c_str());
                    return;
                }
                auto& input = engine::InputSystem::ensure(sim.engine());
                engine::Vector3 rest = tool->transform().position();
                input.script_pointer_down(*at);
                input.script_pointer_move(*at + engine::Vector2{30, 0});
                sim.frames(3);  // pressed, and the drag has begun
                if (tool->transform().position() == rest) {
                    state.SkipWithError(("the finger does not hold " + level.tool).c_str());
                    return;
                }
                float side = 1;
                for (auto _ : state) {
                    side = -side;
                    input.script_pointer_move(*at + engine::Vector2{30 + 4 * side, 2 * side});
                    sim.frames(1);
                }
            })
            ->Unit(benchmark::kMicrosecond);
    }
}

const int kRegistered = (register_finger_down_benchmarks(), 0);

// A real level played headless, game seconds per wall second (budget: at least 1,000).
void BM_AutoplaySpeed(benchmark::State& state) {
    game::register_all();
    auto levels =
        app::select_playthroughs(app::find_playthroughs(engine::Assets::default_root()), "heart/Level1");
    if (levels.empty()) {
        state.SkipWithError("no heart level 1 playthrough");
        return;
    }
    double game = 0, wall = 0, cpu = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        std::clock_t cpu_start = std::clock();
        auto result = app::run_scenario_file(levels.front().path, app::ScenarioOptions{});
        cpu += static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        game += result.game_time;
        if (!result.ok) state.SkipWithError(result.message.c_str());
    }
    state.counters["x_real_time"] = wall > 0 ? game / wall : 0;
    // On a busy machine the wall clock counts other programs' time too.
    state.counters["x_cpu_time"] = cpu > 0 ? game / cpu : 0;
}
BENCHMARK(BM_AutoplaySpeed)->Unit(benchmark::kMillisecond);

}  // namespace
