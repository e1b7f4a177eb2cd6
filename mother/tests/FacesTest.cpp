/*
 * Checks the patient's face and a few small effects in one shared scene: eyelids that blink on a
 * timer, expression pictures, a scale bounce and a hair piece removed by contact. The tests call
 * the components directly or move objects by their transform, let simulated time pass, and then
 * look at which pictures are shown or which objects are active. The blink tests depend on exact
 * timing, so each of their waits adds to the ones before it.
 */
#include <string>

#include "engine/tween/TweenScale.h"
#include "kit/tests/Fixtures.h"
#include "mother/frame/ExpressionController.h"
#include "mother/frame/EyeBlink.h"
#include "mother/frame/scalingPingPong.h"
#include "mother/tests/MotherTestSupport.h"

namespace {

using Mother_Module::EyeBlink;

// Smile shares Happy's picture, and thermometerFace shares Pain's. Eyes, Face and Bounce stand
// outside the canvas, so their paths have no "Canvas/" in front.
const std::string& kFace = kittest::fixture("mother/faces", mothertest::canvas_scene(R"([
    {"name": "Half", "rect_transform": {"size": [100, 40]}, "components": [{"type": "Image", "enabled": false}]},
    {"name": "Closed", "rect_transform": {"size": [100, 40]}, "components": [{"type": "Image", "enabled": false}]},
    {"name": "Happy", "rect_transform": {"size": [100, 40]}, "components": [{"type": "Image", "enabled": false}]},
    {"name": "Pain", "rect_transform": {"size": [100, 40]}, "components": [{"type": "Image", "enabled": false}]},
    {"name": "Bouncer", "rect_transform": {"size": [100, 100]},
     "components": [{"type": "TweenScale", "enabled": false}]},
    {"name": "Mask", "rect_transform": {"size": [40, 40]},
     "components": [{"type": "BoxCollider2D", "size": [40, 40], "is_trigger": true},
                    {"type": "Mother_Module.MaskColliders"}]},
    {"name": "Comb", "tag": "Untagged", "rect_transform": {"anchored_position": [300, 0], "size": [40, 40]},
     "components": [{"type": "BoxCollider2D", "size": [40, 40], "is_trigger": true},
                    {"type": "Rigidbody2D", "body_type": "Kinematic"}]},
    {"name": "Trimmer", "tag": "TrimmerTool", "rect_transform": {"anchored_position": [-300, 0], "size": [40, 40]},
     "components": [{"type": "BoxCollider2D", "size": [40, 40], "is_trigger": true},
                    {"type": "Rigidbody2D", "body_type": "Kinematic"}]}])",
                                                                                     R"(
  {"name": "Eyes", "components": [{"type": "Mother_Module.EyeBlink", "eyeHalfClose": {"ref": "Canvas/Half"},
    "eyeFullClose": {"ref": "Canvas/Closed"}, "_Speedy": true, "speed": 1}]},
  {"name": "Face", "components": [{"type": "Mother_Module.ExpressionController", "Happy": {"ref": "Canvas/Happy"},
    "Smile": {"ref": "Canvas/Happy"}, "Pain": {"ref": "Canvas/Pain"}, "thermometerFace": {"ref": "Canvas/Pain"}}]},
  {"name": "Bounce", "components": [{"type": "Mother_Module.scalingPingPong"}]})"));

// Each test begins at time zero of a freshly loaded scene, which the blink times below count from.
class MotherFaces : public mothertest::MotherTest {
  protected:
    void SetUp() override { ASSERT_TRUE(sim.load_json(kFace)); }
    EyeBlink& eyes() { return component<EyeBlink>("Eyes"); }
    bool half() { return shown("Canvas/Half"); }
    bool closed() { return shown("Canvas/Closed"); }
};

// The lids are looked at 0.55, 0.65, 0.75, 0.95, 1.05 and 1.65 s after loading. These moments lie
// between the lid changes and not on them, so a frame more or less does not alter the result.
TEST_F(MotherFaces, TheEyesBlinkInHalfASecondAtTheirSpeedyPeriod) {
    sim.run(0.55);  // first blink at 0.5 s
    EXPECT_FALSE(half());
    sim.run(0.1);
    EXPECT_TRUE(half());
    sim.run(0.1);
    EXPECT_TRUE(closed());
    sim.run(0.2);
    EXPECT_FALSE(closed());
    EXPECT_TRUE(half());
    sim.run(0.1);
    EXPECT_FALSE(half());
    sim.run(0.6);  // the next blink, 1 s after the first
    EXPECT_TRUE(half());
}

