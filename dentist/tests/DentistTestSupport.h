#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/testing/Sim.h"
#include "kit/tests/GameTest.h"

namespace dentisttest {

// A dentist scene loaded on its own, with the sound keys on as a first launch leaves them and the given
// store keys set; the scene's fade has cleared when `open` returns.
class DentistScene : public kittest::GameTest {
  protected:
    void open(const std::string& scene, std::initializer_list<const char*> keys = {});

    // The dentist level events logged with this parameter ("Started", "Completed"), as their values.
    std::vector<std::string> levelEvents(const std::string& parameter);
    void tap(const std::string& path);
    void drag(const std::string& from, const std::string& to, float hold = 0.3f);
};

}  // namespace dentisttest
