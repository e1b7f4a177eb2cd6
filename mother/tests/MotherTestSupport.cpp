/*
 * Finds objects by path and plays a finger on the simulated screen for the module's tests. A
 * gesture is a press, one or more moves and a release, each followed by at least one frame so that
 * the game reacts before the next step. The pointer stays down between calls, so a test can sweep
 * over several objects before it calls release().
 */
#include "mother/tests/MotherTestSupport.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/SimInput.h"

namespace mothertest {

// Splits at the first slash: "Canvas/CellPanel" gives root "Canvas" and rest "CellPanel", while a
// path without a slash names a root itself. Scene roots come before persistent ones and win on
// equal names, but a root that lacks the rest is passed over for the next. Failure throws, so
// callers need no null check.
engine::GameObject& MotherTest::any(const std::string& path) {
    std::string root = path.substr(0, path.find('/'));
    std::string rest = root.size() < path.size() ? path.substr(root.size() + 1) : "";
    auto roots = sim.engine().scene_roots();
    auto persistent = sim.engine().persistent_roots();
    roots.insert(roots.end(), persistent.begin(), persistent.end());
    for (auto* r : roots) {
        if (r->name() != root) continue;
        if (rest.empty()) return *r;
        if (auto* t = r->transform().find(rest)) return t->game_object();
    }
    throw std::runtime_error("no object " + path);
}

int MotherTest::writes(const std::string& k) {
    return static_cast<int>(sim.trace().find("key", k).size());
}

void MotherTest::press_and_move(const std::string& from, const std::string& to, float duration) {
    auto at = engine::testing::screen_point_of(object(from));
    // A failed assertion leaves only this helper, not the calling test, which goes on without a
    // press.
    ASSERT_TRUE(at) << from;
    engine::InputSystem::ensure(sim.engine()).script_pointer_down(*at);
    // The press gets a frame of its own, so it lands on the starting object before the pointer
    // moves.
    sim.frames(1);
    move_pointer_to(to, duration);
}

void MotherTest::move_pointer_to(const std::string& to, float duration) {
    // The target point is taken once, so an object that moves meanwhile is not followed.
    auto target = engine::testing::screen_point_of(object(to));
    ASSERT_TRUE(target) << to;
    auto& input = engine::InputSystem::ensure(sim.engine());
    engine::Vector3 at = engine::Input::mouse_position();
    // One move per frame, rounded down and at least two: 0.1 s at 0.03 s a frame gives 3 moves,
    // with t at 1/3, 2/3 and 1, the last one on the target.
    int moves = std::max(2, static_cast<int>(duration / sim.engine().frame_time()));
    for (int i = 1; i <= moves; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(moves);
        input.script_pointer_move({at.x + (target->x - at.x) * t, at.y + (target->y - at.y) * t});
        sim.frames(1);
    }
}

void MotherTest::release() {
    engine::InputSystem::ensure(sim.engine()).script_pointer_up();
    sim.frames(1);
}

// The comma is added only when there are further roots, which keeps the JSON valid without them.
// `objects` must bring its own brackets, `roots` must not.
std::string canvas_scene(const std::string& objects, const std::string& roots) {
    return R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographic_size": 5}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "Canvas", "rect_transform": {"size": [1280, 720]},
   "components": [{"type": "Canvas", "render_mode": 1, "plane_distance": 10, "ui_scale_mode": 1,
                   "reference_resolution": [1280, 720]}],
   "children": )" +
           objects + "}" + (roots.empty() ? "" : ", " + roots) + "]}";
}

}  // namespace mothertest
