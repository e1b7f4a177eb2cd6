#include "heart/tests/HeartTestSupport.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/testing/SimInput.h"
#include "heart/Constans.h"

namespace hearttest {

using namespace heart;

namespace {

// Screen pixels per world unit: 720 pixels show the camera's 10 units.
constexpr float kPixelsPerUnit = 72;

}  // namespace

void HeartTest::bootInto(const std::string& scene, int level, int character) {
    boot();
    Constans::GP_NO = level;
    Constans::CHAR_NO = character;
    ASSERT_TRUE(sim.load(scene));
    // The fade of the first scene clears and lets touches through again.
    sim.run(2.1);
}

engine::Vector2 HeartTest::aim_at(const std::string& target) {
    engine::Vector3 p = object(target).transform().position();
    return {p.x + 150 / kPixelsPerUnit, p.y - 150 / kPixelsPerUnit};
}

}  // namespace hearttest
