#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Sim.h"

namespace {

using engine::GameObject;
using engine::Vector2;

constexpr float kHalfWidth = 20, kHalfHeight = 8;

// Counts the trigger contacts the targets hear, so that the callbacks are part of the measure.
class ContactCounter : public engine::Behaviour {
  public:
    long contacts = 0;
    void OnTriggerEnter2D(engine::Collider2D&) override { ++contacts; }
    void OnTriggerStay2D(engine::Collider2D&) override { ++contacts; }
    void OnTriggerExit2D(engine::Collider2D&) override { ++contacts; }
};

// A field of static targets and kinematic trigger tools: half move by velocity and bounce off the edges, half
// are dragged by their transforms as a finger would.
struct Field {
    engine::testing::Sim sim{engine::testing::Sim::Options{.frame_time = 0.02}};
    std::vector<engine::Rigidbody2D*> gliders;
    std::vector<GameObject*> dragged;
    std::vector<ContactCounter*> counters;
    float t = 0;

    Field(int statics, int movers) {
        engine::Engine& e = sim.engine();
        for (int i = 0; i < statics; ++i) {
            GameObject& o = e.create_object("Target");
            o.transform().set_position({-kHalfWidth + 1.6f * (i % 25), -kHalfHeight + 1.6f * (i / 25), 0});
            if (i % 2)
                o.add_component<engine::BoxCollider2D>();
            else
                o.add_component<engine::CircleCollider2D>();
            counters.push_back(&o.add_component<ContactCounter>());
        }
        for (int i = 0; i < movers; ++i) {
            GameObject& o = e.create_object("Tool");
            o.transform().set_position({engine::Random::range(-kHalfWidth, kHalfWidth),
                                        engine::Random::range(-kHalfHeight, kHalfHeight), 0});
            auto& rb = o.add_component<engine::Rigidbody2D>();
            rb.set_body_type(engine::RigidbodyType2D::Kinematic);
            auto& box = o.add_component<engine::BoxCollider2D>();
            box.set_size({0.8f, 0.8f});
            box.set_is_trigger(true);
            if (i % 2) {
                float a = engine::Random::range(0.0f, 6.28f);
                rb.set_velocity(Vector2{std::cos(a), std::sin(a)} * engine::Random::range(2.0f, 4.0f));
                gliders.push_back(&rb);
            } else {
                dragged.push_back(&o);
            }
        }
    }

    void move() {
        t += 0.02f;
        for (auto* rb : gliders) {
            Vector2 p = rb->position(), v = rb->velocity();
            if ((p.x < -kHalfWidth && v.x < 0) || (p.x > kHalfWidth && v.x > 0)) v.x = -v.x;
            if ((p.y < -kHalfHeight && v.y < 0) || (p.y > kHalfHeight && v.y > 0)) v.y = -v.y;
            rb->set_velocity(v);
        }
        for (size_t i = 0; i < dragged.size(); ++i) {
            auto& tr = dragged[i]->transform();
            float a = t * 2 + static_cast<float>(i);
            tr.set_position(tr.position() + engine::Vector3{std::cos(a), std::sin(a), 0} * 0.05f);
        }
    }

    long contacts() const {
        long n = 0;
        for (auto* c : counters)
            n += c->contacts;
        return n;
    }
};

// One physics step: sync, Box2D step, write-back, trigger search and callbacks. Arguments: static targets and
// moving tools; 250 + 250 is a crowded stress field, 16 + 4 the size of a level scene.
void BM_PhysicsStep(benchmark::State& state) {
    Field f(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    auto& physics = engine::PhysicsSystem::of(f.sim.engine());
    for (auto _ : state) {
        f.move();
        physics.on_fixed_step(f.sim.engine(), 0.02f);
    }
    state.counters["contacts_per_step"] =
        static_cast<double>(f.contacts()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsStep)->Args({250, 250})->Args({16, 4})->Iterations(1000)->Unit(benchmark::kMicrosecond);

// The workload we compare with a mainstream 2D engine: 250 static bodies (half 1x1 boxes, half circles of
// diameter 1, on a 1.6 grid) and 250 moving 0.8x0.8 kinematic trigger areas, through whole engine frames of
// one physics step each. The time per iteration is the time per frame.
void BM_PeerStaticBodiesMovingTriggers(benchmark::State& state) {
    Field f(250, 250);
    for (auto _ : state) {
        f.move();
        f.sim.frames(1);
    }
    state.counters["contacts_per_step"] =
        static_cast<double>(f.contacts()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PeerStaticBodiesMovingTriggers)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// Tearing down one root with N children while the physics world exists: every object passes through the
// physics system's destroy hook, and with `colliders` every child takes a collider out of the world. The cost
// per object must not grow with N.
void BM_DestroyRootWithChildren(benchmark::State& state) {
    engine::testing::Sim sim;
    engine::Engine& e = sim.engine();
    engine::PhysicsSystem::of(e);
    const int n = static_cast<int>(state.range(0));
    const bool colliders = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameObject& root = e.create_object("Root");
        for (int i = 0; i < n; ++i) {
            GameObject& child = e.create_object("Child", &root.transform());
            if (colliders) {
                child.transform().set_position(
                    {1.5f * static_cast<float>(i % 100), 1.5f * static_cast<float>(i / 100), 0});
                child.add_component<engine::BoxCollider2D>();
            }
        }
        if (colliders) sim.frames(1);
        state.ResumeTiming();
        e.destroy(&root);
        sim.frames(1);
    }
}
BENCHMARK(BM_DestroyRootWithChildren)
    ->ArgNames({"children", "colliders"})
    ->ArgsProduct({{100, 1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
