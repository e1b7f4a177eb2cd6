#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Reflection.h"
#include "engine/testing/Sim.h"
#include "game/game_areas.h"
#include "game/game_registry.h"

namespace kittest {

// A listener for scene-bound callbacks: counts its calls and notes the game time of each.
class Counter : public engine::Behaviour {
  public:
    int hits = 0;
    std::vector<float> times;
    void Hit();
};

inline void register_everything() {
    // The engine registers its own types when it starts; the game's come on top.
    game::register_all();
    engine::Registry::instance().add<Counter>("KitTest.Counter").method("Hit", &Counter::Hit);
}

// A headless game with every engine and game type registered.
class KitTest : public ::testing::Test {
  protected:
    void SetUp() override { register_everything(); }

    engine::GameObject& object(const char* path) {
        engine::GameObject* o = sim.find(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) throw std::runtime_error(std::string("no object ") + path);
        return *o;
    }
    template <class T>
    T& component(const char* path) {
        T* c = object(path).get_component<T>();
        if (!c) throw std::runtime_error(std::string("no component on ") + path);
        return *c;
    }
    int hits(const char* path) { return component<Counter>(path).hits; }

    engine::testing::Sim sim{game::sim_options()};
};

}  // namespace kittest