// Goes through closing in the middle of a blink, closing again, a single blink and the resumed
// blinking, all on the same eyes without reloading.
TEST_F(MotherFaces, ClosedEyesStayShutUntilOneBlinkOpensThemAndResumeBlinksEveryThreeSeconds) {
    sim.run(0.72);  // mid-blink: both lids on
    ASSERT_TRUE(closed());
    eyes().closeEyes();
    EXPECT_FALSE(half());
    // The interrupted blink would have opened the lids at 0.9 s: they stay shut.
    for (int i = 0; i < 6; ++i) {
        sim.run(0.1);
        EXPECT_TRUE(closed());
        EXPECT_FALSE(half());
    }
    eyes().closeEyes();
    // Three seconds span several of the 1 s speedy periods, so a blink timer still running would
    // have opened the eyes.
    sim.run(3);
    EXPECT_TRUE(closed());
    EXPECT_FALSE(half());
    // One blink on closed eyes opens them, and no blinking follows.
    eyes().eyeBlink();
    sim.run(0.35);
    EXPECT_TRUE(closed());
    sim.run(0.1);
    EXPECT_FALSE(closed());
    sim.run(0.1);
    EXPECT_FALSE(half());
    sim.run(2);
    EXPECT_FALSE(half());
    // resumeBlink ignores the speedy period.
    eyes().resumeBlink();
    // The half lid is caught 0.65 s and again 3.65 s after resuming, in two blinks three seconds
    // apart.
    sim.run(0.65);
    EXPECT_TRUE(half());
    sim.run(1.5);
    EXPECT_FALSE(half());
    sim.run(1.5);
    EXPECT_TRUE(half());
}

// Showing an expression does not hide the one before it, so Pain and Happy are on together.
// NormalFace then takes off Happy, the latest, and leaves Pain on.
TEST_F(MotherFaces, NormalFaceHidesTheExpressionShownLast) {
    auto& face = component<Mother_Module::ExpressionController>("Face");
    // Called before any expression was shown, when there is nothing to hide; it must pass without
    // harm.
    face.NormalFace();
    face.PainFace();
    face.HappyFace();
    EXPECT_TRUE(shown("Canvas/Pain"));
    EXPECT_TRUE(shown("Canvas/Happy"));
    face.NormalFace();
    EXPECT_TRUE(shown("Canvas/Pain"));
    EXPECT_FALSE(shown("Canvas/Happy"));
}

// Bouncer comes with a disabled TweenScale. The bounce switches it on, and by 0.7 s the component
// itself is gone, so code that uses an object's tween must not expect it to survive a bounce.
TEST_F(MotherFaces, ABounceRemovesTheScaleTweenEvenOneTheObjectHadBefore) {
    component<Mother_Module::scalingPingPong>("Bounce").begin(&object("Canvas/Bouncer"));
    sim.run(0.3);
    EXPECT_TRUE(component<engine::TweenScale>("Canvas/Bouncer").enabled());
    sim.run(0.4);
    EXPECT_EQ(object("Canvas/Bouncer").get_component<engine::TweenScale>(), nullptr);
    EXPECT_LE(object("Canvas/Bouncer").transform().local_scale().x, 1.1f);
}

// Comb and Trimmer have the same collider and body and differ in their tag, so the tag decides
// whether the piece goes.
TEST_F(MotherFaces, AHairMaskPieceGoesOnlyForTheTrimmer) {
    // The comb is placed straight onto the mask without a drag. The 0.1 s that follows gives the
    // physics time to report the contact.
    object("Canvas/Comb").transform().set_position(object("Canvas/Mask").transform().position());
    sim.run(0.1);
    EXPECT_TRUE(active("Canvas/Mask"));
    object("Canvas/Trimmer").transform().set_position(object("Canvas/Mask").transform().position());
    sim.run(0.1);
    EXPECT_FALSE(active("Canvas/Mask"));
}

}  // namespace
