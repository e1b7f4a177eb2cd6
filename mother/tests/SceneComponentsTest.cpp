/*
 * Runs small scene components on three fixture scenes written as JSON and checks what they do to
 * positions, scales, colours and enabled switches. The intro scene chains a background move, a
 * tray slide and a first tool; the ward scene has a scroll view, a crying patient and a blinking
 * face; the last one fits sprites to the camera's view. Timed checks step the simulated clock to
 * just before and just after an event. The steps within a test add up, so changing one of them
 * shifts the later checks of that test.
 */
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/testing/SimInput.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "kit/tests/Fixtures.h"
#include "mother/frame/EyeBlink.h"
#include "mother/frame/FinalScreenManager.h"
#include "mother/frame/TearsController.h"
#include "mother/frame/ToolRegulator.h"
#include "mother/frame/scrollManager.h"
#include "mother/frame/trayInitializer.h"
#include "mother/tests/MotherTestSupport.h"

// The mother module's small scene components that open a scene, hold its scroll view, make its faces and fit
// its sprites to the screen, on fixture scenes: no shipped mother scene carries them.
namespace {

// A sixth scene: the sequencer leaves its start to the background's intro; a piece tweens in on its own.
const std::string& kIntro = kittest::fixture("mother/intro", mothertest::canvas_scene(R"([
    {"name": "BG", "rect_transform": {"anchored_position": [0, -300], "size": [1280, 720]},
     "components": [{"type": "Image", "sprite": "OperatingRoom"}]},
    {"name": "Tray", "rect_transform": {"anchored_position": [800, 0], "size": [200, 600]},
     "components": [{"type": "TweenPosition", "from": [800, 0, 0], "to": [560, 0, 0], "duration": 0.5,
                     "delay": 0.5, "enabled": false}],
     "children": [
      {"name": "Tool0", "active": false, "rect_transform": {"size": [150, 150]},
       "components": [{"type": "Image", "sprite": "Mask", "color": [1, 1, 1, 0.5], "raycast_target": false}]}]},
    {"name": "Piece", "rect_transform": {"anchored_position": [0, 500], "size": [100, 100]},
     "components": [{"type": "Mother_Module.TweenInStuff", "destination": [0, 100, 0]},
                    {"type": "TweenScale", "from": [1, 1, 1], "to": [1.2, 1.2, 1], "duration": 0.3,
                     "enabled": false},
                    {"type": "TweenPosition", "from": [0, 100, 0], "to": [0, 120, 0], "duration": 0.3,
                     "enabled": false}]}])",
                                                                                      R"(
  {"name": "Regulator", "components": [
    {"type": "Mother_Module.ToolRegulator", "trayTools": [{"ref": "Canvas/Tray/Tool0"}],
     "Tray": {"ref": "Canvas/Tray"}, "isSixthScene": true},
    {"type": "Mother_Module.trayInitializer", "tweenPoisitonOfTray": {"ref": "Canvas/Tray", "component": "TweenPosition"}},
    {"type": "Mother_Module.tweenBGAtStart", "BG": {"ref": "Canvas/BG"}, "tray": {"ref": "Canvas/Tray"},
     "destination": [0, 0, 0]}]})"));

// The fixture starts the tool inactive and not raycastable, and the tray's slide disabled, so
// whatever is on later was switched on by the components under test.
class MotherIntro : public mothertest::MotherTest {
  protected:
    void SetUp() override { ASSERT_TRUE(sim.load_json(kIntro)); }
};

// The running clock at the checks is 1.9, 2.45, 2.85, 3.45, 4.17 and 4.27 s. The tool shows at
// 3.42 s and can be picked 0.8 s later, at 4.22 s, so the child sees it for a while before being
// able to take it.
TEST_F(MotherIntro, TheBackgroundComesInThenTheTraySlidesAndItsFirstToolIsPickableAt4point22s) {
    sim.run(1.9);
    EXPECT_NEAR(local("Canvas/BG").y, -300, 0.5);
    // The slide is still off while the background waits at its start: the tray follows the
    // background and does not come in beside it.
    EXPECT_FALSE(component<engine::TweenPosition>("Canvas/Tray").enabled());
    sim.run(0.55);  // 2.45 s: the background's 0.4 s move is over
    EXPECT_NEAR(local("Canvas/BG").y, 0, 0.5);
    sim.run(0.4);  // 2.85 s: the slide began at 2.77 s
    EXPECT_TRUE(component<engine::TweenPosition>("Canvas/Tray").enabled());
    EXPECT_FALSE(active("Canvas/Tray/Tool0"));
    sim.run(0.6);  // 3.45 s: the first tool shows at 3.42 s
    EXPECT_TRUE(active("Canvas/Tray/Tool0"));
    EXPECT_FALSE(pickable("Canvas/Tray/Tool0"));
    sim.run(0.72);  // 4.17 s
    EXPECT_FALSE(pickable("Canvas/Tray/Tool0"));
    sim.run(0.1);
    EXPECT_TRUE(pickable("Canvas/Tray/Tool0"));
    EXPECT_EQ(sim.errors(), 0);
}

