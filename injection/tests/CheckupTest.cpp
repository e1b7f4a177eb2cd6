#include <cmath>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "frame/Exit_HeartInjection.h"
#include "injection/blooddraw/CheckupTools.h"
#include "injection/blooddraw/GamePlayManagers.h"
#include "injection/blooddraw/Plunger.h"
#include "injection/blooddraw/Rub.h"
#include "injection/frame/StaticVariables.h"
#include "injection/tests/InjectionTestSupport.h"

namespace {

using Injection_Module::BPToolScript;
using Injection_Module::StaticVariables;
using injectiontest::InjectionScene;

class InjectionCheckup : public InjectionScene {
  protected:
    void openFor(int patient) {
        StaticVariables::CharacterSelect = patient;
        open("GamePlay1_Injection", 2.5f);
    }
    BPToolScript& pump() { return component<BPToolScript>("Canvas/DragLayer/Cuff/Moveable"); }
    float needle() { return object("Canvas/Machines/BPReader/Needle").transform().local_euler_angles().z; }
    // The cuff on the arm, the meter in and the bulb open.
    void cuffOn(int patient) {
        drag("Canvas/Tray1/Cuff", "Canvas/Patients/Patient" + std::to_string(patient) + "/BpCollider");
        sim.run(1.3);
        ASSERT_TRUE(pump().toolProcessed);
    }
    void press(float after) {
        pump().Press();
        pump().Unpress();
        sim.run(after);
    }
};

TEST_F(InjectionCheckup, PatientOneGetsTheBabyRoomAndItsOwnHints) {
    openFor(1);
    EXPECT_TRUE(active("Canvas/BabyBG"));
    EXPECT_FALSE(active("Canvas/Chair"));
    EXPECT_TRUE(active("Canvas/Hints/CuffHintBaby"));
    EXPECT_FALSE(active("Canvas/Hints/CuffHint"));
}

// Six paced presses turn the needle down 15 degrees each; the seventh finishes however fast it comes.
TEST_F(InjectionCheckup, SixPacedPumpsThenTheSeventhFinishes) {
    openFor(3);
    cuffOn(3);
    for (int i = 0; i < 6; ++i)
        press(0.5f);
    EXPECT_EQ(pump().clicks, 6);
    EXPECT_NEAR(needle(), 90, 0.5);
    press(0.1f);
    EXPECT_TRUE(pump().done());
    EXPECT_FALSE(active("Canvas/Machines/BPReader/SlowDown")) << "a fast press after six is no warning";
    sim.run(4.5);
    EXPECT_TRUE(component<Injection_Module::ThermometerTool>("Canvas/Tray1/Thermometer").canMove)
        << "the thermometer is next";
    EXPECT_NEAR(needle(), 180, 0.5) << "the needle has fallen back";
}

// Two presses within 0.3 s warn the child and start the count over; the warning goes once the pump reopens
// (left on, it would blink for the rest of the scene).
TEST_F(InjectionCheckup, ATooFastPumpWarnsAndStartsOver) {
    openFor(2);
    cuffOn(2);
    press(0.5f);
    press(0.1f);
    press(0.1f);
    EXPECT_EQ(pump().clicks, 0);
    EXPECT_FALSE(pump().toolProcessed);
    EXPECT_TRUE(active("Canvas/Machines/BPReader/SlowDown"));
    sim.run(0.3);
    EXPECT_TRUE(pump().toolProcessed);
    EXPECT_FALSE(active("Canvas/Machines/BPReader/SlowDown"));
    EXPECT_NEAR(needle(), 180, 0.5);
    for (int i = 0; i < 7; ++i)
        press(0.5f);
    EXPECT_TRUE(pump().done());
}

TEST_F(InjectionCheckup, PressesBeforeTheMeterIsInAreIgnoredAndTheFaceHurtsOnce) {
    openFor(4);
    drag("Canvas/Tray1/Cuff", "Canvas/Patients/Patient4/BpCollider");
    press(0.5f);
    EXPECT_EQ(pump().clicks, 0);
    sim.run(0.8);
    press(0.5f);
    EXPECT_TRUE(active("Canvas/Patients/Patient4/Pain"));
    press(0.1f);
    EXPECT_FALSE(active("Canvas/Patients/Patient4/Pain"));
    press(0.5f);  // too fast: the count starts over
    EXPECT_EQ(pump().clicks, 0);
    press(0.5f);
    EXPECT_EQ(pump().clicks, 1);
    EXPECT_FALSE(active("Canvas/Patients/Patient4/Pain")) << "the pain does not come back";
}

// A miss flies the tool home, where it can be taken again 0.31 s later; a drag of a waiting tool does
// nothing at all.
TEST_F(InjectionCheckup, AMissReturnsTheToolAndAWaitingToolStaysPut) {
    openFor(1);
    drag("Canvas/Tray1/Thermometer", "Canvas/Patients/Patient1/TemperatueColl");
    sim.run(0.5);
    EXPECT_TRUE(active("Canvas/Tray1/Thermometer/Stationary"));
    EXPECT_TRUE(active("Canvas/Hints/CuffHintBaby")) << "not even the cuff's hint is touched";
    drag("Canvas/Tray1/Cuff", "Canvas/Background", 0.1f);
    EXPECT_TRUE(active("Canvas/Tray1/Cuff")) << "back under the tray";
    EXPECT_FALSE(component<engine::Image>("Canvas/Tray1/Cuff").raycast_target);
    sim.run(0.35);
    EXPECT_TRUE(component<engine::Image>("Canvas/Tray1/Cuff").raycast_target);
    EXPECT_TRUE(active("Canvas/Hints/CuffHintBaby"));
    cuffOn(1);
}

// Patient 1's cuff shrinks to 0.6 and tilts by 10 degrees; the finish resets the size, not the tilt.
TEST_F(InjectionCheckup, TheBabysCuffKeepsItsTiltInTheTray) {
    openFor(1);
    cuffOn(1);
    engine::Transform& cuff = object("Canvas/DragLayer/Cuff").transform();
    EXPECT_NEAR(cuff.local_scale().x, 0.6, 0.01);
    EXPECT_NEAR(cuff.local_euler_angles().z, 10, 0.5);
    for (int i = 0; i < 7; ++i)
        press(0.5f);
    sim.run(4);
    engine::Transform& back = object("Canvas/Tray1/Cuff").transform();
    EXPECT_NEAR(back.local_scale().x, 1, 0.01);
    EXPECT_NEAR(back.local_euler_angles().z, 10, 0.5);
}

TEST_F(InjectionCheckup, TheThermometerStopsAtPointSevenTwoAndTheStethoscopeOpensThePopup) {
    openFor(5);
    cuffOn(5);
    for (int i = 0; i < 7; ++i)
        press(0.5f);
    sim.run(4);
    drag("Canvas/Tray1/Thermometer", "Canvas/Patients/Patient5/TemperatueColl");
    sim.run(2.5);
    EXPECT_NEAR(component<engine::Image>("Canvas/Machines/ThermometerPanel/Bar").fill_amount(), 0.72, 0.005);
    sim.run(2);
    drag("Canvas/Tray1/Stethoscope", "Canvas/Patients/Patient5/SthethColl");
    sim.run(5.1);
    EXPECT_FALSE(active("Canvas/PopupGP"));
    sim.run(0.8);
    EXPECT_TRUE(active("Canvas/PopupGP"));
    EXPECT_TRUE(frame::Exit_HeartInjection::stopAtLoading) << "the back key no longer opens the exit popup";
}

}  // namespace

