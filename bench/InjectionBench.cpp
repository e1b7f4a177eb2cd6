/*
 * Times whole game frames of a microscope view while a scripted finger holds its stick off centre.
 * The set-up opens the view by switching its panel on directly, then presses and moves the pointer
 * and never releases it, so the hold lasts through the timed frames.
 */
#include <benchmark/benchmark.h>

#include <optional>

#include "engine/input/InputSystem.h"
#include "engine/testing/Sim.h"
#include "engine/testing/SimInput.h"
#include "game/game_areas.h"
#include "game/game_registry.h"
#include "injection/blooddraw/Microscope.h"
#include "platform/Services.h"

namespace {

// A microscope-lab frame with the view open: the cells drift on their paths and the held stick steers the
// lens across the sample. Budget: 50 us a frame.
void BM_InjectionMicroscopeOpen(benchmark::State& state) {
    game::register_all();
    engine::testing::Sim sim{game::sim_options()};
    platform::install(sim.engine(), {});
    engine::GameObject* glass =
        sim.load("GamePlay3_Injection") ? sim.find("Canvas/Bench/SampleGlass") : nullptr;
    // A failed load, a missing object and a missing component all end as null here, so one check
    // covers them.
    auto* tool = glass ? glass->get_component<Injection_Module::bloodSampleGlassTool>() : nullptr;
    if (!tool || !tool->BloodParticlesPanel) {
        state.SkipWithError("the microscope lab has no view");
        return;
    }
    sim.run(2.5);
    tool->BloodParticlesPanel->set_active(true);
    sim.frames(2);
    engine::GameObject* stick = sim.find("Canvas/View/Joystick");
    std::optional<engine::Vector2> at = stick ? engine::testing::screen_point_of(*stick) : std::nullopt;
    if (!at) {
        state.SkipWithError("no stick on the screen");
        return;
    }
    auto& input = engine::InputSystem::ensure(sim.engine());
    input.script_pointer_down(*at);
    // Pulled 150 along y from the point of the press; the frames that follow let the pull take
    // hold before timing starts.
    input.script_pointer_move(*at + engine::Vector2{0, -150});
    sim.frames(3);
    for (auto _ : state)
        sim.frames(1);
}

BENCHMARK(BM_InjectionMicroscopeOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
