/*
 * Times one animation pass of the tween system over 10,000 live tweens: first tweens started by
 * iTween calls, then TweenPosition components. Both benchmarks fill a Sim, run one whole frame and
 * then call on_animate directly, so the rest of the engine frame stays out of the figure.
 */
#include <benchmark/benchmark.h>

#include "engine/testing/Sim.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/iTween.h"

namespace {

constexpr int kTweens = 10000;

// One frame of 10,000 running library tweens: moves, scales, turns and punches, looping so none ends.
void BM_LibraryTweensOneFrame(benchmark::State& state) {
    engine::testing::Sim sim;
    for (int i = 0; i < kTweens; ++i) {
        engine::GameObject& o = sim.engine().create_object("T" + std::to_string(i));
        // The settings that all four kinds share; each case adds its own target value.
        engine::TweenArgs args{{"time", 2.0f}, {"looptype", engine::LoopType::PingPong}};
        // The kinds alternate, 2,500 of each: object 5 gives 5 % 4 = 1 and is scaled.
        switch (i % 4) {
            case 0:
                engine::iTween::move_to(o, args.set("position", engine::Vector3{5, 2, 0}));
                break;
            case 1:
                engine::iTween::scale_to(o, args.set("scale", engine::Vector3{2, 2, 2}));
                break;
            case 2:
                engine::iTween::rotate_to(
                    o, args.set("rotation", engine::Vector3{0, 0, 90}).set("islocal", true));
                break;
            default:
                engine::iTween::punch_scale(o, args.set("amount", engine::Vector3{0.3f, 0.3f, 0}));
                break;
        }
    }
    // The first frame after creation runs before the timing, so its one-off work is not counted.
    sim.frames(1);
    auto& tweens = engine::TweenSystem::of(sim.engine());
    for (auto _ : state)
        tweens.on_animate(sim.engine());
    // One iteration counts as 10,000 items, so the reported rate is tweens per second.
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_LibraryTweensOneFrame)->Unit(benchmark::kMicrosecond);

// One frame of 10,000 enabled ping-pong position tween components.
void BM_TweenComponentsOneFrame(benchmark::State& state) {
    // The tween types are registered before the first component is added.
    engine::register_tween_types();
    engine::testing::Sim sim;
    for (int i = 0; i < kTweens; ++i) {
        auto& t = sim.engine().create_object("C" + std::to_string(i)).add_component<engine::TweenPosition>();
        t.to = {10, 0, 0};
        t.style = engine::TweenStyle::PingPong;
    }
    sim.frames(1);
    auto& tweens = engine::TweenSystem::of(sim.engine());
    for (auto _ : state)
        tweens.on_animate(sim.engine());
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenComponentsOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
