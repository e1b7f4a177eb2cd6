/*
 * Scripts pointer, key, axis and acceleration input into a simulated engine, steps it frame by
 * frame and compares what the static Input queries read. Scripted input only waits in the
 * InputSystem until a frame runs, so each check follows a call that steps the Sim. The pointer
 * queue plays one step per frame, which is why a tap or a drag spreads over several frames. The
 * camera tests build on the same fixture, because conversions between screen, viewport and world
 * depend on the shared screen size, 1280 x 720 after a reset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputTypes.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/Sim.h"

using engine::Camera;
using engine::Input;
using engine::InputSystem;
using engine::Key;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
using engine::testing::Sim;

namespace {

class InputFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::register_input_types();
        // The screen size is static and outlives a test. One camera test shrinks it to 1 x 1, so
        // without this reset the conversions of a later test would work on the wrong size.
        engine::Screen::reset();
        input = &InputSystem::ensure(sim.engine());
    }
    Sim sim;
    // Borrowed from the engine inside sim, so it is valid only as long as sim lives and is not
    // deleted here.
    InputSystem* input = nullptr;
};

// What one query reads in each of the frames after the scripted input.
struct EdgeCase {
    const char* name;
    std::function<void(InputSystem&)> script;
    std::function<bool()> query;
    // frames[0] is the answer after the first frame that follows the script. The length of the
    // list also decides how many frames the case runs.
    std::vector<bool> frames;
};

TEST_F(InputFixture, PressedAndReleasedThisFrameReadTrueForExactlyOneFrame) {
    // Down and up are queued with no frame between them, yet neither is lost: the down plays in
    // frame 1 and the up in frame 2. That is why the held query is true in frame 1 only and the up
    // query in frame 2 only.
    auto tap = [](InputSystem& in) {
        in.script_pointer_down({5, 5});
        in.script_pointer_up();
    };
    const std::vector<EdgeCase> cases = {
        {"pointer down", tap, [] { return Input::get_mouse_button_down(0); }, {true, false, false}},
        {"pointer held", tap, [] { return Input::get_mouse_button(0); }, {true, false, false}},
        {"pointer up", tap, [] { return Input::get_mouse_button_up(0); }, {false, true, false}},
        {"Fire1 is the pointer", tap, [] { return Input::get_button_down("Fire1"); }, {true, false, false}},
        {"other mouse buttons never",
         tap,
         [] { return Input::get_mouse_button_down(1); },
         {false, false, false}},
        {"back key tap",
         [](InputSystem& in) { in.press_key(Key::Escape); },
         [] { return Input::get_key_down(Key::Escape); },
         {true, false, false}},
        {"back key released",
         [](InputSystem& in) { in.press_key(Key::Escape); },
         [] { return Input::get_key_up(Key::Escape); },
         {false, true, false}},
        {"two taps of one key",
         [](InputSystem& in) {
             // A second press of a key that is still to be released waits for its turn: down in
             // frame 1, released in frame 2, down again in frame 3. The expected row is therefore
             // true, false, true.
             in.press_key(Key::R);
             in.press_key(Key::R);
         },
         [] { return Input::get_key_down("r"); },
         {true, false, true}},
        {"held key goes down once",
         [](InputSystem& in) { in.set_key(Key::Space, true); },
         [] { return Input::get_button_down("Jump"); },
         {true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The queries take no engine argument, so making this Sim and its input system is what
        // points them at the case's own input. It also keeps keys held by one case out of the
        // next.
        Sim fresh;
        InputSystem& in = InputSystem::ensure(fresh.engine());
        c.script(in);
        for (size_t f = 0; f < c.frames.size(); ++f) {
            // The frame comes before the query because a script has no visible effect until a
            // frame has run.
            fresh.frames(1);
            EXPECT_EQ(c.query(), c.frames[f]) << "frame " << f + 1;
        }
    }
}

TEST_F(InputFixture, ScriptedDragReportsTouchPhasesOneStepPerFrame) {
    input->script_pointer_down({100, 50});
    input->script_pointer_move({130, 50});
    // A move to the place where the pointer already is still takes a frame of its own, and reads
    // as Stationary.
    input->script_pointer_move({130, 50});
    input->script_pointer_up();
    EXPECT_EQ(Input::touch_count(), 0);
    struct Expect {
        TouchPhase phase;
        Vector2 position, delta;
    };
    // The delta is measured from the frame before, not from where the touch began: 130 - 100 = 30
    // in the second frame, then 0 while the pointer rests.
    const std::vector<Expect> frames = {{TouchPhase::Began, {100, 50}, {0, 0}},
                                        {TouchPhase::Moved, {130, 50}, {30, 0}},
                                        {TouchPhase::Stationary, {130, 50}, {0, 0}},
                                        {TouchPhase::Ended, {130, 50}, {0, 0}}};
    for (const auto& e : frames) {
        sim.frames(1);
        // The touch still counts as one in its Ended frame and is gone in the frame after.
        // Stopping here on a mismatch matters, as get_touch with no touch present would hand back
        // a substitute that also says Ended.
        ASSERT_EQ(Input::touch_count(), 1);
        auto t = Input::get_touch(0);
        EXPECT_EQ(t.phase, e.phase);
        EXPECT_EQ(t.position, e.position);
        EXPECT_EQ(t.delta_position, e.delta);
    }
    sim.frames(1);
    EXPECT_EQ(Input::touch_count(), 0);
    EXPECT_EQ(Input::mouse_position(), Vector3(130, 50, 0));  // the last place stays
    EXPECT_FALSE(input->script_pending());

    input->script_pointer_down({1, 1});
    input->script_pointer_cancel();
    // Two frames are needed: the first plays the down, the second the cancel. The mouse button
    // reads a cancel as a release.
    sim.frames(2);
    EXPECT_EQ(Input::get_touch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::get_mouse_button_up(0));
}

TEST_F(InputFixture, BadTouchIndexKeyNameAndButtonNameLogErrorsAndReadNothing) {
    // No touch exists yet, so index 0 is out of range and the substitute touch carries the phase
    // Ended, which code waiting for a press ignores.
    EXPECT_EQ(Input::get_touch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::get_key_down("no such key"));
    EXPECT_FALSE(Input::get_button("Fire9"));
    // One error for each of the three bad queries above.
    EXPECT_EQ(sim.errors(), 3);
    EXPECT_TRUE(sim.logged("Fire9 is not setup"));
}

TEST_F(InputFixture, AxesAndAccelerometerTakeEffectInTheNextFrame) {
    input->set_axis("Horizontal", 0.75f);
    input->set_acceleration({0.5f, 0, -1});
    EXPECT_EQ(Input::get_axis("Horizontal"), 0.0f);
    sim.frames(1);
    EXPECT_EQ(Input::get_axis("Horizontal"), 0.75f);
    EXPECT_EQ(Input::acceleration().x, 0.5f);
    // The axis value of 0.75 set earlier is still in force, and the held right arrow adds 1 to it.
    // The sum of 1.75 is cut to 1.
    input->set_key(Key::RightArrow, true);
    input->set_key(Key::S, true);
    sim.frames(1);
    EXPECT_EQ(Input::get_axis("Horizontal"), 1.0f);  // clamped
    EXPECT_EQ(Input::get_axis("Vertical"), -1.0f);
    Input::set_virtual_axis("Vertical", 0.25f);  // an on-screen stick: readable at once
    // The virtual value is added to what the keys give: S holds the axis at -1, and -1 + 0.25 =
    // -0.75. No frame has to pass.
    EXPECT_EQ(Input::get_axis("Vertical"), -0.75f);
    EXPECT_EQ(Input::get_axis("Unknown"), 0.0f);
    Input::set_multi_touch_enabled(false);
    EXPECT_FALSE(Input::multi_touch_enabled());
}

TEST_F(InputFixture, WithoutAnInputSystemNothingIsPressed) {
    // This engine gets no InputSystem::ensure call, so the queries have to fall back to false and
    // zero.
    Sim bare;
    EXPECT_FALSE(Input::get_mouse_button(0));
    EXPECT_EQ(Input::touch_count(), 0);
    EXPECT_EQ(Input::get_axis("Horizontal"), 0.0f);
}

// ---- camera

class CameraFixture : public InputFixture {
  protected:
    // The new object belongs to the engine of sim, and so does the camera returned by reference.
    // The default tag keeps a camera from counting as a tagged main camera.
    Camera& make_camera(const char* name, const char* tag = "Untagged") {
        engine::GameObject& o = sim.engine().create_object(name);
        o.set_tag(tag);
        return o.add_component<Camera>();
    }
};

bool finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST_F(CameraFixture, ScreenWorldAndViewportRoundTrip) {
    struct Case {
        const char* name;
        bool ortho;
        Vector3 position;
        float roll;
        Vector3 screen;
    };
    // The third screen number is the depth in front of the camera. The points lie off centre in
    // all cases but the first, and the roll of 30 degrees mixes x and y, so a swapped sign or axis
    // can't cancel out.
    const std::vector<Case> cases = {
        {"ortho centred", true, {0, 0, -10}, 0, {640, 360, 10}},
        {"ortho moved", true, {3, -2, -10}, 0, {10, 700, 10}},
        {"ortho rolled", true, {1, 1, -5}, 30, {1200, 20, 3}},
        {"perspective", false, {0, 1, -10}, 0, {100, 600, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Camera& cam = make_camera(c.name);
        cam.orthographic = c.ortho;
        cam.transform().set_position(c.position);
        cam.transform().set_euler_angles({0, 0, c.roll});
        Vector3 world = cam.screen_to_world_point(c.screen);
        Vector3 back = cam.world_to_screen_point(world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(back.z, c.screen.z, 1e-4f);
        Vector3 vp = cam.world_to_viewport_point(world);
        // The viewport runs from 0 to 1 across the screen, so x 640 of 1280 becomes 0.5.
        EXPECT_NEAR(vp.x, c.screen.x / 1280, 1e-4f);
        Vector3 again = cam.viewport_to_world_point(vp);
        EXPECT_NEAR(again.x, world.x, 1e-3f);
        EXPECT_NEAR(again.y, world.y, 1e-3f);
    }
}

TEST_F(CameraFixture, OrthographicMapsTheScreenToTheViewAtADepth) {
    Camera& cam = make_camera("Main Camera", "MainCamera");
    cam.transform().set_position({0, 0, -10});
    // The top right corner at depth 10, seen from z -10, lands at world z 0. The view reaches 5
    // units up from its centre, and the width follows from the screen's shape: 5 * 1280 / 720 is
    // about 8.89.
    Vector3 corner = cam.screen_to_world_point({1280, 720, 10});
    EXPECT_NEAR(corner.x, 5.0f * 1280 / 720, 1e-4f);
    EXPECT_NEAR(corner.y, 5.0f, 1e-5f);
    EXPECT_NEAR(corner.z, 0.0f, 1e-6f);
    EXPECT_EQ(cam.viewport_to_world_point({0.5f, 0.5f, 10}), Vector3(0, 0, 0));
}

TEST_F(CameraFixture, ZeroScaleZeroSizeAndDegenerateScreenNeverGiveNaN) {
    engine::GameObject& holder = sim.engine().create_object("Flat");
    // A parent squashed to zero width has a matrix without an inverse, so the camera's view can't
    // be had by simply inverting the full world matrix.
    holder.transform().set_local_scale({0, 1, 0});
    Camera& cam = make_camera("Cam");
    cam.transform().set_parent(&holder.transform());
    cam.transform().set_local_position({2, 3, -10});
    Vector3 w = cam.screen_to_world_point({100, 100, 10});
    EXPECT_TRUE(finite(w));
    Vector3 s = cam.world_to_screen_point(w);
    EXPECT_NEAR(s.x, 100, 1e-2f);  // the camera's own scale plays no part

    // With a view of zero height there is no scale to divide by; the results need only be finite.
    cam.orthographic_size = 0;
    EXPECT_TRUE(finite(cam.world_to_screen_point({5, 5, 0})));
    EXPECT_TRUE(finite(cam.screen_to_world_point({5, 5, 0})));
    cam.orthographic = false;
    // A point at the eye has depth zero, which is what a perspective view divides by.
    EXPECT_TRUE(finite(cam.world_to_viewport_point(cam.transform().position())));  // at the eye
    engine::Screen::set_size(0, 0);                                                // becomes 1 x 1
    EXPECT_EQ(engine::Screen::width(), 1);
    EXPECT_TRUE(finite(cam.screen_to_world_point({5, 5, 1})));
}

TEST_F(CameraFixture, MainIsTheFirstEnabledCameraTaggedMainCameraElseTheFirstCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& a = make_camera("A");
    EXPECT_EQ(Camera::main(), &a);
    Camera& b = make_camera("B", "MainCamera");
    EXPECT_EQ(Camera::main(), &b);
    // A disabled camera is passed over even with the right tag, so the untagged one takes over
    // again. An inactive object rules its camera out in the same way below.
    b.set_enabled(false);
    EXPECT_EQ(Camera::main(), &a);
    a.game_object().set_active(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Enabled again first, so that it is the destruction, and not the disabled state, that leaves
    // no main camera. The frame is needed because destroying waits for the end of the frame.
    b.set_enabled(true);
    sim.engine().destroy(&b.game_object());
    sim.frames(1);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
