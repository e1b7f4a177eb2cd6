#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/Reflection.h"
#include "engine/testing/Sim.h"
#include "game/game_areas.h"
#include "game/game_registry.h"
#include "platform/Services.h"

namespace frametest {

inline void register_everything() {
    // The engine registers its own types when it starts; the game's come on top.
    game::register_all();
}

// The real game on the simulated services: the first scene, then the main menu, as every road to the hub
// goes.
class FrameTest : public ::testing::Test {
  protected:
    FrameTest() { register_everything(); }

    void install() { platform::install(sim.engine(), settings); }

    // First scene to the main menu, with the start-up app-open ad over (4 s after the menu in all).
    void bootToMenu() {
        install();
        ASSERT_TRUE(sim.load("Splash"));
        ASSERT_TRUE(sim.until([&] { return sim.scene() == "MainMenu"; }, 6));
        sim.run(4);
    }
    // Then the hub, loaded as the main menu's Play loads it.
    void enterHub() {
        sim.engine().load_scene("ModeSelection");
        sim.frames(2);
        ASSERT_EQ(sim.scene(), "ModeSelection");
    }

    engine::GameObject& object(const std::string& path) {
        engine::GameObject* o = sim.find(path);
        if (!o) throw std::runtime_error("no active object " + path);
        return *o;
    }
    template <class T>
    T& component(const std::string& path) {
        T* c = object(path).get_component<T>();
        if (!c) throw std::runtime_error("no component on " + path);
        return *c;
    }
    bool active(const std::string& path) { return sim.find(path) != nullptr; }
    int prefs(const std::string& key) { return sim.prefs().get_int(key); }
    int traced(const std::string& kind, const std::string& name) {
        return static_cast<int>(sim.trace().find(kind, name).size());
    }

    platform::Settings settings;
    engine::testing::Sim sim{game::sim_options()};
};

}  // namespace frametest