namespace {

using Injection_Module::PlungerStroke;

struct StrokeCase {
    const char* name;
    float start;
    PlungerStroke stroke;
    int events;
};

class InjectionPlunger : public ::testing::TestWithParam<StrokeCase> {};

// Each counted event moves the handle by the stroke's step, however far the pointer went; the stroke ends on
// the event that reaches its end.
TEST_P(InjectionPlunger, CountsOnlyEventsThatMoveTheStrokesWay) {
    const StrokeCase& c = GetParam();
    engine::Transform handle;
    handle.set_local_position({3, c.start, 0});
    int counted = 0;
    float last = 0;
    bool ended = false;
    for (int event = 0; event < 400 && !ended; ++event) {
        // Every third event goes the wrong way and changes nothing.
        float pointer = event % 3 == 2 ? last - 4 * c.stroke.pointer : last + 4 * c.stroke.pointer;
        if (c.stroke.open(handle) && c.stroke.counts(pointer, last)) {
            ++counted;
            ended = c.stroke.advance(handle);
        }
        last = pointer;
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(counted, c.events);
    EXPECT_FLOAT_EQ(handle.local_position().x, 3);
}

INSTANTIATE_TEST_SUITE_P(Strokes, InjectionPlunger,
                         ::testing::Values(StrokeCase{"MedicineDraw", 63, {-58, -1.25f, +1}, 97},
                                           StrokeCase{"MedicinePush", -58, {63, 1.25f, +1}, 97},
                                           StrokeCase{"LabPushDown", -58, {40, 1.25f, -1}, 79}),
                         [](const ::testing::TestParamInfo<StrokeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(InjectionRub, TheThirtyFourthContactEndsTheRub) {
    float amount = 0;
    int contacts = 0;
    while (!Injection_Module::rub_once(amount))
        ++contacts;
    EXPECT_EQ(contacts + 1, 34);
}

}  // namespace