// The fixture gives the slide a delay of 0.5 s. The checks at 2.1 and 2.2 s bracket the moment it
// is cleared; left in place, it would hold back the tray's later slides as well.
TEST_F(MotherIntro, TheTraysFirstSlideKeepsItsDelayAndLaterSlidesStartAtOnce) {
    auto& slide = component<engine::TweenPosition>("Canvas/Tray");
    sim.run(2.1);
    EXPECT_FLOAT_EQ(slide.delay, 0.5f);
    sim.run(0.1);  // 2.2 s: cleared at 2.171 s
    EXPECT_FLOAT_EQ(slide.delay, 0);
}

// The tween starts at 0.7 s and lasts 1 s, so the hand-over falls at 1.7 s, between the checks at
// 1.68 and 1.73 s.
TEST_F(MotherIntro, APieceTweensInAfter0point7sAndSwitchesOnItsOwnSlideASecondLater) {
    sim.run(0.65);
    EXPECT_NEAR(local("Canvas/Piece").y, 500, 0.5);
    sim.run(1.03);  // 1.68 s: the library's 1 s tween is nearly over
    EXPECT_FALSE(component<engine::TweenPosition>("Canvas/Piece").enabled());
    sim.run(0.05);  // a second after it began, the piece's own slide takes over from its place
    EXPECT_TRUE(component<engine::TweenPosition>("Canvas/Piece").enabled());
    // The piece's own slide runs from y 100 to 120 and may already have moved, so the tolerance of
    // 20.5 takes in its whole range.
    EXPECT_NEAR(local("Canvas/Piece").y, 100, 20.5);
    EXPECT_TRUE(component<engine::TweenPosition>("Canvas/Piece").enabled());
    EXPECT_FALSE(component<engine::TweenScale>("Canvas/Piece").enabled());  // its own position slide only
}

// A scroll view the child drags, its lock, a crying patient and a face on the panel.
const std::string& kWard = kittest::fixture("mother/ward", mothertest::canvas_scene(R"([
    {"name": "View", "rect_transform": {"size": [600, 300]},
     "components": [{"type": "Image", "color": [1, 1, 1, 0.1]},
                    {"type": "ScrollRect", "content": {"ref": "Canvas/View/Content"},
                     "viewport": {"ref": "Canvas/View"}, "vertical": false, "movement_type": 0}],
     "children": [{"name": "Content", "rect_transform": {"size": [1800, 300]}}]},
    {"name": "Pain", "rect_transform": {"anchored_position": [-400, 250], "size": [100, 100]},
     "components": [{"type": "Image", "enabled": false}]},
    {"name": "PanelEye", "rect_transform": {"anchored_position": [400, 250], "size": [100, 40]},
     "components": [{"type": "Image", "enabled": false}]},
    {"name": "Tear0", "rect_transform": {"anchored_position": [-420, 200], "size": [10, 20]},
     "components": [{"type": "Image"}, {"type": "TweenScale", "from": [0, 0, 1], "to": [1, 1, 1], "duration": 0.5, "enabled": false},
                    {"type": "TweenColor", "from": [1, 1, 1, 1], "to": [1, 1, 1, 0], "duration": 0.5,
                     "enabled": false}]},
    {"name": "Tear1", "rect_transform": {"anchored_position": [-380, 200], "size": [10, 20]},
     "components": [{"type": "Image"}, {"type": "TweenScale", "from": [0, 0, 1], "to": [1, 1, 1], "duration": 0.5, "enabled": false},
                    {"type": "TweenColor", "from": [1, 1, 1, 1], "to": [1, 1, 1, 0], "duration": 0.5,
                     "enabled": false}]}])",
                                                                                    R"(
  {"name": "Scroller", "components": [{"type": "Mother_Module.scrollManager",
    "scrolling": {"ref": "Canvas/View", "component": "ScrollRect"}}]},
  {"name": "Face", "components": [{"type": "Mother_Module.ExpressionController", "Pain": {"ref": "Canvas/Pain"}}]},
  {"name": "Tears", "components": [{"type": "Mother_Module.TearsController",
    "tears": [{"ref": "Canvas/Tear0", "component": "TweenScale"}, {"ref": "Canvas/Tear1", "component": "TweenScale"}],
    "tearFade": [{"ref": "Canvas/Tear0", "component": "TweenColor"},
                 {"ref": "Canvas/Tear1", "component": "TweenColor"}]}]},
  {"name": "Panel", "components": [{"type": "Mother_Module.EyeBlinkPanel", "panelEye": {"ref": "Canvas/PanelEye"}},
                                   {"type": "Mother_Module.FinalScreenManager"}]})"));

