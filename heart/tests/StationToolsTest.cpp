/*
 * Plays the check-up station of scene Angina_Char1 through a simulated finger. A test usually
 * opens a level, enables a tool in its tray slot, drags or presses it, lets time run, and then
 * looks at which tool came into play next. State is read from tags (MoveToolTag on a tool in play,
 * Untagged on one that is finished or not yet enabled), from the parent an object hangs under,
 * from the bar's fill and from clip counts. The waits between steps matter, because tools slide,
 * stay on the patient and hand on after delays.
 */
#include <algorithm>
#include <string>

#include "engine/testing/SimInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heart/angioplasty/ANG_rod.h"
#include "heart/checkup/New_ECG.h"
#include "heart/checkup/NurseStory.h"
#include "heart/checkup/SP_BPMachine.h"
#include "heart/checkup/SP_Bar.h"
#include "heart/checkup/SP_Manager.h"
#include "heart/tests/HeartTestSupport.h"

namespace {

using namespace heart;

using hearttest::HeartTest;

// A prefix to be completed with slot number and tool name: adding "0/OxygenMask" gives
// "Canvas/Tray/Slot0/OxygenMask".
const std::string kTray = "Canvas/Tray/Slot";

class Station : public HeartTest {
  protected:
    // The scene with the nurse's story put away, no tool enabled yet.
    void open(int level) {
        bootInto("Angina_Char1", level);
        component<NurseStory>("Canvas/Story").HideDiscription();
        sim.run(0.4);
    }
    SP_Manager& manager() { return component<SP_Manager>("Canvas/Station"); }
    float fill() { return component<SP_Bar>("Canvas/BarHolder/Bar").GetFillAmount(); }
    // Enables tool `n` and waits until it has slid into the tray.
    void enable(int n) {
        manager().EnableTool(n);
        sim.run(1);
    }
    // Tells where a tool hangs, such as "Slot0" in the tray or "OxygenCollider" on the patient.
    // The object must have a parent, since the pointer is followed unchecked.
    static std::string parent(const engine::GameObject& o) {
        return o.transform().parent()->game_object().name();
    }
};

TEST_F(Station, LeavingTheTargetBeforeTheBarIsFullEmptiesItAndTheNextTryStartsFromNothing) {
    open(1);
    enable(0);
    // The reference is taken while the mask is still in its slot. It stays good when the mask is
    // hung under the patient, where the tray path would no longer find it.
    engine::GameObject& mask = object(kTray + "0/OxygenMask");
    press_and_move(kTray + "0/OxygenMask", aim_at("Canvas/Patient/OxygenCollider"));
    // Waits until the bar is nearly full but not finished, so that leaving now throws away as much
    // progress as possible.
    ASSERT_TRUE(sim.until([&] { return fill() >= 0.98f; }, 4));
    move_to({-7, -4}, 0);
    EXPECT_LE(fill(), 0.03f) << "at most the one pending step lands after the clear";
    sim.run(0.5);
    EXPECT_LE(fill(), 0.03f);
    EXPECT_EQ(mask.tag(), "MoveToolTag");

    move_to(aim_at("Canvas/Patient/OxygenCollider"));
    // Had the old fill been kept, the bar would stand near 0.98 right after the return.
    EXPECT_LT(fill(), 0.1f);
    ASSERT_TRUE(sim.until([&] { return mask.tag() == "Untagged"; }, 4));
    EXPECT_EQ(parent(mask), "OxygenCollider");
    release();
    // Covers the mask's stay on the patient and its way back to the tray, after which the
    // stethoscope in slot 1 comes into play.
    sim.run(4.5);
    EXPECT_EQ(parent(mask), "Slot0");
    EXPECT_EQ(object(kTray + "1/Stethoscope").tag(), "MoveToolTag");
}

// Unlike the mask, which needs a full bar, the electrode is done at the first sign of fill.
TEST_F(Station, TheElectrodeFinishesAsSoonAsTheBarShowsAnyFill) {
    open(2);
    enable(5);
    engine::GameObject& electrode = object(kTray + "5/Electrode");
    press_and_move(kTray + "5/Electrode", aim_at("Canvas/Patient/ECGCollider"));
    float highest = 0;
    int frames = 0;
    ASSERT_TRUE(sim.until(
        [&] {
            // The fill is sampled before the tag is checked, so the frame in which the electrode
            // finishes still counts towards the highest value.
            highest = std::max(highest, fill());
            ++frames;
            return electrode.tag() == "Untagged";
        },
        2));
    EXPECT_GT(highest, 0.0f);
    EXPECT_LE(highest, 0.03f);
    // The condition runs once a frame, so at 60 frames a second this allows at most 35 frames.
    EXPECT_LT(frames / 60.0, 0.6) << "a third of a second after the first contact";
    release();
    sim.run(1);
    EXPECT_EQ(parent(electrode), "ECGCollider") << "the electrode stays on the patient";
    EXPECT_EQ(object(kTray + "7/Syringe").tag(), "MoveToolTag");
}

TEST_F(Station, AnElectrodeThatNamesNoHintHandsOnWithoutAnError) {
    open(2);
    // Overrides the scene's choice before the tool is enabled, so the electrode hands on to tool
    // 0, the mask, instead of the syringe in slot 7 as in the test above.
    component<New_ECG>(kTray + "5/Electrode").Nexttool = 0;
    enable(5);
    press_and_move(kTray + "5/Electrode", aim_at("Canvas/Patient/ECGCollider"));
    sim.run(0.6);
    release();
    EXPECT_EQ(object(kTray + "0/OxygenMask").tag(), "MoveToolTag");
    EXPECT_EQ(sim.errors(), 0);
}

// Enables tool first and then tool next in the given level; moves says whether first must have
// slid away by then.
struct PutAwayCase {
    int level, first, next;
    bool moves;
};

class PutAway : public Station, public ::testing::WithParamInterface<PutAwayCase> {};

TEST_P(PutAway, EnablingAToolPutsThePreviousOneAwayExceptFromToolFiveOnInTheCheckUpLevels) {
    const PutAwayCase& c = GetParam();
    open(c.level);
    enable(c.first);
    // The tools list holds the slots, and the tool itself is the slot's first child. The reference
    // is taken before the next tool is enabled so that the same object can be compared afterwards.
    engine::GameObject& previous =
        manager().tools[static_cast<size_t>(c.first)]->transform().get_child(0)->game_object();
    EXPECT_FLOAT_EQ(previous.transform().local_position().x, 0);
    enable(c.next);
    // A local x of 0 is the tool's place in the tray and 500 is where it goes when put away.
    EXPECT_FLOAT_EQ(previous.transform().local_position().x, c.moves ? 500 : 0);
    EXPECT_EQ(manager().tool.get(),
              &manager().tools[static_cast<size_t>(c.next)]->transform().get_child(0)->game_object());
}

// Levels 2 and 4 use the same pair, 5 then 6, with opposite results, which shows that the level
// decides and not just the tool number. Levels 1 and 3 try the steps on either side of tool 5.
INSTANTIATE_TEST_SUITE_P(HeartLevels, PutAway,
                         ::testing::Values(PutAwayCase{1, 3, 4, true}, PutAwayCase{3, 4, 5, false},
                                           PutAwayCase{2, 5, 6, false}, PutAwayCase{4, 5, 6, true}),
                         [](const auto& info) {
                             // Builds names such as "Level1_Tool3To4". The test framework accepts
                             // only letters, digits and underscores here, and the names must
                             // differ within the suite.
                             const PutAwayCase& c = info.param;
                             return "Level" + std::to_string(c.level) + "_Tool" + std::to_string(c.first) +
                                    "To" + std::to_string(c.next);
                         });

TEST_F(Station, AHintBeyondTheListOnlyHidesTheHand) {
    open(1);
    manager().EnableTool(0);
    sim.run(1.2);
    // The hand must be showing first, otherwise finding it hidden at the end would prove nothing.
    EXPECT_TRUE(active("Canvas/HandHint"));
    manager().ShowHint(9);
    manager().DisbaleHint(9);
    EXPECT_FALSE(active("Canvas/HandHint"));
    EXPECT_EQ(sim.errors(), 0);
}

// Presses the placed syringe or the pump's bulb `gaps.size()` times, each `gap` seconds after the last.
class Presses : public Station {
  protected:
    // The wait comes before the tap, so the first press of a loop is also held back by gap, and a
    // gap of 0 presses at once.
    void press(const std::string& path, float gap) {
        sim.run(gap);
        ASSERT_TRUE(engine::testing::tap(sim, path)) << path;
    }
    // Brings the angle into the range from 0 up to 360, so -90 reads as 270 and a full 360 as 0.
    // An angle just below 0 therefore reads close to 360, not close to 0.
    float needle() {
        float z = object("Canvas/MachineHolder/BPMachine/Gauge/Needle").transform().local_euler_angles().z;
        return std::fmod(z + 360.0f, 360.0f);
    }
    void placeCuff() {
        enable(3);
        ASSERT_TRUE(engine::testing::drag(sim, kTray + "3/BPCuff", "Canvas/Patient/BPCollider", 0.3f));
        sim.run(0.8);
    }
};

const std::string kBulb = "Canvas/MachineHolder/BPMachine/BulbButton";

TEST_F(Presses, SixSlowSqueezesReadTheBloodPressure) {
    open(3);
    placeCuff();
    // Five squeezes bring the needle round to 0, but the reading is not announced until the sixth.
    for (int i = 0; i < 5; ++i)
        press(kBulb, 0.5f);
    sim.run(0.5);
    EXPECT_NEAR(needle(), 0, 0.5f);
    EXPECT_EQ(plays("HeartBpMax"), 0);
    // The half second since the fifth squeeze has already run above, so a gap of 0 still makes
    // this a slow press.
    press(kBulb, 0);
    EXPECT_EQ(plays("HeartBpMax"), 1);
    EXPECT_EQ(object(kBulb + "/Bulb").tag(), "Untagged");
    // Calls the machine directly rather than tapping the untagged bulb, so it is the machine
    // itself that has to ignore the press. The click count stays at 5 because the sixth squeeze
    // played HeartBpMax instead.
    component<SP_BPMachine>("Canvas/MachineHolder/BPMachine").Press();
    EXPECT_EQ(plays("HeartBpClick"), 5) << "presses after the reading are ignored";
    sim.run(2.5);
    EXPECT_EQ(object(kTray + "5/Electrode").tag(), "MoveToolTag") << "level 3 goes on with tool 5";
}

TEST_F(Presses, AHurriedSqueezeWarnsAndStartsTheCountAgain) {
    open(3);
    placeCuff();
    for (int i = 0; i < 3; ++i)
        press(kBulb, 0.5f);
    // Coming 0.15 s after the last squeeze, this is too fast. The bulb loses its tag at once and
    // has it back within 0.3 s, with the needle returned to 180.
    press(kBulb, 0.15f);
    EXPECT_EQ(plays("HeartAlarmSound"), 1);
    EXPECT_EQ(plays("HeartOnBpCheckWrong"), 1);
    EXPECT_EQ(object(kBulb + "/Bulb").tag(), "Untagged");
    sim.run(0.3);
    EXPECT_EQ(object(kBulb + "/Bulb").tag(), "ClickToolTag");
    EXPECT_NEAR(needle(), 180, 0.5f);
    EXPECT_NEAR(object("Canvas/SlowDown/SlowDownText").transform().local_scale().x, 1, 0.01f);
    // If the three squeezes before the warning still counted, these five would go past the sixth
    // and give the reading.
    for (int i = 0; i < 5; ++i)
        press(kBulb, 0.5f);
    EXPECT_EQ(plays("HeartBpMax"), 0) << "the count started again from nothing";
    press(kBulb, 0.5f);
    EXPECT_EQ(plays("HeartBpMax"), 1);
    sim.run(2);
    // The warning puts itself away: its text shrinks back to scale 0 and its image is switched
    // off.
    EXPECT_FLOAT_EQ(object("Canvas/SlowDown/SlowDownText").transform().local_scale().x, 0);
    EXPECT_FALSE(component<engine::Image>("Canvas/SlowDown").enabled());
}

TEST_F(Presses, AHurriedPressAfterTheFifthSqueezeIsASixthSqueeze) {
    open(3);
    placeCuff();
    for (int i = 0; i < 5; ++i)
        press(kBulb, 0.5f);
    // Just as fast as the press that raised the alarm after three squeezes, but after five it is
    // taken as an ordinary squeeze with a click. The reading then waits for the next press.
    press(kBulb, 0.15f);
    sim.run(0.4);
    EXPECT_EQ(plays("HeartAlarmSound"), 0);
    EXPECT_EQ(plays("HeartBpClick"), 6);
    // Turned on past 0 from wherever the fifth turn had brought it.
    EXPECT_GT(needle(), 300);
    // Together with the 0.4 s already run, this press comes 0.6 s after the last one and so is a
    // slow one.
    press(kBulb, 0.2f);
    EXPECT_EQ(plays("HeartBpMax"), 1);
}

const std::string kSyringe = "Canvas/Patient/InjectionCollider/Syringe/SyringeMoving";

TEST_F(Presses, AHurriedSyringeWarnsAndRefillsThenFiveSlowPressesFinishAndHandOn) {
    open(2);
    enable(7);
    // Taken while the syringe is in its slot; during the presses it hangs under InjectionCollider,
    // and the reference is used at the end to see it back in Slot7.
    engine::GameObject& syringe = object(kTray + "7/Syringe");
    ASSERT_TRUE(engine::testing::drag(sim, kTray + "7/Syringe", "Canvas/Patient/InjectionCollider", 0.3f));
    sim.run(0.5);
    press(kSyringe, 0);
    // Only 0.1 s after the first press, so it sets off the alarm; the piston then returns to -157
    // and the medicine to a scale of 0.8, the refilled state.
    press(kSyringe, 0.1f);
    EXPECT_EQ(plays("HeartAlarmSound"), 1);
    sim.run(0.4);
    const std::string piston = kSyringe + "/Piston";
    EXPECT_NEAR(object(piston).transform().local_position().y, -157, 0.01f);
    EXPECT_NEAR(object(kSyringe + "/Medicine").transform().local_scale().y, 0.8f, 0.001f);
    for (int i = 0; i < 4; ++i)
        press(kSyringe, 0.45f);
    // One insert sound from the press before the warning and four from the slow ones; the hurried
    // press made none.
    EXPECT_EQ(plays("HeartInjectionInsertSound"), 5);
    sim.run(0.3);
    // Four counted presses move the piston 20 each, 80 in all. The press before the warning adds
    // nothing because the refill undid it.
    EXPECT_NEAR(object(piston).transform().local_position().y, -157 + 80, 0.01f);
    press(kSyringe, 0.2f);
    EXPECT_EQ(plays("HeartInjectionInsertSound"), 5) << "the fifth press finishes";
    sim.run(1.5);
    EXPECT_EQ(parent(syringe), "Slot7");
    EXPECT_EQ(object(kTray + "8/Cloth").tag(), "MoveToolTag")
        << "the syringe hands on to the tool the scene names";
}

TEST_F(Station, TheClothHandsOnTwoSecondsAfterItLands) {
    open(3);
    enable(8);
    ASSERT_TRUE(engine::testing::drag(sim, kTray + "8/Cloth", "Canvas/Patient/ClothCollider", 0.2f));
    // The dragged cloth is hidden and a separate cloth object on the patient appears in its place,
    // so the two are checked apart.
    EXPECT_FALSE(active(kTray + "8/Cloth"));
    EXPECT_TRUE(active("Canvas/Patient/ClothCollider/ClothOnPatient"));
    EXPECT_FALSE(component<engine::Image>("Canvas/Patient/PatientForehead").enabled());
    // At 1.5 s the next tool must still be waiting; the 0.6 s that follow make 2.1 s, just past
    // the two-second delay.
    sim.run(1.5);
    EXPECT_EQ(object(kTray + "9/GlucoseMeter").tag(), "Untagged");
    sim.run(0.6);
    EXPECT_EQ(object(kTray + "9/GlucoseMeter").tag(), "MoveToolTag");
}

class Capsule : public Station, public ::testing::WithParamInterface<int> {};

TEST_P(Capsule, EndsLevelOneAndHandsOnInLevelsTwoAndThree) {
    int level = GetParam();
    open(level);
    enable(6);
    ASSERT_TRUE(engine::testing::drag(sim, kTray + "6/Capsule", "Canvas/Patient/CapsuleCollider", 0.2f));
    // Stops shortly after the ten-second clock, while the hand-on is still to come; the check
    // after a further 1.5 s sees the outcome.
    sim.run(10.5);
    EXPECT_EQ(object(kTray + "5/Electrode").tag(), "Untagged") << "the clock runs 10 s first";
    sim.run(1.5);
    // Comparing with level == 1 tests both directions: level 1 must show the popup and leave the
    // electrode alone, while levels 2 and 3 must do the reverse.
    EXPECT_EQ(active("Canvas/LevelComplete/CompletePopup"), level == 1);
    EXPECT_EQ(object(kTray + "5/Electrode").tag(), level == 1 ? "Untagged" : "MoveToolTag");
}

INSTANTIATE_TEST_SUITE_P(HeartLevels, Capsule, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
