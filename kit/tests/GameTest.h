#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/testing/Sim.h"
#include "game/game_areas.h"
#include "platform/Settings.h"

namespace kittest {

// A hospital's scenes on a headless game with every type registered and the simulated services. boot() gives
// what the app's first scenes leave behind: the persistent facade, date gate and video popup (and the app's
// fade when asked), the sound keys on as a first launch sets them, the ad side started.
class GameTest : public ::testing::Test {
  protected:
    GameTest();

    // The first scene and an empty main menu; ends once the ads can be asked for.
    void boot(bool withAppFade);

    engine::GameObject& object(const std::string& path);
    template <class T>
    T& component(const std::string& path) {
        T* c = object(path).get_component<T>();
        if (!c) throw std::runtime_error("no such component on " + path);
        return *c;
    }
    bool active(const std::string& path) { return sim.find(path) != nullptr; }
    // How often a clip has been started, by the sound trace.
    int plays(const std::string& clip);

    // Presses the pointer on the object, moves it over `duration` to the world point, and leaves it pressed.
    void press_and_move(const std::string& path, const engine::Vector2& world, float duration = 0.4f);
    // Moves the pressed pointer to a world point over `duration`.
    void move_to(const engine::Vector2& world, float duration = 0.2f);
    void release();

    engine::testing::Sim sim{game::sim_options()};
    platform::Settings settings;
};

}  // namespace kittest
