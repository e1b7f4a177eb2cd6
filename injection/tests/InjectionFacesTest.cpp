/*
 * Measures the face animations of the injection patient by loading small JSON scenes and watching
 * in simulated time when images are shown. Single moments are checked just before and just after
 * an expected switch, while runs collects the shown and hidden stretches over a longer time and
 * compares their lengths within a few frames. The figure depends on the static CharacterSelect,
 * which has to be set before the patient scene is loaded.
 */
#include "injection/frame/StaticVariables.h"
#include "kit/tests/FaceTestSupport.h"
#include "kit/tests/Fixtures.h"

namespace {

using kittest::Json;
using kittest::kFrame;
using kittest::runs;
using kittest::Stretch;

// The injection hospital's patient: its eye blink, its figure and its talking mouth.
class InjectionFaces : public kittest::FaceAnimations {};

// The kit's own blink scene with this mode's type name put in, so that the shared blink checks can
// run on it.
const std::string& kBlink =
    kittest::fixture("injection/blink", kittest::blink_scene("Injection_Module.EyeBlinkCanvas").dump());

TEST_F(InjectionFaces, BlinkLoopsAndResumesLikeTheKitOne) {
    expect_blink_loop(kBlink, "Injection_Module.EyeBlinkCanvas");
    EXPECT_TRUE(blinks_after_reenabling(kBlink, "Injection_Module.EyeBlinkCanvas"));
}

TEST_F(InjectionFaces, TwoFrameBlinkWaitsASecondThenShowsBothFrames) {
    ASSERT_TRUE(sim.load_json(
        kittest::blink_scene(
            "Injection_Module.EyeBlinkCanvas",
            {{"BlinkWithTwo", true}, {"eyeBlinkSprite1", "Eyes/half"}, {"eyeBlinkSprite2", "Eyes/closed"}})
            .dump()));
    // The first blink is due at 1 s: nothing at 0.95 s, the half-closed sprite at 1.05 s and the
    // closed one at 1.15 s.
    sim.run(0.95);
    EXPECT_FALSE(image("Eyes").enabled());
    sim.run(0.1);
    EXPECT_TRUE(image("Eyes").enabled());
    EXPECT_EQ(image("Eyes").sprite.name(), "half");
    sim.run(0.1);
    EXPECT_EQ(image("Eyes").sprite.name(), "closed");
    auto stretches = runs(sim, shown("Eyes"), 40);
    for (const Stretch& r : stretches) {
        // A shown stretch covers both sprites, about 0.1 s each. Switches happen on frames, so
        // lengths are compared with a tolerance in frames.
        if (r.on)
            EXPECT_NEAR(r.seconds, 0.2, 1.5 * kFrame);
        else
            EXPECT_TRUE(std::abs(r.seconds - 1) < 2.5 * kFrame || std::abs(r.seconds - 2) < 2.5 * kFrame ||
                        std::abs(r.seconds - 3) < 2.5 * kFrame)
                << r.seconds;
    }
}

// Both figures start inactive and both face images disabled, so whatever a test sees shown was
// turned on by CharacterAnimation.
Json patient_scene() {
    Json s = {{"objects",
               {{{"name", "P1"}, {"active", false}},
                {{"name", "P2"}, {"active", false}},
                {{"name", "EyeClose"}, {"components", {{{"type", "Image"}, {"enabled", false}}}}},
                {{"name", "Pain"}, {"components", {{{"type", "Image"}, {"enabled", false}}}}},
                {{"name", "Patient"},
                 {"components",
                  {{{"type", "Injection_Module.CharacterAnimation"},
                    {"Character", {{{"ref", "P1"}}, {{"ref", "P2"}}}}}}}}}}};
    return s;
}
const std::string& kPatient = kittest::fixture("injection/faces/patient", patient_scene().dump());
const std::string& kMouth = kittest::fixture(
    "injection/faces/mouth",
    R"({"objects": [{"name": "Mouth", "components": [{"type": "Image"}, {"type": "Injection_Module.speakAnimScript"}]}]})");

TEST_F(InjectionFaces, InjectionPatientShowsTheChosenFigureAndItsFaces) {
    Injection_Module::StaticVariables::CharacterSelect = 2;
    ASSERT_TRUE(sim.load_json(kPatient));
    // P1 exists in the scene but stays inactive, and find returns null for it. The choice counts
    // from 1, so 2 is the second entry of Character.
    EXPECT_EQ(sim.find("P1"), nullptr);
    EXPECT_NE(sim.find("P2"), nullptr);
    // Eyes: called at 0.5 s and every 1.8 s, each run closed from +0.5 s for 0.4 s.
    sim.run(0.95);
    // The first call at 0.5 s closes the eyes at 1.0 s and opens them at 1.4 s; the checks fall at
    // 0.95, 1.05 and 1.45 s.
    EXPECT_FALSE(image("EyeClose").enabled());
    sim.run(0.1);
    EXPECT_TRUE(image("EyeClose").enabled());
    sim.run(0.4);
    EXPECT_FALSE(image("EyeClose").enabled());

    // Two pain calls 1 s apart: the first one's hide ends the second one's face early.
    auto& patient = object("Patient");
    patient.send_message("PainAnimation");
    sim.run(1);
    patient.send_message("PainAnimation");
    sim.run(1.6);
    // Counted from the first pain call, the three checks fall at 2.6, 5.1 and 5.9 s.
    EXPECT_TRUE(image("Pain").enabled());
    sim.run(2.5);
    EXPECT_FALSE(image("Pain").enabled());
    sim.run(0.8);
    EXPECT_FALSE(image("Pain").enabled());  // hidden by the first run, still hidden
    EXPECT_EQ(sim.errors(), 0);

    // There are two figures, so 9 is out of range and must end in a logged message. The error
    // count is read before this load and does not cover it.
    Injection_Module::StaticVariables::CharacterSelect = 9;
    ASSERT_TRUE(sim.load_json(kPatient));
    EXPECT_TRUE(sim.logged("CharacterAnimation: no figure for patient 9"));
}

TEST_F(InjectionFaces, TalkingMouthBlinksEveryFifthOfASecond) {
    ASSERT_TRUE(sim.load_json(kMouth));
    // Shown and hidden stretches are held to the same length.
    for (const Stretch& r : runs(sim, shown("Mouth"), 4))
        EXPECT_NEAR(r.seconds, 0.2, 1.5 * kFrame);
}

}  // namespace
