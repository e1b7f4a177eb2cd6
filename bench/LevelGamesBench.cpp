#include <benchmark/benchmark.h>

#include <optional>

#include "engine/input/InputSystem.h"
#include "engine/testing/Sim.h"
#include "engine/testing/SimInput.h"
#include "game/game_areas.h"
#include "game/game_registry.h"
#include "levelgames/footcare/Scrubbing.h"
#include "platform/Services.h"

namespace {

using namespace levelgames;

// A foot-care frame while the finger scrubs a dirt patch back and forth: the patch's texture is erased,
// uploaded and given a new sprite every frame. Budget: 50 us a frame.
void BM_FootCareFrameMidScrub(benchmark::State& state) {
    game::register_all();
    engine::testing::Sim sim{game::sim_options()};
    platform::install(sim.engine(), {});
    sim.prefs().set_int("CurrentLevelIndex_Hyper", 0);
    if (!sim.load("Gameplay_Hyper") ||
        (sim.frames(2), !engine::testing::tap(sim, "Canvas/PatientDetails/StartButton"))) {
        state.SkipWithError("the foot-care level does not start");
        return;
    }
    sim.run(2.5);
    engine::GameObject* patch = sim.find("Regions/ScrubRegion/Dirt1");
    engine::GameObject* tool = sim.find("Tools/Scrubber");
    std::optional<engine::Vector2> at = patch ? engine::testing::screen_point_of(*patch) : std::nullopt;
    std::optional<engine::Vector2> from = tool ? engine::testing::screen_point_of(*tool) : std::nullopt;
    if (!at || !from) {
        state.SkipWithError("no scrubber or dirt patch on the screen");
        return;
    }
    auto* dirt = patch->get_component<DrawLines>();
    const std::vector<engine::Color> dirty = dirt->m_Colors;
    dirt->MargineThatCanLeft = -1e9f;  // never clean: every measured frame is one of a stroke
    auto& input = engine::InputSystem::ensure(sim.engine());
    input.script_pointer_down(*from);
    input.script_pointer_move(*at);
    sim.frames(3);
    int frame = 0;
    for (auto _ : state) {
        // Every frame reaches pixels not yet erased: a zigzag down the patch, dirtied again now and then.
        if (++frame % 48 == 0) {
            state.PauseTiming();
            dirt->m_Colors = dirty;
            dirt->m_Texture->set_pixels(dirty);
            dirt->ColoredPixle = 0;
            state.ResumeTiming();
        }
        float t = static_cast<float>(frame % 48);
        input.script_pointer_move(*at + engine::Vector2{(frame % 2 ? 25.0f : -25.0f), 30 - 1.25f * t});
        sim.frames(1);
    }
    if (!patch->active_self())
        state.SkipWithError("the patch came clean: the frames measured were not mid-scrub");
}

BENCHMARK(BM_FootCareFrameMidScrub)->Unit(benchmark::kMicrosecond);

// An injection-level frame with the check-up report open: the stethoscope is laid on the chest by a drag and
// the report's card, its ticked line and its OK stand over the patient. Budget: 50 us a frame.
void BM_InjectionFrameReportOpen(benchmark::State& state) {
    game::register_all();
    engine::testing::Sim sim{game::sim_options()};
    platform::install(sim.engine(), {});
    sim.prefs().set_int("Current_InjHyper_Level", 0);
    auto found = [&](const char* path) { return sim.find(path) != nullptr; };
    if (!sim.load("Injection") ||
        (sim.frames(2), !engine::testing::tap(sim, "Canvas/StartPanel/TapToStart")) ||
        !sim.until([&] { return found("Tools/Stethoscope/Stethoscope/Mechanism"); }, 8) ||
        !engine::testing::drag(sim, "Tools/Stethoscope/Stethoscope", "Targets/Chest") ||
        !sim.until([&] { return found("Canvas/Report/OkButton"); }, 12)) {
        state.SkipWithError("the injection level does not reach its report");
        return;
    }
    sim.run(0.5);
    for (auto _ : state)
        sim.frames(1);
    if (!found("Canvas/Report/OkButton")) state.SkipWithError("the report closed while measured");
}

BENCHMARK(BM_InjectionFrameReportOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
