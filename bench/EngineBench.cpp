#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/testing/Sim.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenTypes.h"

namespace {

// A level-like component: per-frame work plus a sequence that mostly waits.
class Busy : public engine::Behaviour {
  public:
    float speed = 1;
    int ticks = 0;
    void Start() override { start_sequence(Loop()); }
    void Update() override {
        ++ticks;
        auto p = transform().local_position();
        p.x += speed * 0.001f;
        transform().set_local_position(p);
    }
    engine::Sequence Loop() {
        for (;;)
            co_await engine::Wait{0.5f};
    }
    static void register_type() {
        engine::Registry::instance().add<Busy>("Bench.Busy").field("speed", &Busy::speed);
    }
};

std::string scene_json(int n) {
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < n; ++i) {
        objects.push_back({{"name", "Obj" + std::to_string(i)},
                           {"transform", {{"position", {i * 0.1, 0, 0}}}},
                           {"components", {{{"type", "Bench.Busy"}, {"speed", 1.5}}}},
                           {"children", {{{"name", "Child"}}}}});
    }
    return nlohmann::json{{"objects", objects}}.dump();
}

void BM_FrameOf1000Objects(benchmark::State& state) {
    Busy::register_type();
    engine::testing::Sim sim;
    sim.load_json(scene_json(1000));
    sim.frames(2);
    for (auto _ : state)
        sim.frames(1);
}
BENCHMARK(BM_FrameOf1000Objects)->Unit(benchmark::kMicrosecond);

void BM_Load500ObjectScene(benchmark::State& state) {
    Busy::register_type();
    engine::testing::Sim sim;
    std::string text = scene_json(500);
    for (auto _ : state)
        benchmark::DoNotOptimize(sim.load_json(text, "Bench"));
}
BENCHMARK(BM_Load500ObjectScene)->Unit(benchmark::kMicrosecond);

// ---- the workloads we compare with a mainstream 2D engine; the time per iteration is the time per frame

// Per-frame work and nothing else.
class Ticker : public engine::Behaviour {
  public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

// 1,000 objects each with a per-frame update, 2,000 frames.
void BM_PeerUpdates(benchmark::State& state) {
    engine::testing::Sim sim;
    for (int i = 0; i < 1000; ++i)
        sim.engine().create_object("U" + std::to_string(i)).add_component<Ticker>();
    sim.frames(1);
    for (auto _ : state)
        sim.frames(1);
}
BENCHMARK(BM_PeerUpdates)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// 10,000 objects each looping a position tween, through whole frames.
void BM_PeerPositionTweens(benchmark::State& state) {
    engine::register_tween_types();
    engine::testing::Sim sim;
    for (int i = 0; i < 10000; ++i) {
        auto& t = sim.engine().create_object("P" + std::to_string(i)).add_component<engine::TweenPosition>();
        t.to = {10, static_cast<float>(i % 7), 0};
        t.style = engine::TweenStyle::Loop;
    }
    sim.frames(1);
    for (auto _ : state)
        sim.frames(1);
}
BENCHMARK(BM_PeerPositionTweens)->Unit(benchmark::kMicrosecond);

// ---- costs that must grow with N and no faster: 100 / 1,000 / 10,000

// Waits in a sequence for as long as it lives.
class Waiter : public engine::Behaviour {
  public:
    void Start() override { start_sequence(Forever()); }
    engine::Sequence Forever() {
        for (;;)
            co_await engine::Wait{1000};
    }
};

// Tearing down one root whose N children each wait in a sequence.
void BM_DestroyObjectsWithWaitingSequences(benchmark::State& state) {
    engine::testing::Sim sim;
    engine::Engine& e = sim.engine();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject& root = e.create_object("Root");
        for (int i = 0; i < n; ++i)
            e.create_object("Child", &root.transform()).add_component<Waiter>();
        sim.frames(1);
        state.ResumeTiming();
        e.destroy(&root);
        sim.frames(1);
    }
}
BENCHMARK(BM_DestroyObjectsWithWaitingSequences)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

std::string roots_json(int n) {
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < n; ++i)
        objects.push_back({{"name", "Root" + std::to_string(i)}});
    return nlohmann::json{{"objects", objects}}.dump();
}

// Loading a scene of N root objects over an empty one.
void BM_LoadSceneOfRoots(benchmark::State& state) {
    engine::testing::Sim sim;
    std::string text = roots_json(static_cast<int>(state.range(0)));
    std::string empty = roots_json(0);
    for (auto _ : state) {
        state.PauseTiming();
        sim.load_json(empty, "Empty");
        state.ResumeTiming();
        benchmark::DoNotOptimize(sim.load_json(text, "Roots"));
    }
}
BENCHMARK(BM_LoadSceneOfRoots)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Leaving a scene of N root objects for an empty one.
void BM_UnloadSceneOfRoots(benchmark::State& state) {
    engine::testing::Sim sim;
    std::string text = roots_json(static_cast<int>(state.range(0)));
    std::string empty = roots_json(0);
    for (auto _ : state) {
        state.PauseTiming();
        sim.load_json(text, "Roots");
        state.ResumeTiming();
        benchmark::DoNotOptimize(sim.load_json(empty, "Empty"));
    }
}
BENCHMARK(BM_UnloadSceneOfRoots)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
