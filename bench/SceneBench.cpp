#include <benchmark/benchmark.h>

#include <memory>

#include "engine/testing/Sim.h"
#include "game/game_areas.h"
#include "game/game_registry.h"
#include "platform/Services.h"
#include "platform/Settings.h"

namespace {

// Every shipped scene: loading it, and one headless frame of it once it runs.
void register_scene_benchmarks() {
    game::register_all();
    for (const std::string& name : game::load_assets(engine::Assets::default_root())->scene_names()) {
        benchmark::RegisterBenchmark(("BM_LoadScene/" + name).c_str(), [name](benchmark::State& state) {
            engine::testing::Sim sim{game::sim_options()};
            platform::install(sim.engine(), platform::Settings{});
            for (auto _ : state)
                benchmark::DoNotOptimize(sim.load(name));
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_SceneFrame/" + name).c_str(), [name](benchmark::State& state) {
            // A scene that moves on by itself is measured again from its start in a fresh game: loading
            // it again in the same one would keep the persistent objects of every earlier load.
            auto start = [&name] {
                auto sim = std::make_unique<engine::testing::Sim>(game::sim_options());
                platform::install(sim->engine(), platform::Settings{});
                sim->load(name);
                sim->frames(30);
                return sim;
            };
            auto sim = start();
            std::string scene = sim->scene();
            for (auto _ : state) {
                sim->frames(1);
                if (sim->scene() != scene) {
                    state.PauseTiming();
                    sim.reset();
                    sim = start();
                    state.ResumeTiming();
                }
            }
        })->Unit(benchmark::kMicrosecond);
    }
}

const int kRegistered = (register_scene_benchmarks(), 0);

}  // namespace