// SetUp loads the scene without stepping the clock, so a test can still change a component before
// any time passes. The test of the patient who is done depends on that.
class MotherWard : public mothertest::MotherTest {
  protected:
    void SetUp() override { ASSERT_TRUE(sim.load_json(kWard)); }
    // Drags across the scroll view and tells how far its content moved.
    float scrolled_by_a_drag() {
        // The pointer moves in screen points while the content's position is local to its parent,
        // so callers compare the result with a loose bound and not with the 200 points dragged.
        float before = local("Canvas/View/Content").x;
        auto& input = engine::InputSystem::ensure(sim.engine());
        auto at = engine::testing::screen_point_of(object("Canvas/View"));
        EXPECT_TRUE(at);
        input.script_pointer_down(*at);
        // Ten moves of 20 to the left add up to 200. The path is cut into steps so that it arrives
        // as a drag and not as one jump.
        for (int i = 1; i <= 10; ++i)
            input.script_pointer_move({at->x - 20.0f * static_cast<float>(i), at->y});
        input.script_pointer_up();
        // Press, ten moves and release make twelve scripted events; fourteen frames run before the
        // position is read again.
        sim.frames(14);
        return local("Canvas/View/Content").x - before;
    }
};

// The content is 1800 wide in a view of 600, so it has somewhere to go. The same drag moves it
// before the lock and after it, which shows that the still view in between comes from the lock and
// not from a drag that missed. The lock is set on the class, not on one scroller.
TEST_F(MotherWard, TheScrollLockHoldsTheViewStillUnderADragUntilItIsLifted) {
    EXPECT_LT(scrolled_by_a_drag(), -50);
    Mother_Module::scrollManager::set_scrolling(false);
    EXPECT_FLOAT_EQ(scrolled_by_a_drag(), 0);
    Mother_Module::scrollManager::set_scrolling(true);
    EXPECT_LT(scrolled_by_a_drag(), -50);
}

TEST_F(MotherWard, ThePatientShowsPainCriesTearsFrom5sDriesThemAt11sAndResetsThemAt13s) {
    // The pain picture starts disabled in the fixture; one frame is enough for the face to show
    // it.
    sim.frames(1);
    EXPECT_TRUE(shown("Canvas/Pain"));
    // A tear counts as rolling while its scale tween is enabled. The check at 5.1 s asks for at
    // least one of the two, so it does not depend on whether the second has followed yet.
    auto rolling = [&] {
        int n = 0;
        for (const char* t : {"Canvas/Tear0", "Canvas/Tear1"})
            n += component<engine::TweenScale>(t).enabled() ? 1 : 0;
        return n;
    };
    auto alpha = [&](const char* t) { return component<engine::Image>(t).color().a; };
    sim.run(4.9);
    EXPECT_EQ(rolling(), 0);
    sim.run(0.2);  // the first tear at 5 s
    EXPECT_GE(rolling(), 1);
    sim.run(5.8);  // 10.9 s
    EXPECT_FALSE(component<engine::TweenColor>("Canvas/Tear0").enabled());
    sim.run(0.2);  // dried at 11 s
    EXPECT_TRUE(component<engine::TweenColor>("Canvas/Tear0").enabled());
    EXPECT_TRUE(component<engine::TweenColor>("Canvas/Tear1").enabled());
    sim.run(1.8);  // 12.9 s: faded
    // The fade takes 0.5 s from 11 s on, so at 12.9 s it is long over and the alpha has settled at
    // 0.
    EXPECT_NEAR(alpha("Canvas/Tear0"), 0, 1e-3);
    sim.run(0.12);  // reset at 13 s: back to their beginning
    // The bound is 0.7 and not 1, which leaves some slack around the exact moment of the reset.
    EXPECT_GT(alpha("Canvas/Tear0"), 0.7f);
    EXPECT_GT(alpha("Canvas/Tear1"), 0.7f);
}

