/*
 * Drives a drag tool with scripted pointer input in a simulated scene and checks its position,
 * pictures, counters and hand-over. The parameterized fixture runs the same four tests on a UI
 * tool and on a world tool. Two smaller fixtures reuse the scene for a return without a glide and
 * for the binding of drag events. In each of them the Sponge type is registered before the scene
 * loads, because the scene data names it. Input takes effect as frames run, so the helpers advance
 * the simulation after each scripted step.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/testing/SimInput.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/EventTrigger.h"
#include "kit/DragTool.h"
#include "kit/tests/KitTestSupport.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// A tool of no hospital: it counts its hooks, and on its target it stays there, locked, and hands over.
class Sponge : public kit::DragTool {
  public:
    // Each counter rises by one per hook call, so a test can tell a single call from a repeated
    // one.
    int pickUpSounds = 0, hintsShown = 0, dropSounds = 0, hintsHidden = 0, contacts = 0;

    static void register_type() {
        // The scene data sets fields that Sponge does not declare itself, such as trayPicture and
        // returnTime; the base link names the type they come from.
        engine::Registry::instance().add<Sponge>("KitTest.Sponge").base<kit::DragTool>();
    }

  protected:
    // A family's own Awake need not call the base's: the tool binds its drags before it.
    void Awake() override {}
    void play_pick_up_sound() override { ++pickUpSounds; }
    void show_hint() override { ++hintsShown; }
    void play_drop_sound() override { ++dropSounds; }
    void hide_hint() override { ++hintsHidden; }
    void on_target(engine::Collider2D& target) override {
        ++contacts;
        // The lock comes before the move and the hand-over, while the finger is still down. The
        // release that follows must then count as no drop, which the target test checks.
        lock();
        move_under(target.game_object());
        HandOver();
    }
};

// A UI tool in a tray slot, whose trigger the scene leaves to it, with a target on the canvas; a world tool
// at depth 2 driven by its collider's mouse events, with a target in the world. Both hand over to "Next".
constexpr const char* kScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographic_size": 5}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "Canvas", "rect_transform": {"size": [1280, 720]},
   "components": [{"type": "Canvas", "render_mode": 1, "plane_distance": 10, "ui_scale_mode": 1,
                   "reference_resolution": [1280, 720]}],
   "children": [
    {"name": "Tray", "rect_transform": {"anchored_position": [-400, -250], "size": [200, 200]},
     "children": [
      {"name": "Sponge", "rect_transform": {"size": [100, 100]},
       "components": [
        {"type": "Image", "sprite": "Sponge"},
        {"type": "EventTrigger"},
        {"type": "BoxCollider2D", "size": [100, 100], "is_trigger": true},
        {"type": "Rigidbody2D", "body_type": "Kinematic"},
        {"type": "TweenScale", "from": [1, 1, 1], "to": [1.1, 1.1, 1], "duration": 0.5, "style": "pingPong"},
        {"type": "KitTest.Sponge", "trayPicture": {"ref": "Canvas/Tray/Sponge"},
         "handPicture": {"ref": "Canvas/Tray/Sponge/InHand"}, "pulse": {"ref": "Canvas/Tray/Sponge"},
         "returnTime": 0.3, "returnEase": "linear", "pictureBackDelay": 0.3, "followOffset": [30, 40],
         "targetName": "Bucket", "nextTool": {"ref": "Next"}, "handOverMessage": "Hit"}],
       "children": [{"name": "InHand", "active": false, "rect_transform": {"size": [100, 100]},
                     "components": [{"type": "Image", "sprite": "SpongeWet", "raycast_target": false}]}]}]},
    {"name": "Bucket", "rect_transform": {"anchored_position": [300, 0], "size": [160, 160]},
     "components": [{"type": "BoxCollider2D", "size": [160, 160], "is_trigger": true}]}]},
  {"name": "Pebble", "transform": {"position": [-4, 2, 2]},
   "components": [
    {"type": "SpriteRenderer", "sprite": "Pebble"},
    {"type": "BoxCollider2D", "size": [1, 1], "is_trigger": true},
    {"type": "Rigidbody2D", "body_type": "Kinematic"},
    {"type": "TweenScale", "from": [1, 1, 1], "to": [1.1, 1.1, 1], "duration": 0.5, "style": "pingPong"},
    {"type": "KitTest.Sponge", "mouseEvents": true, "home": [-4, 2, 2], "trayPicture": null,
     "handPicture": {"ref": "Pebble/Wet"}, "pulse": {"ref": "Pebble"}, "returnTime": 0.3,
     "returnEase": "linear", "followOffset": [-20, 10], "targetTag": "Pond",
     "nextTool": {"ref": "Next"}, "handOverMessage": "Hit"}],
   "children": [{"name": "Wet", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "PebbleWet"}]}]},
  {"name": "Pond", "tag": "Pond", "transform": {"position": [3, -3, 0]},
   "components": [{"type": "BoxCollider2D", "size": [2, 2], "is_trigger": true}]},
  {"name": "Next", "components": [{"type": "KitTest.Counter"}]}
]})";

// One way of driving a tool: the label of the test run, and the scene paths of the tool and of its
// target.
struct Style {
    const char* name;
    const char* tool;
    const char* target;
    bool world;  // driven by its collider's mouse events, follows in its own plane
};

class DragToolTest : public kittest::KitTest, public ::testing::WithParamInterface<Style> {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        Sponge::register_type();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use `sponge`
        // without a null check. The last log entry is printed as the likely reason.
        ASSERT_TRUE(sim.load_json(kScene)) << (sim.log().empty() ? "" : sim.log().back().text);
        sim.frames(2);
        sponge = &component<Sponge>(GetParam().tool);
        // Home is kept in local coordinates because the UI tool sits under the tray; the world
        // tool has no parent, so for it local and world are the same.
        home = sponge->transform().local_position();
    }

    // Found once: the tool's path changes when a target takes it.
    Sponge& tool() { return *sponge; }
    Vector3 position() { return tool().transform().position(); }
    // Reads the picture's own active flag, not whether its parents are active too.
    bool inHand() { return tool().handPicture->active_self(); }
    bool pulsing() { return tool().get_component<engine::TweenScale>()->enabled(); }
    // A path without a screen point is recorded as a failure, and the test goes on with (0, 0)
    // instead of reading an empty optional.
    Vector2 screenOf(const char* path) {
        auto p = engine::testing::screen_point_of(object(path));
        EXPECT_TRUE(p) << path;
        return p.value_or(Vector2{});
    }
    engine::InputSystem& input() { return engine::InputSystem::ensure(sim.engine()); }

    // Presses at the tool's own screen point and runs one frame so that the press is handled
    // before any move.
    void press() {
        input().script_pointer_down(screenOf(GetParam().tool));
        sim.frames(1);
    }
    // Moves the pressed finger to a screen point, one step a frame.
    void moveTo(Vector2 to, int steps = 20) {
        // The path starts at the current pointer and is divided evenly: from x 100 to x 300 in 20
        // steps, the finger moves 10 pixels a frame. The small steps make the tool pass through
        // the points between instead of jumping to the end.
        Vector3 at = engine::Input::mouse_position();
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            input().script_pointer_move({at.x + (to.x - at.x) * t, at.y + (to.y - at.y) * t});
            sim.frames(1);
        }
    }
    // The finger where the tool hangs over `path`.
    Vector2 aimAt(const char* path) {
        Vector2 offset = tool().followOffset;
        // The tool hangs at the finger plus the offset, so the offset is subtracted: for a target
        // at (900, 360) and an offset of (30, 40), the finger goes to (870, 320).
        return screenOf(path) - offset;
    }
    void release() {
        input().script_pointer_up();
        sim.frames(1);
    }

    // Away from every target and tray.
    const Vector2 kAway{640, 150};
    Sponge* sponge = nullptr;
    Vector3 home;
};

TEST_P(DragToolTest, PickedUpItHangsFromTheFingerInHandWithoutItsPulse) {
    press();
    moveTo(kAway);
    EXPECT_TRUE(tool().held());
    Vector2 offset = tool().followOffset;
    engine::Camera* camera = engine::Camera::main();
    // The world tool keeps its own distance from the camera: with the camera at z -10 and the tool
    // at z 2, that is 12. A depth of 10 puts the UI tool at z 0.
    float depth = GetParam().world ? camera->world_to_screen_point(position()).z : 10;
    Vector3 expected = camera->screen_to_world_point({kAway.x + offset.x, kAway.y + offset.y, depth});
    EXPECT_NEAR(position().x, expected.x, 1e-3);
    EXPECT_NEAR(position().y, expected.y, 1e-3);
    EXPECT_NEAR(position().z, GetParam().world ? 2 : 0, 1e-4)
        << "UI tools at depth 10, world tools in their plane";
    EXPECT_TRUE(inHand());
    // The world tool has no tray picture in the scene data, so this check applies to the UI tool.
    if (auto* tray = tool().trayPicture.get()) {
        EXPECT_FALSE(tray->enabled());
    }
    EXPECT_FALSE(pulsing());
    EXPECT_EQ(tool().pickUpSounds, 1);
    EXPECT_EQ(tool().hintsShown, 1);
    EXPECT_EQ(tool().dropSounds, 0);
}

TEST_P(DragToolTest, LetGoAwayItGlidesHomeAndTakesItsTrayPictureBack) {
    press();
    moveTo(kAway);
    release();
    EXPECT_FALSE(tool().held());
    EXPECT_EQ(tool().dropSounds, 1);
    EXPECT_EQ(tool().hintsHidden, 1);
    EXPECT_TRUE(pulsing());
    // Taken one frame after the release, near the start of the 0.3 s glide and not at its middle.
    Vector3 halfway = tool().transform().local_position();
    EXPECT_GT((halfway - home).magnitude(), 1.0f) << "it glides, it does not jump";
    // Outlasts both the return time and the picture delay of the UI tool, which are 0.3 s each.
    sim.run(0.35);
    Vector3 back = tool().transform().local_position();
    EXPECT_NEAR(back.x, home.x, 1e-3);
    EXPECT_NEAR(back.y, home.y, 1e-3);
    EXPECT_NEAR(back.z, home.z, 1e-3);
    EXPECT_FALSE(inHand());
    if (auto* tray = tool().trayPicture.get()) {
        EXPECT_TRUE(tray->enabled());
    }
    // A release away from the target must neither touch it nor call the next tool.
    EXPECT_EQ(tool().contacts, 0);
    EXPECT_EQ(component<kittest::Counter>("Next").hits, 0);
}

TEST_P(DragToolTest, DroppedOnItsTargetTheContactCountsOnceAndTheNextToolIsCalled) {
    press();
    moveTo(aimAt(GetParam().target));
    // The finger rests over the target first, so the contact happens before the wobble and the
    // release. The wobble then moves the finger while the tool is already locked, which must not
    // count a second contact.
    sim.run(0.3);
    moveTo(aimAt(GetParam().target) + Vector2{12, 8}, 4);  // the finger wobbles over the target
    release();
    sim.run(0.5);
    EXPECT_EQ(tool().contacts, 1);
    EXPECT_EQ(component<kittest::Counter>("Next").hits, 1);
    // Compares addresses, so the parent has to be the target object itself and not one with the
    // same name.
    EXPECT_EQ(&tool().transform().parent()->game_object(), &object(GetParam().target));
    EXPECT_EQ(tool().tag(), "NotMove");
    EXPECT_EQ(tool().dropSounds, 0) << "a locked tool's release is not a let-go";
    Vector3 there = object(GetParam().target).transform().position();
    // The distance leaves out z, because the world tool lies at z 2 and its target at z 0.
    EXPECT_LT((Vector2(position()) - Vector2(there)).magnitude(), 1.5f) << "it stays on the target";
}

TEST_P(DragToolTest, ALockedToolNeitherMovesNorSwapsItsPicture) {
    // Sets the tag directly, so the tool is locked before the first press without having reached a
    // target.
    tool().game_object().set_tag("NotMove");
    Vector3 before = position();
    press();
    moveTo(aimAt(GetParam().target));
    EXPECT_FALSE(tool().held());
    // The comparison is exact, without a tolerance, because a locked tool must not move at all.
    EXPECT_EQ(position(), before);
    EXPECT_FALSE(inHand());
    release();
    sim.run(0.5);
    EXPECT_EQ(position(), before);
    // The counters start at 0 and can just rise, so a sum of 0 proves that each of them is 0.
    EXPECT_EQ(tool().pickUpSounds + tool().hintsShown + tool().dropSounds + tool().contacts, 0);
}

// Two styles and four tests give eight runs. The generated names end in the style's label, which
// has to consist of characters that GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(
    Styles, DragToolTest,
    ::testing::Values(Style{"UiDragEvents", "Canvas/Tray/Sponge", "Canvas/Bucket", false},
                      Style{"WorldMouseEvents", "Pebble", "Pond", true}),
    [](const ::testing::TestParamInfo<Style>& info) { return std::string(info.param.name); });

// Some hospitals send a tool home without a glide.
class InstantReturn : public kittest::KitTest {};

TEST_F(InstantReturn, AToolWithoutAReturnTimeIsHomeAtOnce) {
    Sponge::register_type();
    ASSERT_TRUE(sim.load_json(kScene));
    sim.frames(2);
    Sponge& sponge = component<Sponge>("Canvas/Tray/Sponge");
    // Overrides the 0.3 s values of the scene data after loading and before the drag.
    sponge.returnTime = 0;
    sponge.pictureBackDelay = 0;
    ASSERT_TRUE(engine::testing::drag_to_point(sim, "Canvas/Tray/Sponge", {0, -3}));
    // Read straight after the drag, with no extra running time, so a glide would show up here.
    // Home is (0, 0) because the scene gives the tool no offset within its tray.
    Vector3 p = sponge.transform().local_position();
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, 0, 1e-4);
    EXPECT_TRUE(sponge.trayPicture->enabled());
    EXPECT_FALSE(sponge.handPicture->active_self());
}

// Who answers the UI tool's image: the tool, unless the scene binds something on its trigger.
class OwnDragEvents : public kittest::KitTest {
  protected:
    // Loads the shared scene with the tool's trigger component replaced by the given text. The
    // search string must match the scene text exactly, spaces included; otherwise find returns
    // npos and replace throws. Passing the same text leaves the scene as it is.
    void load(const std::string& trigger) {
        Sponge::register_type();
        std::string scene = kScene;
        const std::string own = R"({"type": "EventTrigger"})";
        scene.replace(scene.find(own), own.size(), trigger);
        ASSERT_TRUE(sim.load_json(scene)) << (sim.log().empty() ? "" : sim.log().back().text);
        sim.frames(2);
    }
    bool dragAway(const char* path) { return engine::testing::drag_to_point(sim, path, {0, -3}); }
    // Returns the live list of the component, so a test sees the entries as they are at that
    // moment.
    std::vector<engine::EventTrigger::Entry>& entries(const char* path) {
        return component<engine::EventTrigger>(path).triggers;
    }
};

TEST_F(OwnDragEvents, ATriggerTheSceneBindsStaysTheScenes) {
    // A tap tool: its trigger hears a press, and a drag over it is nobody's.
    load(R"({"type": "EventTrigger", "triggers": [
          {"event_id": "PointerDown", "callback": [{"target": {"ref": "Next"}, "method": "Hit"}]}]})");
    Sponge& sponge = component<Sponge>("Canvas/Tray/Sponge");
    Vector3 before = sponge.transform().position();
    ASSERT_TRUE(dragAway("Canvas/Tray/Sponge"));
    // The press at the start of the drag reaches the scene's own binding once, while the tool's
    // counters and position stay as they were.
    EXPECT_EQ(component<kittest::Counter>("Next").hits, 1);
    EXPECT_EQ(sponge.pickUpSounds + sponge.dropSounds, 0);
    EXPECT_EQ(sponge.transform().position(), before);
    // One entry is the scene's own, so the tool has added none beside it.
    EXPECT_EQ(entries("Canvas/Tray/Sponge").size(), 1u);
}

TEST_F(OwnDragEvents, ACopyAnswersItsOwnDragsOnce) {
    load(R"({"type": "EventTrigger"})");
    Sponge& original = component<Sponge>("Canvas/Tray/Sponge");
    engine::GameObject* copy =
        sim.engine().instantiate(original.game_object(), original.transform().parent());
    ASSERT_TRUE(copy);
    // The copy needs a name of its own, since the lookups below find it by path next to the
    // original.
    copy->set_name("Copy");
    sim.frames(1);
    ASSERT_EQ(entries("Canvas/Tray/Copy").size(), 3u) << "the original's three, not three more";
    // The copied entries must point at the copy; if they still pointed at the original, dragging
    // the copy would drive the wrong tool. The counter of the original at the end checks the same
    // from the outside.
    for (auto& e : entries("Canvas/Tray/Copy"))
        EXPECT_EQ(e.callback.bindings.at(0).target.get(), copy);
    ASSERT_TRUE(dragAway("Canvas/Tray/Copy"));
    EXPECT_EQ(copy->get_component<Sponge>()->pickUpSounds, 1);
    EXPECT_EQ(copy->get_component<Sponge>()->dropSounds, 1);
    EXPECT_EQ(original.pickUpSounds, 0);
}

}  // namespace
