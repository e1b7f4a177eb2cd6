#include <benchmark/benchmark.h>

#include "dentist/frame/Constants_Dentist.h"
#include "dentist/teeth/GameplayMainManager.h"
#include "engine/testing/Sim.h"
#include "engine/testing/SimInput.h"
#include "game/game_areas.h"
#include "game/game_registry.h"
#include "platform/Services.h"
#include "platform/Settings.h"

namespace {

using namespace dentist;

// A frame of the teeth scene with the tongue close-up open over it: the microscope has been dragged onto
// the tongue and the four germs wait to be tapped.
void BM_DentistTongueCloseUpFrame(benchmark::State& state) {
    game::register_all();
    engine::testing::Sim sim{game::sim_options()};
    platform::install(sim.engine(), platform::Settings{});
    Constants_Dentist::GP_NO = 6;
    GameplayMainManager::currentLevelIndex = 4;
    if (!sim.load("GameplayMain_Dentist")) {
        state.SkipWithError("the teeth scene does not load");
        return;
    }
    sim.run(2.1);
    engine::testing::drag(sim, "Canvas/Bar3/MicroscopeTool", "Canvas/Mouth/Work/MicroscopeSet/TongueTarget",
                          0.3f);
    sim.run(3);
    if (!sim.find("Canvas/TongueScreen")) {
        state.SkipWithError("the close-up did not open");
        return;
    }
    for (auto _ : state)
        sim.frames(1);
}
BENCHMARK(BM_DentistTongueCloseUpFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
