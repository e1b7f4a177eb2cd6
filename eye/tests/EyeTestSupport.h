#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/testing/Sim.h"
#include "kit/tests/GameTest.h"

namespace eyetest {

using Json = nlohmann::json;

// The eye scenes as the game reaches them: the simulated services and the first scene's persistent objects
// (facade, date gate, video popup), with the facade's ads started as the main menu leaves them.
class EyeTest : public kittest::GameTest {
  protected:
    // The first scene and an empty main menu; ends once the ads can be asked for.
    void boot() { GameTest::boot(false); }
    // boot(), then the scene by name with `level` as the eye level.
    void bootInto(const std::string& scene, int level = 1);
    // boot(), then a fixture scene of these objects.
    void bootIntoFixture(const Json& objects);

    bool loaded(const std::string& scene);
    // Runs until the scene has changed to `scene`; false after `timeout` seconds.
    bool reach(const std::string& scene, double timeout);
};

// The eye level frame (settings, level-complete popup, loading panel, exit popup) with `manager` on it, as
// the level scenes hold it; `fields` are the manager's own.
Json levelFrame(const std::string& manager, const Json& fields = Json::object());
// A fixture scene of these objects: a camera, an event system, the eye bank and fade, then `objects`.
Json eyeScene(const Json& objects);

}  // namespace eyetest
