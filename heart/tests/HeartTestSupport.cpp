#include "heart/tests/HeartTestSupport.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/testing/SimInput.h"
#include "heart/Constans.h"

namespace hearttest {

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

void HeartTest::press_and_move(const std::string& path, const engine::Vector2& world, float duration) {
    auto from = engine::testing::screen_point_of(object(path));
    ASSERT_TRUE(from) << path;
    engine::InputSystem::ensure(sim.engine()).script_pointer_down(*from);
    sim.frames(1);
    move_to(world, duration);
}

void HeartTest::move_to(const engine::Vector2& world, float duration) {
    auto& input = engine::InputSystem::ensure(sim.engine());
    engine::Vector3 at = engine::Input::mouse_position();
    engine::Vector3 to = engine::Camera::main()->world_to_screen_point({world.x, world.y, 0});
    int moves = std::max(1, static_cast<int>(duration / sim.engine().frame_time()));
    for (int i = 1; i <= moves; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(moves);
        input.script_pointer_move({at.x + (to.x - at.x) * t, at.y + (to.y - at.y) * t});
        sim.frames(1);
    }
}

void HeartTest::release() {
    engine::InputSystem::ensure(sim.engine()).script_pointer_up();
    sim.frames(2);
}

engine::Vector2 HeartTest::aim_at(const std::string& target) {
    engine::Vector3 p = object(target).transform().position();
    return {p.x + 150 / kPixelsPerUnit, p.y - 150 / kPixelsPerUnit};
}

}  // namespace hearttest
