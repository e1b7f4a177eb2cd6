#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/testing/Sim.h"
#include "engine/testing/SimInput.h"
#include "game/game_areas.h"
#include "game/game_registry.h"
#include "heart/Constans.h"
#include "platform/Services.h"
#include "platform/Settings.h"

namespace {

// The transplant scene for `level` as the game reaches it (the first scene's persistent objects up), its
// start button pressed and the opening fade cleared.
bool open_transplant(engine::testing::Sim& sim, int level) {
    game::register_all();
    platform::install(sim.engine(), platform::Settings{});
    if (!sim.load("Splash") || !sim.until([&] { return sim.scene() == "MainMenu"; }, 6)) return false;
    sim.run(2);
    heart::Constans::GP_NO = level;
    if (!sim.load("5_HeartTransplant")) return false;
    sim.run(1.6);
    if (!engine::testing::tap(sim, "Canvas/Story/StoryPanel/StartButton")) return false;
    sim.run(2.4);
    return true;
}

// A frame of level 5 with the heart-block popup open: the zoom popup is in and the laser in the tray.
void BM_TransplantHeartBlockPopupFrame(benchmark::State& state) {
    engine::testing::Sim sim{game::sim_options()};
    if (!open_transplant(sim, 5) ||
        !engine::testing::tap(sim, "Canvas/HeartBlockPopup/Arteries/ArteryButtons/Artery0")) {
        state.SkipWithError("the heart-block popup does not open");
        return;
    }
    sim.run(1.6);
    for (auto _ : state)
        sim.frames(1);
}
BENCHMARK(BM_TransplantHeartBlockPopupFrame)->Unit(benchmark::kMicrosecond);

// A frame of level 8 mid-chain: the injection given, the count-down running and the marker on its line;
// with the finger held on the marker when the argument is 1.
void BM_TransplantLevel8MidChainFrame(benchmark::State& state) {
    engine::testing::Sim sim{game::sim_options()};
    const std::string syringe = "Canvas/Patient/OutsideColliders/InjectionCollider/Syringe/SyringeMoving";
    bool ok = open_transplant(sim, 8) &&
              engine::testing::drag_to_point(sim, "Canvas/Tray/Slot0/Syringe", {-3.333f, 0}, 0.3f, 0.4f);
    for (int i = 0; ok && i < 5; ++i) {
        sim.run(0.45);
        ok = engine::testing::tap(sim, syringe);
    }
    sim.run(2.2);
    ok = ok && engine::testing::drag_to_point(sim, "Canvas/Tray/Slot1/Marker", {-0.694f, 1.458f}, 0.3f, 0.4f);
    sim.run(0.3);
    auto point = ok ? engine::testing::screen_point_of(
                          *sim.find("Canvas/Patient/OutsideColliders/MarkerCollider/Marker"))
                    : std::nullopt;
    if (!point || !sim.find("Canvas/TimerHolder/GpTimer")) {
        state.SkipWithError("level 8 does not reach the marker with the clock running");
        return;
    }
    if (state.range(0)) engine::InputSystem::ensure(sim.engine()).script_pointer_down(*point);
    sim.frames(2);
    for (auto _ : state)
        sim.frames(1);
}
BENCHMARK(BM_TransplantLevel8MidChainFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
