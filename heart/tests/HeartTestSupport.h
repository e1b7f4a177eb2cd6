#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/testing/Sim.h"
#include "kit/tests/GameTest.h"

namespace hearttest {

// The heart scenes as the game reaches them: the simulated services, the first scene's persistent objects
// (facade, date gate, video popup, fade) and the facade's ad side started, as the main menu leaves them.
class HeartTest : public kittest::GameTest {
  protected:
    // The first scene and a main menu of nothing; ends once the ads are ready to be asked for.
    void boot() { GameTest::boot(true); }
    // boot(), then the scene by name, with `level` and `character` chosen as the selections would.
    void bootInto(const std::string& scene, int level = 1, int character = 1);

    // The world point where a tool hangs over `target` when the finger is 150 px right of and below it.
    engine::Vector2 aim_at(const std::string& target);
};

}  // namespace hearttest
