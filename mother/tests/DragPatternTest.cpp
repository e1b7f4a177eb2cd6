/*
 * Drives a draggable tool and the spot that takes it through simulated presses, moves and
 * releases, and checks where the tool hangs, what is shown and when it can be picked again. The
 * scene is JSON text whose event triggers call the tool's drag methods by name, so the fixture
 * types have to be registered before it loads. Timing is part of each check: the clock is advanced
 * in small steps to just before or after a change. The last test swaps in a second scene and calls
 * the hint controllers directly, without a pointer.
 */
#include <string>

#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/HintController.h"
#include "mother/frame/ToolDrag.h"
#include "mother/frame/toolRegulatorBrainPanel.h"
#include "mother/tests/MotherTestSupport.h"

namespace {

using Mother_Module::ToolDrag;

// A panel-gated swab and the spot that takes it: the spot holds it 0.5 s, hands it back and counts.
class Swab : public ToolDrag {
  public:
    // With this gate a press starts a drag only while the panel's tweenScaleComplete is true.
    // Tests that leave the flag alone rely on the panel being open once the scene has run its
    // first frame.
    Swab() { gate = Gate::Panel; }
};

// Dab runs as the target's step: DropTarget finds it through stepName, while the tool is
// recognised by its tag.
class Spot : public Mother_Module::DropTarget {
  public:
    // Counts finished steps, not contacts: it rises after both waits, about 0.801 s after Dab
    // starts, so a test has to run longer than that before reading it.
    int steps = 0;
    Spot() {
        // Must equal the "tag" of the swab in the scene text, and stepName must equal the name
        // given to sequence() at registration. Both are plain strings, so a mismatch shows up at
        // run time and not when compiling.
        toolTag = "swab";
        stepName = "Dab";
    }
    // The tool goes back in the middle of the sequence, so it is already out of the spot's hands
    // while the step is still unfinished. A test can therefore see the swab gone and steps still
    // at 0.
    engine::Sequence Dab() {
        co_await engine::Wait{0.5f};
        hand_back();
        co_await engine::Wait{0.301f};
        ++steps;
    }
};

// The names given here are the ones the scene text uses as "type" and in its trigger targets; a
// rename has to be made in both places.
void register_fixture_types() {
    auto& r = engine::Registry::instance();
    r.add<Swab>("MotherTest.Swab").base<ToolDrag>();
    r.add<Spot>("MotherTest.Spot").base<Mother_Module::DropTarget>().sequence("Dab", &Spot::Dab);
}

// The swab sits in Slot at (-400, -250), with the spot at (300, 100) and Away at (0, 250), far
// enough apart that a drag to Away ends well clear of the spot's 220 by 220 box. The swab's own
// collider starts disabled, so lying in the slot it touches nothing.
const std::string kScene = mothertest::canvas_scene(R"([
    {"name": "Slot", "rect_transform": {"anchored_position": [-400, -250], "size": [160, 160]},
     "children": [
      {"name": "Swab", "tag": "swab", "rect_transform": {"size": [140, 140]},
       "components": [
        {"type": "Image", "sprite": "Cotton"},
        {"type": "EventTrigger", "triggers": [
          {"event_id": "BeginDrag", "callback": [{"target": {"ref": "Canvas/Slot/Swab", "component": "MotherTest.Swab"}, "method": "beginDrag"}]},
          {"event_id": "Drag", "callback": [{"target": {"ref": "Canvas/Slot/Swab", "component": "MotherTest.Swab"}, "method": "Drag"}]},
          {"event_id": "EndDrag", "callback": [{"target": {"ref": "Canvas/Slot/Swab", "component": "MotherTest.Swab"}, "method": "endDrag"}]}]},
        {"type": "BoxCollider2D", "size": [120, 120], "is_trigger": true, "enabled": false},
        {"type": "Rigidbody2D", "body_type": "Kinematic"},
        {"type": "Mother_Module.HintController", "hints": [{"ref": "Canvas/Spot/Hint"}]},
        {"type": "MotherTest.Swab", "stationaryPosition": [0, 0, 0],
         "dragImage": {"ref": "Canvas/Slot/Swab/InHand", "component": "Image"}}],
       "children": [{"name": "InHand", "rect_transform": {"size": [140, 140]},
                     "components": [{"type": "Image", "sprite": "CottonInHand", "enabled": false}]}]}]},
    {"name": "Spot", "rect_transform": {"anchored_position": [300, 100], "size": [220, 220]},
     "components": [{"type": "BoxCollider2D", "size": [220, 220], "is_trigger": true},
                    {"type": "MotherTest.Spot", "originalParent": {"ref": "Canvas/Slot"},
                     "collisionPosition": [10, 20, 0], "Hint": {"ref": "Canvas/Spot/Hint"}}],
     "children": [{"name": "Hint", "rect_transform": {"size": [200, 200]},
                   "components": [{"type": "Image", "sprite": "Glow", "enabled": false},
                                  {"type": "Mother_Module.hintItem"}]}]},
    {"name": "Away", "rect_transform": {"anchored_position": [0, 250], "size": [50, 50]}},
    {"name": "Panel", "rect_transform": {"size": [10, 10]},
     "components": [{"type": "Mother_Module.toolRegulatorBrainPanel"}]}])");

