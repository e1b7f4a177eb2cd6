#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/testing/Sim.h"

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

}  // namespace
