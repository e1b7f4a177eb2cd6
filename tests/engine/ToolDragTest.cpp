/*
 * Plays a drag-and-hold interaction from simulated finger input through to sound and tween, using
 * a small scene held as JSON. The test drags the tool onto a trigger area, and contact there fills
 * a bar. A full bar sets done, plays the sound and sends the tool home, while an early release
 * sends it home and empties the bar as it leaves the target. The tool's type must be registered
 * before the scene that names it is loaded.
 */
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/Sim.h"
#include "engine/testing/SimInput.h"
#include "engine/tween/iTween.h"
#include "engine/ui/Image.h"

namespace {

// A tool as the hospitals build them: follows the finger, fills a bar while held on its target, then plays
// its sound and goes home by a tween.
class FillTool : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> bar;
    engine::Ref<engine::AudioSource> sound;
    float fill_seconds = 1.0f;
    bool done = false;
    engine::Vector3 home;

    // Runs within the two frames of SetUp, before a drag can move the tool, so home is its place
    // in the scene, (-4, 0, 0).
    void Start() override { home = transform().position(); }
    void OnMouseDrag() override {
        if (done) return;
        auto* cam = engine::Camera::main();
        auto p = engine::Input::mouse_position();
        // The camera stands at z = -10, so a depth of 10 lands on the plane z = 0 where the tool
        // lives.
        auto w = cam->screen_to_world_point({p.x, p.y, 10});
        transform().set_position({w.x, w.y, 0});
    }
    void OnMouseUp() override {
        if (!done) go_home();
    }
    void OnTriggerStay2D(engine::Collider2D& other) override {
        if (done || other.name() != "Target") return;
        bar->set_fill_amount(bar->fill_amount() + engine::Time::delta_time() / fill_seconds);
        if (bar->fill_amount() >= 1.0f) {
            // Once set, the finger no longer moves the tool, its release starts no second trip,
            // and leaving the target keeps the bar full.
            done = true;
            sound->play();
            go_home();
        }
    }
    void OnTriggerExit2D(engine::Collider2D& other) override {
        if (!done && other.name() == "Target") bar->set_fill_amount(0);
    }
    void go_home() {
        engine::iTween::move_to(game_object(), {{"position", home}, {"time", 0.3f}, {"easetype", "linear"}});
    }

    static void register_type() {
        engine::Registry::instance()
            .add<FillTool>("Test.FillTool")
            .field("bar", &FillTool::bar)
            .field("sound", &FillTool::sound)
            .field("fill_seconds", &FillTool::fill_seconds);
    }
};

constexpr const char* kScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographic_size": 5}]},
  {"name": "Target", "transform": {"position": [3, 0, 0]},
   "components": [{"type": "BoxCollider2D", "size": [2, 2], "is_trigger": true}]},
  {"name": "Tool", "transform": {"position": [-4, 0, 0]},
   "components": [{"type": "BoxCollider2D", "size": [1, 1], "is_trigger": true},
                  {"type": "Rigidbody2D", "body_type": "Kinematic"},
                  {"type": "AudioSource", "clip": "StethSound"},
                  {"type": "Test.FillTool", "bar": {"ref": "Canvas/Bar"}, "sound": {"ref": "Tool"}, "fill_seconds": 1.0}]},
  {"name": "Canvas", "rect": true, "components": [{"type": "Canvas"}],
   "children": [{"name": "Bar", "rect_transform": {"size": [400, 40]},
                 "components": [{"type": "Image", "sprite": "FillBar", "image_type": 3, "fill_method": 0, "fill_amount": 0}]}]}
]})";

class ToolDrag : public ::testing::Test {
  protected:
    void SetUp() override {
        FillTool::register_type();
        // Calling back() on an empty log would be undefined, hence the check in the message.
        ASSERT_TRUE(sim.load_json(kScene)) << (sim.log().empty() ? "" : sim.log().back().text);
        sim.frames(2);
    }
    FillTool& tool() { return *sim.find("Tool")->get_component<FillTool>(); }
    engine::Image& bar() { return *sim.find("Canvas/Bar")->get_component<engine::Image>(); }
    engine::testing::Sim sim;
};

TEST_F(ToolDrag, HoldingOnTheTargetFillsTheBarPlaysTheSoundAndTheToolGoesHome) {
    std::string error;
    // 1.3 s is longer than the 1 s of contact the bar needs.
    ASSERT_TRUE(engine::testing::drag(sim, "Tool", "Target", 1.3f, 0.4f, &error)) << error;
    EXPECT_TRUE(tool().done);
    EXPECT_FLOAT_EQ(bar().fill_amount(), 1.0f);  // clamped
    auto sounds = sim.trace().find("sound", "StethSound");
    ASSERT_FALSE(sounds.empty());
    sim.run(0.5);
    auto p = sim.find("Tool")->transform().position();
    EXPECT_NEAR(p.x, -4, 1e-3);
    EXPECT_NEAR(p.y, 0, 1e-3);
}

TEST_F(ToolDrag, LeavingTooEarlyEmptiesTheBarAndSendsTheToolBack) {
    // Even 0.3 + 0.4 s together fall short of the 1 s the bar needs.
    ASSERT_TRUE(engine::testing::drag(sim, "Tool", "Target", 0.3f, 0.4f));
    EXPECT_FALSE(tool().done);
    // The bar empties on the trigger exit, which comes while the 0.3 s tween carries the tool off
    // the target, so the checks wait for the trip to end.
    sim.run(0.5);
    EXPECT_FLOAT_EQ(bar().fill_amount(), 0.0f);
    EXPECT_NEAR(sim.find("Tool")->transform().position().x, -4, 1e-3);
    EXPECT_TRUE(sim.trace().find("sound", "StethSound").empty());
}

}  // namespace