// Loads the drag scene afresh for each test, so no test sees a spot that an earlier one has used
// up.
class MotherDrag : public mothertest::MotherTest {
  protected:
    // Registration comes first because loading resolves the fixture types by name. The frame after
    // loading lets the components start before the first press.
    void SetUp() override {
        register_fixture_types();
        ASSERT_TRUE(sim.load_json(kScene));
        sim.frames(1);
    }
    Swab& swab() { return *sim.engine().find_object_of_type<Swab>(); }
    // A target holds the tool by making it its own child, so the tool's path tells who has it.
    // While this is true, the path Canvas/Slot/Swab finds nothing.
    bool held_by_spot() { return sim.find("Canvas/Spot/Swab") != nullptr; }
};

// Follows one let-go through its stages: the hint goes dark at once, the slot picture comes back
// after about 0.1 s, and the tool takes presses again later still.
TEST_F(MotherDrag, AToolLetGoAnywhereGlidesHomeAndIsPickableAgainAfterItsReset) {
    press_and_move("Canvas/Slot/Swab", "Away");
    EXPECT_TRUE(swab().hasBegun());
    EXPECT_FALSE(shown("Canvas/Slot/Swab"));
    EXPECT_TRUE(shown("Canvas/Slot/Swab/InHand"));
    EXPECT_TRUE(shown("Canvas/Spot/Hint"));
    // Away lies 500 above the slot (250 against -250), so a tool that follows the pointer has a
    // local y near 500, while one left behind would stay near 0.
    EXPECT_GT(local("Canvas/Slot/Swab").y, 300);  // under the finger
    release();
    EXPECT_FALSE(shown("Canvas/Spot/Hint"));
    sim.run(0.05);
    EXPECT_FALSE(shown("Canvas/Slot/Swab"));
    sim.run(0.07);  // 0.1 s after the let-go: the slot picture is back
    EXPECT_TRUE(shown("Canvas/Slot/Swab"));
    // At 0.12 s the picture is back but presses still pass the tool by; the two return at
    // different times, so a visible tool is not yet a usable one.
    EXPECT_FALSE(pickable("Canvas/Slot/Swab"));
    // A grab before the reset ends misses the tool.
    press_and_move("Canvas/Slot/Swab", "Away", 0.05f);
    EXPECT_FALSE(swab().hasBegun());
    release();
    sim.run(0.25);
    EXPECT_TRUE(pickable("Canvas/Slot/Swab"));
    EXPECT_NEAR(local("Canvas/Slot/Swab").x, 0, 0.5);
    EXPECT_NEAR(local("Canvas/Slot/Swab").y, 0, 0.5);
    press_and_move("Canvas/Slot/Swab", "Away");
    EXPECT_TRUE(swab().hasBegun());
}

// Covers the hold from contact to hand-back, then repeats the same drag to show that a finished
// spot takes no tool a second time.
TEST_F(MotherDrag, ATargetHoldsTheToolAbsorbsTheReleaseAndHandsItBackOnce) {
    press_and_move("Canvas/Slot/Swab", "Canvas/Spot");
    // The contact is handled in the frames after the move, so the hold is checked two frames
    // later.
    sim.frames(2);
    ASSERT_TRUE(held_by_spot());
    EXPECT_FALSE(swab().canMove);
    // The tool's place under the spot is the spot's collisionPosition, (10, 20) in the scene, and
    // not the point where the pointer was.
    EXPECT_NEAR(local("Canvas/Spot/Swab").x, 10, 0.01);
    EXPECT_NEAR(local("Canvas/Spot/Swab").y, 20, 0.01);
    EXPECT_FALSE(shown("Canvas/Spot/Hint"));
    EXPECT_TRUE(component<Mother_Module::hintItem>("Canvas/Spot/Hint").isDone);
    // The finger goes on moving and lets go: the tool stays at work.
    move_pointer_to("Away");
    release();
    EXPECT_TRUE(held_by_spot());
    sim.run(0.5);
    EXPECT_FALSE(held_by_spot());
    // The 0.6 s outlasts the 0.301 s that Dab still waits after the hand-back, and the glide home,
    // so both the count and the tool's place are final here.
    sim.run(0.6);
    EXPECT_EQ(component<Spot>("Canvas/Spot").steps, 1);
    EXPECT_NEAR(local("Canvas/Slot/Swab").x, 0, 0.5);
    EXPECT_TRUE(pickable("Canvas/Slot/Swab"));
    // The spot is done: its collider is off, a new drag over it does nothing and its hint stays dark.
    press_and_move("Canvas/Slot/Swab", "Canvas/Spot");
    EXPECT_FALSE(shown("Canvas/Spot/Hint"));
    release();
    // One second is longer than a full Dab of about 0.801 s, so a second step, had one started,
    // would have raised the count by now.
    sim.run(1);
    EXPECT_EQ(component<Spot>("Canvas/Spot").steps, 1);
}

