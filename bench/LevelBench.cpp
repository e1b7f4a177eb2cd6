/*
 * Measures real levels in two ways: the cost of a frame while a finger drags a tool, and how fast
 * a whole playthrough runs. The finger benchmarks are registered while the program's globals are
 * initialised, one for each listed level that has a playthrough. Each replays its playthrough up
 * to the first drag, takes hold of that drag's tool itself and then times single frames. The speed
 * benchmark instead runs a complete playthrough per iteration and reports game time divided by
 * wall and processor time.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/Launch.h"
#include "app/Scenario.h"
#include "engine/Prefs.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/Sim.h"
#include "engine/testing/SimInput.h"
#include "game/game_areas.h"
#include "game/game_registry.h"
#include "platform/Services.h"
#include "platform/Settings.h"

namespace {

// Each hospital's heaviest levels by their playthroughs: the way there is the playthrough's own, up to its
// first drag, whose tool the finger then holds.
const std::vector<std::string> kFingerDownLevels = {
    "heart/Level1",        "heart/Level4", "dentist/Level1",      "dentist/Level7",
    "foot/Level1",         "foot/Level4",  "mother/BrainSurgery", "mother/ChinSurgery",
    "mother/KneeSurgery",  "eye/Level1",   "eye/Level3",          "eye/Level7",
    "levelgames/FootCare", "general/Arm",  "general/Ear",         "legclinic/Level12",
};

// Plays the steps before the first drag; the reason it cannot, or "".
std::string walk_to_first_drag(engine::testing::Sim& sim, const app::Scenario& scenario, std::string& tool) {
    // A step without its own timeout gets 10 seconds.
    auto until = [&](const nlohmann::json& s, const std::function<bool()>& done) {
        return sim.until(done, s.value("timeout", 10.0));
    };
    for (const auto& step : scenario.steps) {
        const auto& s = step.data;
        // A step stores its argument under the action's own name, so that key must be present: the
        // const operator[] cannot add a missing one.
        const auto& v = s[step.action];
        const std::string& a = step.action;
        std::string error;
        // The drag is not performed: its tool path goes to the caller, which presses the pointer
        // itself, and the empty string reports success.
        if (a == "drag") {
            tool = v.get<std::string>();
            return {};
        } else if (a == "wait") {
            sim.run(v.get<double>());
        } else if (a == "frames") {
            sim.frames(v.get<int>());
        } else if (a == "until_scene") {
            if (!until(s, [&] { return sim.scene() == v.get<std::string>(); })) return "no scene " + v.dump();
        } else if (a == "until") {
            if (!until(s, [&] { return sim.find(v.get<std::string>()) != nullptr; })) return "no " + v.dump();
        } else if (a == "tap") {
            if (!engine::testing::tap(sim, v.get<std::string>(), &error)) return error;
        } else if (a == "back") {
            engine::testing::back(sim);
        } else if (a != "shot" && a != "expect") {
            return "the way holds a step this benchmark does not play: " + a;
        }
    }
    // Running out of steps is a failure too, since there is then no tool to hold.
    return "the playthrough drags nothing";
}

// A level frame while a finger holds a tool and moves it a little each frame, as a child's finger does.
// Budget: 50 us a frame.
void register_finger_down_benchmarks() {
    game::register_all();
    auto all = app::find_playthroughs(engine::Assets::default_root());
    for (const std::string& level : kFingerDownLevels) {
        auto found = app::select_playthroughs(all, level);
        if (found.empty()) continue;  // a hospital still to come
        std::string path = found.front().path;
        // The path is captured by value because the body runs later, when found and all no longer
        // exist. The scenario is loaded inside the body, so an unreadable file skips just its own
        // benchmark.
        benchmark::RegisterBenchmark(("BM_LevelFrameFingerDown/" + level).c_str(), [path](benchmark::State&
                                                                                              state) {
            std::string problem;
            auto scenario = app::Scenario::load(path, problem);
            if (!scenario) {
                state.SkipWithError(problem.c_str());
                return;
            }
            engine::testing::Sim sim{game::sim_options()};
            // As a playthrough plays: the built-in settings with its own over them.
            platform::install(sim.engine(), app::load_settings("", scenario->settings));
            // Saved values go in before the first scene loads. Integers are tested first because
            // is_number() accepts them as well: 3 is stored as an int, 0.5 as a float, and what
            // remains must be a string.
            for (auto& [key, value] : scenario->keys.items()) {
                if (value.is_number_integer())
                    sim.prefs().set_int(key, value.get<int>());
                else if (value.is_number())
                    sim.prefs().set_float(key, value.get<float>());
                else
                    sim.prefs().set_string(key, value.get<std::string>());
            }
            std::string tool_path;
            // From here an empty problem means success so far; a failed load or walk leaves tool
            // null, and at then stays empty, so the one check below catches each case.
            problem = sim.load(scenario->start) ? walk_to_first_drag(sim, *scenario, tool_path)
                                                : "the first scene does not load";
            engine::GameObject* tool = problem.empty() ? sim.find(tool_path) : nullptr;
            auto at = tool ? engine::testing::screen_point_of(*tool, &problem) : std::nullopt;
            if (!at) {
                state.SkipWithError((problem.empty() ? "no tool " + tool_path : problem).c_str());
                return;
            }
            auto& input = engine::InputSystem::ensure(sim.engine());
            // Taken before the press, so that an unchanged position after the move shows that the
            // finger picked nothing up.
            engine::Vector3 rest = tool->transform().position();
            input.script_pointer_down(*at);
            input.script_pointer_move(*at + engine::Vector2{30, 0});
            sim.frames(3);  // pressed, and the drag has begun
            if (tool->transform().position() == rest) {
                state.SkipWithError(("the finger does not hold " + tool_path).c_str());
                return;
            }
            float side = 1;
            for (auto _ : state) {
                // The offset alternates between (26, -2) and (34, 2), so the pointer moves by 8
                // and 4 on each frame after the first and the tool stays near one place however
                // many iterations run.
                side = -side;
                input.script_pointer_move(*at + engine::Vector2{30 + 4 * side, 2 * side});
                sim.frames(1);
            }
        })->Unit(benchmark::kMicrosecond);
    }
}

// The initialiser runs the registration before main, and the comma operator drops its void result
// to leave 0. It must stay below kFingerDownLevels, because globals within a file are initialised
// from top to bottom.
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
    // Summed over the iterations, so the ratios below describe the whole run and not its last
    // playthrough.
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
    // Game seconds per wall second: 60 seconds played in 0.05 gives 1,200. The test for zero
    // avoids a division by zero when no time was counted.
    state.counters["x_real_time"] = wall > 0 ? game / wall : 0;
    // On a busy machine the wall clock counts other programs' time too.
    state.counters["x_cpu_time"] = cpu > 0 ? game / cpu : 0;
}
BENCHMARK(BM_AutoplaySpeed)->Unit(benchmark::kMillisecond);

}  // namespace
