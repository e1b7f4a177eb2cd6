/*
 * Plays the transplant's opening tools in order by simulated taps, drags and strokes: syringe,
 * marker, scalpel, tissue, rib spreader and membrane remover. Each fixture builds on the one
 * before, so OpeningTools opens the level, Strokes finishes the syringe and Tissue makes the cut;
 * a test for a late tool replays the earlier steps. A tool's tag tells whether its turn has come,
 * and image fills, alpha and positions tell how far the work has gone. The waits between steps
 * matter, because a tool must be home before the next one is enabled.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "heart/tests/HeartTestSupport.h"
#include "tests/CaseName.h"

namespace {

using hearttest::HeartTest;

const std::string kTray = "Canvas/Tray/";
const std::string kTargets = "Canvas/Patient/OutsideColliders/";
const std::string kSyringe = kTargets + "InjectionCollider/Syringe/SyringeMoving";
const std::string kPiston = kSyringe + "/Piston";

// The transplant's opening tools as level 8 brings them: the story closed, the syringe pulsing on the tray.
class OpeningTools : public HeartTest {
  protected:
    void open(int level = 8) {
        bootInto("5_HeartTransplant", level);
        // The story panel gets time to come in before its button is tapped, and 1.2 s afterwards
        // to leave and let the syringe start.
        sim.run(1.6);
        ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Story/StoryPanel/StartButton"));
        sim.run(1.2);
    }
    void placeSyringe() {
        // The drop point is in world units, not in the pixels that the stroke helper uses.
        ASSERT_TRUE(engine::testing::drag_to_point(sim, kTray + "Slot0/Syringe", {-3.333f, 0.0f}, 0.3f));
        sim.run(0.45);
        ASSERT_TRUE(active(kSyringe)) << "the syringe did not snap into its target";
    }
    void tapSyringe() { ASSERT_TRUE(engine::testing::tap(sim, kSyringe)); }
    // Reads the tag and not the active flag: a tool can be in sight on the tray before its turn,
    // and then the tag is something else.
    bool toolActive(const std::string& path) { return object(path).tag() == "MoveToolTag"; }
    float pistonY() { return object(kPiston).transform().local_position().y; }
    float fill(const std::string& path) { return component<engine::Image>(path).fill_amount(); }
    // The count runs from the start of the test, so callers take it beforehand and compare the
    // difference.
    int warnings() { return plays("HeartOnBpCheckWrong"); }

    // Holds the finger on the placed tool and moves it by `steps` frames of `dy` screen pixels each (negative
    // is down the screen), then lets go.
    void stroke(const std::string& tool, int steps, float dy, float dx = 0) {
        auto from = engine::testing::screen_point_of(object(tool));
        ASSERT_TRUE(from) << tool;
        auto& input = engine::InputSystem::ensure(sim.engine());
        input.script_pointer_down(*from);
        // The press gets a frame of its own, so the tool sees the finger go down before it sees it
        // move.
        sim.frames(1);
        engine::Vector2 at = *from;
        for (int i = 0; i < steps; ++i) {
            // Each move is followed by a frame and so arrives as a step of its own. A single jump
            // over the whole distance would count as one move, and the fills grow by a fixed
            // amount for each accepted move.
            at = {at.x + dx, at.y + dy};
            input.script_pointer_move(at);
            sim.frames(1);
        }
        input.script_pointer_up();
        sim.frames(2);
    }
};

// Taps on the placed syringe, each after the gap before it; what the child sees at the end.
struct TapCase {
    const char* name;
    std::vector<float> gaps;  // seconds waited before each tap
    int warnings;
    bool finished;
};

class SyringeTaps : public OpeningTools, public ::testing::WithParamInterface<TapCase> {};

// A gap of 0.45 s counts as unhurried and 0.1 s as hurried. In AfterTheWarningFiveMoreFinish the
// second tap is hurried and warns, the count returns to zero, and the five taps after it finish.
// With only four after the warning, as in AHurriedSecondTapStartsOver, the marker does not come.
TEST_P(SyringeTaps, FourUnhurriedPressesAndAFifthFinish) {
    open();
    placeSyringe();
    const int before = warnings();
    for (float gap : GetParam().gaps) {
        sim.run(gap);
        tapSyringe();
    }
    // Just after the last tap the marker must be off in every case, even the finishing ones; 1.5 s
    // later only the finished cases have it.
    sim.run(0.05);
    EXPECT_EQ(warnings() - before, GetParam().warnings);
    EXPECT_FALSE(toolActive(kTray + "Slot1/Marker")) << "the marker comes only after the syringe is home";
    sim.run(1.5);
    EXPECT_EQ(toolActive(kTray + "Slot1/Marker"), GetParam().finished);
}

INSTANTIATE_TEST_SUITE_P(
    Transplant, SyringeTaps,
    ::testing::Values(
        TapCase{"FiveUnhurriedTaps", {0.45f, 0.45f, 0.45f, 0.45f, 0.45f}, 0, true},
        TapCase{"FourTapsAreNotEnough", {0.45f, 0.45f, 0.45f, 0.45f}, 0, false},
        // The count starts again after the warning: five more are needed.
        TapCase{"AHurriedSecondTapStartsOver", {0.45f, 0.1f, 0.45f, 0.45f, 0.45f, 0.45f}, 1, false},
        TapCase{"AfterTheWarningFiveMoreFinish", {0.45f, 0.1f, 0.5f, 0.45f, 0.45f, 0.45f, 0.45f}, 1, true},
        // From the fifth on a hurried tap presses once more and does not finish.
        TapCase{"AHurriedFifthTapOnlyPresses", {0.45f, 0.45f, 0.45f, 0.45f, 0.1f}, 0, false},
        TapCase{"AHurriedFifthTapThenAnUnhurriedOne", {0.45f, 0.45f, 0.45f, 0.45f, 0.1f, 0.45f}, 0, true}),
    case_name::ByName());

TEST_F(OpeningTools, EachUnhurriedTapPushesThePlungerAndAWarningPutsItBack) {
    open();
    // An ASSERT inside a helper returns from the helper only. This wrapper ends the test as well,
    // so a failed step is not followed by misleading failures.
    ASSERT_NO_FATAL_FAILURE(placeSyringe());
    const float start = pistonY();
    for (int i = 1; i <= 2; ++i) {
        sim.run(1.1);  // the push of the tap before is over
        tapSyringe();
        sim.run(1.05);
        // Each push moves the plunger by 15 from where it started, so it stands at start + 15
        // after the first tap and start + 30 after the second.
        EXPECT_NEAR(pistonY(), start + 15.0f * static_cast<float>(i), 0.5f) << "after tap " << i;
    }
    // This third tap is itself unhurried, as 1.05 s have passed since the second. It starts a
    // push, and the tap 0.1 s later interrupts it with the warning, after which the plunger must
    // settle at -127 and not be carried on by the push.
    tapSyringe();
    sim.run(0.1);
    tapSyringe();  // hurried
    sim.run(0.3);
    EXPECT_NEAR(pistonY(), -127, 0.5f);
}

TEST_F(OpeningTools, TapsOnTheSyringeOnTheTrayDoNothing) {
    open();
    const int before = warnings();
    // Six taps 0.1 s apart would both warn and press if the syringe listened on the tray. It must
    // do neither, and must keep its turn.
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(engine::testing::tap(sim, kTray + "Slot0/Syringe"));
        sim.run(0.1);
    }
    sim.run(2);
    EXPECT_EQ(warnings(), before);
    EXPECT_TRUE(toolActive(kTray + "Slot0/Syringe"));
    EXPECT_FALSE(toolActive(kTray + "Slot1/Marker"));
}

// The count-down bar of level 8 comes down 2 s after the syringe's finishing tap (its 1 s wait home, then 1
// s); the other transplant levels have no clock.
class CountDownBar : public OpeningTools, public ::testing::WithParamInterface<int> {};

TEST_P(CountDownBar, ComesTwoSecondsAfterTheSyringeOnlyInLevelEight) {
    open(GetParam());
    ASSERT_NO_FATAL_FAILURE(placeSyringe());
    // Read through a lambda because the height is needed before, during and after the wait.
    auto barY = [&] { return object("Canvas/TimerHolder/GpTimer").transform().local_position().y; };
    const float up = barY();
    for (int i = 0; i < 5; ++i) {
        sim.run(0.45);
        tapSyringe();
    }
    // At 1.9 s after the last tap the bar must not have moved on any level. At 2.4 s it must be
    // down at 0 on level 8 and still at its exact starting height on level 4.
    sim.run(1.9);
    EXPECT_FLOAT_EQ(barY(), up);
    sim.run(0.5);
    if (GetParam() == 8)
        EXPECT_NEAR(barY(), 0, 1);
    else
        EXPECT_FLOAT_EQ(barY(), up);
}

INSTANTIATE_TEST_SUITE_P(Transplant, CountDownBar, ::testing::Values(4, 8),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The values are plain numbers, so a word is put in front to give
                             // readable case names such as Level8.
                             return "Level" + std::to_string(info.param);
                         });

// The syringe finished: the marker and then the scalpel on their targets, drawn and cut by strokes.
class Strokes : public OpeningTools {
  protected:
    void finishSyringe() {
        open();
        ASSERT_NO_FATAL_FAILURE(placeSyringe());
        for (int i = 0; i < 5; ++i) {
            sim.run(0.45);
            tapSyringe();
        }
        // The finishing tap is followed by the syringe's way home, and the marker gets its turn
        // only after that.
        sim.run(2.2);
        ASSERT_TRUE(toolActive(kTray + "Slot1/Marker"));
    }
    void placeMarker() {
        ASSERT_TRUE(engine::testing::drag_to_point(sim, kTray + "Slot1/Marker", {-0.694f, 1.458f}, 0.3f));
        sim.run(0.3);
        ASSERT_TRUE(active(kMarker)) << "the marker did not snap into its target";
    }
    const std::string kMarker = kTargets + "MarkerCollider/Marker";
    const std::string kLine = kTargets + "MarkerCollider/MarkerLine";
};

TEST_F(Strokes, OnlyDownwardStrokesDrawTheLineUntilItIsFullThenTheScalpelComes) {
    ASSERT_NO_FATAL_FAILURE(finishSyringe());
    ASSERT_NO_FATAL_FAILURE(placeMarker());
    const float start = fill(kLine);
    // The line remembers where the finger last was, so sideways comes first: a stroke that starts below the
    // last one's end counts its first step.
    stroke(kMarker, 20, 0, +2);  // sideways
    // Moving up last leaves the remembered finger position high on the screen, so neither stroke
    // adds to the line.
    stroke(kMarker, 20, +2);     // up the screen
    EXPECT_FLOAT_EQ(fill(kLine), start);

    stroke(kMarker, 30, -1);
    const float drawn = fill(kLine) - start;
    // With 0.011 per accepted step, the 30 moves must draw more than 0.22 and at most 0.33. The
    // lower bound leaves room for moves that do not count, and the upper one catches a step
    // counted twice.
    EXPECT_GT(drawn, 0.011f * 20) << "most downward moves should count";
    EXPECT_LE(drawn, 0.011f * 30 + 1e-4f) << "one step per move at most";
    EXPECT_FALSE(toolActive(kTray + "Slot2/Scalpel"));

    // 120 moves offer up to 1.32, more than the line has left, so it fills even if some moves do
    // not count.
    stroke(kMarker, 120, -1);
    // The fill is capped before it is compared, so a last step that carries it past 1 still
    // passes.
    EXPECT_FLOAT_EQ(std::min(fill(kLine), 1.0f), 1.0f);
    sim.run(1.5);
    EXPECT_TRUE(toolActive(kTray + "Slot2/Scalpel"));
}

TEST_F(Strokes, TheScalpelCutsByDownwardStrokesAndBringsTheTissue) {
    ASSERT_NO_FATAL_FAILURE(finishSyringe());
    ASSERT_NO_FATAL_FAILURE(placeMarker());
    stroke(kMarker, 120, -1);
    sim.run(2.2);
    ASSERT_TRUE(toolActive(kTray + "Slot2/Scalpel"));
    ASSERT_TRUE(engine::testing::drag_to_point(sim, kTray + "Slot2/Scalpel", {-0.694f, 1.458f}, 0.3f));
    sim.run(0.3);
    const std::string scalpel = kTargets + "KnifeCollider/Scalpel";
    const std::string blood = kTargets + "KnifeCollider/knife_blood";
    const std::string cut = kTargets + "KnifeCollider/CutLine";
    ASSERT_TRUE(active(scalpel)) << "the scalpel did not snap into its target";

    stroke(scalpel, 20, 0, +2);
    EXPECT_FLOAT_EQ(fill(blood), 0);
    // Each accepted step fills the blood by 0.0061 and the cut by 0.0055.
    stroke(scalpel, 40, -1);
    // The number of accepted steps is worked back from the blood's fill, so the cut can be checked
    // without knowing how many of the 40 moves counted. With 40 steps the blood is at 0.244 and
    // the cut should be at 0.22.
    const float steps = fill(blood) / 0.0061f;
    EXPECT_GT(steps, 30);
    EXPECT_NEAR(fill(cut), steps * 0.0055f, 0.002f);
    EXPECT_FALSE(toolActive(kTray + "Slot3/Tissue"));

    // The blood is full after 164 steps, as 1 / 0.0061 is just under that, and the cut then stands
    // at 164 * 0.0055 = 0.902. The stroke offers more moves than needed, so the cut must stop
    // growing once the blood is full.
    stroke(scalpel, 200, -1);
    EXPECT_FLOAT_EQ(fill(blood), 1);
    EXPECT_NEAR(fill(cut), 0.9f, 0.01f) << "the cut stops short of the blood, as drawn";
    sim.run(1);
    EXPECT_TRUE(toolActive(kTray + "Slot3/Tissue"));
}

// The cut made: the tissue rubbed in and out of the blood.
class Tissue : public Strokes {
  protected:
    void cutOpen() {
        ASSERT_NO_FATAL_FAILURE(finishSyringe());
        ASSERT_NO_FATAL_FAILURE(placeMarker());
        stroke(kMarker, 120, -1);
        sim.run(2.2);
        ASSERT_TRUE(engine::testing::drag_to_point(sim, kTray + "Slot2/Scalpel", {-0.694f, 1.458f}, 0.3f));
        sim.run(0.3);
        // One long stroke is enough: 200 moves of 0.0061 offer 1.22 where 1 is needed.
        stroke(kTargets + "KnifeCollider/Scalpel", 200, -1);
        sim.run(1.6);
        ASSERT_TRUE(toolActive(kTray + "Slot3/Tissue"));
    }
    // One wipe is one drag from the tray into the blood, so it makes a single entry. The wait
    // afterwards lets the tissue get back to the tray, where the next drag has to find it.
    void wipe() {
        ASSERT_TRUE(
            engine::testing::drag_to_point(sim, kTray + "Slot3/Tissue", {-0.328f, -1.183f}, 0.1f, 0.25f));
        sim.run(0.3);
    }
    float bloodAlpha() { return component<engine::Image>(kTargets + "KnifeCollider/knife_blood").color().a; }
};

TEST_F(Tissue, EveryEntryFadesTheBloodAndTheTwentiethCleansIt) {
    ASSERT_NO_FATAL_FAILURE(cutOpen());
    for (int i = 1; i <= 19; ++i)
        ASSERT_NO_FATAL_FAILURE(wipe());
    // Each entry takes 0.05 off the alpha: 19 of them leave 0.05, still short of clean, and the
    // twentieth takes it to zero and brings the rib spreader.
    EXPECT_NEAR(bloodAlpha(), 0.05f, 0.001f);
    EXPECT_FALSE(toolActive(kTray + "Slot4/RibSpreader"));
    ASSERT_NO_FATAL_FAILURE(wipe());
    EXPECT_LE(bloodAlpha(), 0.001f);
    sim.run(1);
    EXPECT_TRUE(toolActive(kTray + "Slot4/RibSpreader"));
}

// The chest open: the membrane remover takes the two membranes off, one side at a time.
TEST_F(Tissue, TheRemoverTakesOneMembraneAtATimeAndThenBringsTheLungsAndThePliers) {
    ASSERT_NO_FATAL_FAILURE(cutOpen());
    for (int i = 0; i < 20; ++i)
        ASSERT_NO_FATAL_FAILURE(wipe());
    sim.run(1.3);
    ASSERT_TRUE(engine::testing::drag_to_point(sim, kTray + "Slot4/RibSpreader", {-0.694f, -3.611f}, 0.3f));
    sim.run(0.4);
    const std::string handle = kTargets + "StrecherCollider/RibSpreader/RibSpreaderMoving/Body/Handle";
    // The spreader is opened by five taps on its handle, 0.35 s apart, and the membrane remover
    // gets its turn once it is open.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(engine::testing::tap(sim, handle));
        sim.run(0.35);
    }
    sim.run(1.2);
    EXPECT_FALSE(object(handle).get_component<engine::Button>()->interactable)
        << "open, the handle answers nothing until its closing step, so it lets the pointer pass";
    const std::string remover = kTray + "Slot5/MembraneRemover";
    const std::string membranes = "Canvas/Patient/Cut/MembraneTargets/";
    ASSERT_TRUE(toolActive(remover));

    ASSERT_TRUE(engine::testing::drag_to_point(sim, remover, {0.556f, -1.667f}, 0.3f));
    sim.run(0.3);
    // Each side has its own placed remover under its target, so the path tells which side the tool
    // snapped to.
    const std::string onRight = membranes + "JhilriCollider_right/MembraneRemover";
    ASSERT_TRUE(active(onRight));
    EXPECT_FLOAT_EQ(object(onRight).transform().local_scale().x, -1) << "mirrored for the right side";
    ASSERT_TRUE(engine::testing::tap(sim, onRight + "/MembraneRemoverMoving/RemoverInPlace"));
    // After the first side the remover must be on the tray and enabled again, and the lung targets
    // must still be off, since one membrane remains.
    sim.run(1.0);
    EXPECT_TRUE(active(remover)) << "back on the tray for the other side";
    EXPECT_TRUE(toolActive(remover));
    EXPECT_FALSE(active("Canvas/Patient/Cut/LungTargets"));

    ASSERT_TRUE(engine::testing::drag_to_point(sim, remover, {-1.944f, -1.667f}, 0.3f));
    sim.run(0.3);
    const std::string onLeft = membranes + "JhilriCollider_left/MembraneRemover";
    ASSERT_TRUE(active(onLeft));
    EXPECT_FLOAT_EQ(object(onLeft).transform().local_scale().x, 1);
    ASSERT_TRUE(engine::testing::tap(sim, onLeft + "/MembraneRemoverMoving/RemoverInPlace"));
    // Two frames are enough for the lung targets, which come at once, while the pliers must still
    // wait. They are looked for only after another 1.1 s, when the remover has had time to leave.
    sim.frames(2);
    EXPECT_TRUE(active("Canvas/Patient/Cut/LungTargets")) << "the lung targets come with the second membrane";
    EXPECT_FALSE(toolActive(kTray + "Slot6/Pliers"));
    sim.run(1.1);
    EXPECT_TRUE(toolActive(kTray + "Slot6/Pliers"));
}

}  // namespace