// Makes the same drag twice with only the panel's flag changed, so the flag alone accounts for the
// different result.
TEST_F(MotherDrag, APanelToolWaitsForThePanelsGate) {
    component<Mother_Module::toolRegulatorBrainPanel>("Canvas/Panel").tweenScaleComplete = false;
    press_and_move("Canvas/Slot/Swab", "Canvas/Spot");
    EXPECT_FALSE(swab().hasBegun());
    // The pointer did reach the spot, but a tool whose drag never began stays in its slot and
    // makes no contact there.
    EXPECT_FALSE(held_by_spot());
    release();
    component<Mother_Module::toolRegulatorBrainPanel>("Canvas/Panel").tweenScaleComplete = true;
    press_and_move("Canvas/Slot/Swab", "Canvas/Spot");
    sim.frames(2);
    EXPECT_TRUE(held_by_spot());
}

// Hint lists on a bare fixture: three spots, one of them done, and an element that is no hint.
const std::string kHints = mothertest::canvas_scene(R"([
    {"name": "A", "rect_transform": {"size": [10, 10]},
     "components": [{"type": "Image", "enabled": false}, {"type": "Mother_Module.hintItem"}]},
    {"name": "B", "rect_transform": {"size": [10, 10]},
     "components": [{"type": "Image", "enabled": false}, {"type": "Mother_Module.hintItem", "isDone": true}]},
    {"name": "C", "rect_transform": {"size": [10, 10]},
     "components": [{"type": "Image", "enabled": false}, {"type": "Mother_Module.hintItem"}]},
    {"name": "Plain", "rect_transform": {"size": [10, 10]}},
    {"name": "Tool", "rect_transform": {"size": [10, 10]},
     "components": [{"type": "Mother_Module.HintController",
                     "hints": [{"ref": "Canvas/A"}, {"ref": "Canvas/B"}, {"ref": "Canvas/C"}],
                     "hints2": [{"ref": "Canvas/A"}, {"ref": "Canvas/Plain"}, {"ref": "Canvas/C"}]},
                    {"type": "Mother_Module.hintControllerIMPROVISED",
                     "hints": [{"ref": "Canvas/A"}, {"ref": "Canvas/B"}, {"ref": "Canvas/C"}]}]}])");

// Works on its own scene, which replaces the one SetUp loaded. B is marked done in the scene text,
// so it is skipped from the start, while A gains and loses its mark during the test.
TEST_F(MotherDrag, HintListsLeaveDoneSpotsAloneAndLightASpotAgainOnceItsMarkIsCleared) {
    ASSERT_TRUE(sim.load_json(kHints));
    auto& hints = component<Mother_Module::HintController>("Canvas/Tool");
    hints.EnableHint(hints.hints);
    EXPECT_TRUE(shown("Canvas/A"));
    EXPECT_FALSE(shown("Canvas/B"));
    EXPECT_TRUE(shown("Canvas/C"));
    // A spot marked done while lit goes dark for good...
    Mother_Module::mark_hint_done(&object("Canvas/A"));
    hints.DisableHint(hints.hints);
    hints.EnableHint(hints.hints);
    EXPECT_FALSE(shown("Canvas/A"));
    // ...until a step clears its mark.
    component<Mother_Module::hintItem>("Canvas/A").isDone = false;
    hints.EnableHint(hints.hints);
    EXPECT_TRUE(shown("Canvas/A"));
    // An empty list is a valid argument and leaves lit spots as they are: C is still lit further
    // down.
    hints.EnableHint({});
    // An element that is no hint stops the list there, with an error.
    hints.DisableHint(hints.hints2);
    EXPECT_FALSE(shown("Canvas/A"));
    EXPECT_TRUE(shown("Canvas/C"));
    EXPECT_TRUE(sim.logged("has no hint picture"));
    // The bandage strips' variant writes a line per picture it switches.
    auto& improvised = component<Mother_Module::hintControllerIMPROVISED>("Canvas/Tool");
    // A is already dark here and still gets its line, so the log follows the list and not the
    // picture's state. The numbers are list indices: 0 and 2 for A and C, with none for B at 1,
    // which is done.
    improvised.DisableHint(improvised.hints);
    EXPECT_TRUE(sim.logged("Image Disabled = 0"));
    EXPECT_TRUE(sim.logged("Image Disabled = 2"));
    EXPECT_FALSE(sim.logged("Image Disabled = 1"));
    improvised.EnableHint(improvised.hints);
    // The two spaces before the equals sign are part of the logged text and have to match.
    EXPECT_TRUE(sim.logged("Image Enabled  = 2"));
}

}  // namespace
