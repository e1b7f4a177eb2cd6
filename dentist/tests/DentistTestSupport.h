#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/testing/Sim.h"
#include "game_areas.h"

namespace dentisttest {

// A dentist scene loaded on its own, with the sound keys on as a first launch leaves them and the given
// store keys set; the scene's fade has cleared when `open` returns.
class DentistScene : public ::testing::Test {
  protected:
    DentistScene();

    void open(const std::string& scene, std::initializer_list<const char*> keys = {});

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
    // The dentist level events logged with this parameter ("Started", "Completed"), as their values.
    std::vector<std::string> levelEvents(const std::string& parameter);
    void tap(const std::string& path);
    void drag(const std::string& from, const std::string& to, float hold = 0.3f);

    engine::testing::Sim sim{game::sim_options()};
};

}  // namespace dentisttest
