/*
 * Runs one steering test over two component types, on scenes that differ only in that type's name.
 * The scenes are built as named fixtures during static initialization, so the test only has to
 * loop over them. For each, it presses and drags the on-screen stick with scripted pointer input,
 * then compares the lens position across runs of frames: held, still held, and released.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/testing/SimInput.h"
#include "injection/tests/InjectionTestSupport.h"
#include "kit/tests/Fixtures.h"

// The microscope's lens under the on-screen stick, steered by the scene's controller or by its silent twin
// (which no shipped scene uses): both follow the same rules.
namespace {

// The lens and the knob are not raycast targets, so neither catches a press meant for the stick,
// whose EventTrigger passes the pointer events to its Joystick. The lens starts at anchored
// position 0, 0, so the sign of each coordinate shows which way it went.
std::string lens_scene(const std::string& type) {
    std::string s = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographic_size": 5}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "Canvas", "rect_transform": {"size": [1280, 720]},
   "components": [{"type": "Canvas", "render_mode": 1, "plane_distance": 10}],
   "children": [
    {"name": "Lens", "rect_transform": {"anchored_position": [0, 0], "size": [180, 180]},
     "components": [{"type": "Image", "raycast_target": false},
                    {"type": "TYPE", "Controller": {"ref": "Canvas/Joystick", "component": "Injection_Module.Joystick"},
                     "maskImage": {"ref": "Canvas/Lens"}}]},
    {"name": "Joystick", "rect_transform": {"anchored_position": [470, -230], "size": [220, 220]},
     "components": [{"type": "Image"}, {"type": "EventTrigger", "triggers": [
       {"event_id": "PointerDown", "callback": [{"target": {"ref": "Canvas/Joystick", "component": "Injection_Module.Joystick"}, "method": "OnPointerDown"}]},
       {"event_id": "Drag", "callback": [{"target": {"ref": "Canvas/Joystick", "component": "Injection_Module.Joystick"}, "method": "OnDrag"}]},
       {"event_id": "PointerUp", "callback": [{"target": {"ref": "Canvas/Joystick", "component": "Injection_Module.Joystick"}, "method": "OnPointerUp"}]}]},
      {"type": "Injection_Module.Joystick", "knob": {"ref": "Canvas/Joystick/Knob"}, "radius": 80}],
     "children": [{"name": "Knob", "rect_transform": {"size": [100, 100]}, "components": [{"type": "Image", "raycast_target": false}]}]}]}
]})";
    // The search is case-sensitive, so it skips the lower-case "type" keys and finds the one
    // placeholder, whose length is 4. If the placeholder were gone, find would return npos and
    // replace would throw.
    s.replace(s.find("TYPE"), 4, type);
    return s;
}

const std::vector<std::pair<std::string, std::string>> kSteerers = [] {
    std::vector<std::pair<std::string, std::string>> out;
    for (const char* type : {"Injection_Module.joyStickController", "Injection_Module.ControllerScript"})
        out.emplace_back(type, kittest::fixture(std::string("injection/lens/") + type, lens_scene(type)));
    return out;
}();

class InjectionLens : public injectiontest::InjectionScene {
  protected:
    engine::Vector3 lens() { return object("Canvas/Lens").transform().local_position(); }
};

// A stick held right and up moves the lens a step a frame each way; let go, it stays where it is.
TEST_F(InjectionLens, TheStickSteersTheLensWhileHeldAndTheLensStaysWhenLetGo) {
    for (auto& [type, scene] : kSteerers) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(sim.load_json(scene));
        sim.frames(1);
        auto& input = engine::InputSystem::ensure(sim.engine());
        auto at = engine::testing::screen_point_of(object("Canvas/Joystick"));
        ASSERT_TRUE(at);
        input.script_pointer_down(*at);
        // Six moves of 15 on each axis end 90 right of and 90 above the press, about 127 away in a
        // straight line.
        for (int i = 1; i <= 6; ++i)
            input.script_pointer_move(
                {at->x + 15.0f * static_cast<float>(i), at->y + 15.0f * static_cast<float>(i)});
        sim.frames(8);
        engine::Vector3 held = lens();
        EXPECT_GT(held.x, 0);
        EXPECT_GT(held.y, 0);
        sim.frames(10);
        EXPECT_GT(lens().x, held.x);  // still held: still moving
        input.script_pointer_up();
        // The resting position is read two frames after the release, so a last step made while the
        // release is being handled does not count as drift.
        sim.frames(2);
        engine::Vector3 left = lens();
        sim.frames(10);
        EXPECT_FLOAT_EQ(lens().x, left.x);
        EXPECT_FLOAT_EQ(lens().y, left.y);
    }
}

}  // namespace