// The flag is set before the clock moves. Twelve seconds cover both the moment the tears would
// start, at 5 s, and the moment they would dry, at 11 s.
TEST_F(MotherWard, ADonePatientCriesNoTears) {
    component<Mother_Module::TearsController>("Tears").IsSurgeryDone = true;
    sim.run(12);
    for (const char* t : {"Canvas/Tear0", "Canvas/Tear1"}) {
        EXPECT_FALSE(component<engine::TweenScale>(t).enabled()) << t;
        EXPECT_FALSE(component<engine::TweenColor>(t).enabled()) << t;
    }
}

// The picture is the closed eyes, so shown means shut. The checks at 0.55 and 3.55 s are one
// period of 3 s apart and both fall inside a blink; 0.7 s falls just after one.
TEST_F(MotherWard, ThePanelFaceClosesItsEyesFor0point15sEveryThreeSecondsUntilStopped) {
    // The manager can be reached through its instance as soon as the scene is loaded, before any
    // time has passed.
    EXPECT_TRUE(Mother_Module::FinalScreenManager::Instance());
    sim.run(0.55);
    EXPECT_TRUE(shown("Canvas/PanelEye"));
    sim.run(0.15);
    EXPECT_FALSE(shown("Canvas/PanelEye"));
    sim.run(2.85);  // 3.55 s
    EXPECT_TRUE(shown("Canvas/PanelEye"));
    // Stopped while the eyes are shut: the picture must not be left up on the face.
    component<Mother_Module::EyeBlinkPanel>("Panel").stopBlink();
    sim.run(3.5);
    EXPECT_FALSE(shown("Canvas/PanelEye"));
    component<Mother_Module::EyeBlinkPanel>("Panel").blink();
    // Started by hand, the blink shows within the call itself, with no frame in between.
    EXPECT_TRUE(shown("Canvas/PanelEye"));
}

// Sprites fitted to the screen: one anchored at a corner, one as wide as the view; the R key fits them again.
const std::string& kScreenFit = kittest::fixture("mother/screen-fit", R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographic_size": 5}]},
  {"name": "Corner", "components": [{"type": "SpriteRenderer", "sprite": "Bin", "size": [1, 1]},
                                    {"type": "Mother_Module.MySetAnchor_Marlix", "_MyAnchorPoint": 2}]},
  {"name": "Floor", "components": [{"type": "SpriteRenderer", "sprite": "OperatingRoom", "size": [2, 1]},
                                   {"type": "Mother_Module.ScaleWidthToScreenWidth_Marlix"},
                                   {"type": "Mother_Module.sprites", "sprite": "OperatingRoom"},
                                   {"type": "Mother_Module.MyUtils"},
                                   {"type": "Mother_Module.oxygenMaskDragKnee"}]}]})");

class MotherScreenFit : public mothertest::MotherTest {};

// The camera's half height is 5, so half the view's width is 5 times the aspect ratio. On a screen
// of 1280 by 720 that is 8.89: the corner sprite lands at (8.89, -5), and the floor, 2 units wide
// at scale 1, needs a scale of 8.89 to span the full 17.78.
TEST_F(MotherScreenFit, SpritesFitTheScreenAtTheirStartAndAgainOnTheRKey) {
    ASSERT_TRUE(sim.load_json(kScreenFit));
    sim.frames(1);
    float halfWidth =
        5.0f * static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    auto& corner = object("Corner").transform();
    EXPECT_NEAR(corner.position().x, halfWidth, 1e-3);  // right bottom
    EXPECT_NEAR(corner.position().y, -5, 1e-3);
    auto& floor = object("Floor").transform();
    EXPECT_NEAR(floor.local_scale().x * 2, 2 * halfWidth, 1e-3);
    // Both sprites are put out of place by hand. Three frames without a key leave the corner where
    // it was put, so the fit checked after the key press is the work of that key and not of an
    // update on each frame.
    corner.set_position({0, 0, 0});
    floor.set_local_scale({1, 1, 1});
    sim.frames(3);
    EXPECT_NEAR(corner.position().x, 0, 1e-3);  // nothing fits them again by itself
    engine::InputSystem::ensure(sim.engine()).press_key(engine::Key::R);
    sim.frames(3);
    EXPECT_NEAR(corner.position().x, halfWidth, 1e-3);
    EXPECT_NEAR(floor.local_scale().x * 2, 2 * halfWidth, 1e-3);
}

}  // namespace
