/*
 * Drives one medical tool at a time with simulated input and samples its display or picture while
 * the simulation runs, so a whole count, blink or sweep is checked and not just its last value.
 * The fixture opens a scene at a level, puts the story away and slides the tool in; each test then
 * drags the tool to its target and waits on conditions with a time limit. Sampling has to begin
 * before the count does, because a value that has already passed cannot be seen again.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heart/angioplasty/ANG_rod.h"
#include "heart/checkup/NurseStory.h"
#include "heart/checkup/SP_ECG.h"
#include "heart/checkup/SP_Manager.h"
#include "heart/checkup/SP_Sugar.h"
#include "heart/checkup/SP_Therm.h"
#include "heart/tests/HeartTestSupport.h"
#include "tests/CaseName.h"

namespace {

using namespace heart;

using hearttest::HeartTest;

// The tool number is appended to this, so tool 4 is found under Canvas/Tray/Slot4.
const std::string kTray = "Canvas/Tray/Slot";

// The check-up station with the nurse's story put away and tool `tool` slid into the tray.
class Readouts : public HeartTest {
  protected:
    void open(int level, int tool) {
        bootInto("Angina_Char1", level);
        component<NurseStory>("Canvas/Story").HideDiscription();
        sim.run(0.4);
        component<SP_Manager>("Canvas/Station").EnableTool(tool);
        sim.run(1);
    }
    // Every value a display shows, in order, until `done` holds.
    std::vector<int> watch(engine::Text& display, const std::function<bool()>& done, double timeout) {
        // A value is added only when it differs from the last one, so samples of 0, 0, 1, 1, 2
        // give {0, 1, 2}. Empty text is skipped because std::stoi throws on it, as it would on any
        // text that does not start with a number. A timeout is not reported: the caller gets the
        // values seen so far and has to notice from them.
        std::vector<int> shown;
        sim.until(
            [&] {
                if (!display.text.empty() && (shown.empty() || std::to_string(shown.back()) != display.text))
                    shown.push_back(std::stoi(display.text));
                // Asked after the display has been read, so the value that ends the watch is in
                // the list too.
                return done();
            },
            timeout);
        return shown;
    }
    // Both ends are included: counting(0, 3) is {0, 1, 2, 3}.
    static std::vector<int> counting(int from, int to) {
        std::vector<int> v;
        for (int i = from; i <= to; ++i)
            v.push_back(i);
        return v;
    }
    // The tag alone decides: a tool that can be picked up carries MoveToolTag, and the tests
    // expect a tool that reached its target to be Untagged.
    bool enabled(int tool, const std::string& name) {
        return object(kTray + std::to_string(tool) + "/" + name).tag() == "MoveToolTag";
    }
};

struct ThermCase {
    const char* name;
    int level;
    int reading;
    bool report;  // level 1's report popup comes before the next tool
};

// The parameter comes in through WithParamInterface because the fixture is already a
// testing::Test; TestWithParam would bring in a second one.
class Thermometer : public Readouts, public ::testing::WithParamInterface<ThermCase> {};

TEST_P(Thermometer, CountsOneByOneToItsLevelsReadingBlinksAndIsSentOut) {
    const ThermCase& c = GetParam();
    open(c.level, 2);
    SP_Therm& therm = component<SP_Therm>(kTray + "2/Thermometer");
    engine::Text& display = *therm.ThermText;
    // A quick move onto the patient, so that the watch below sees the count from its start.
    press_and_move(kTray + "2/Thermometer", aim_at("Canvas/Patient/ThermCollider"), 0.05f);
    // Negative until the count shows 1; the time is then taken once, so the idle 0 before the
    // count does not lengthen the measured span.
    float first = -1;
    std::vector<int> shown = watch(
        display,
        [&] {
            if (first < 0 && display.text == "1") first = sim.time();
            return display.text == std::to_string(c.reading);
        },
        15);
    release();
    EXPECT_EQ(shown, counting(0, c.reading)) << "the idle display, then the count from 1";
    // Going from 1 to the reading takes one step fewer than the reading, at 0.1 seconds each: 10.3
    // seconds for 104 and 9.8 for 99, both inside the watch's limit of 15.
    EXPECT_NEAR(sim.time() - first, (c.reading - 1) * 0.1f, 0.1f);

    // Four blinks, then the thermometer goes to its send-out place, not back to the tray.
    int hides = 0;
    // Only a change from visible to hidden counts, so a display that stays hidden for several
    // steps is one blink.
    bool was = true;
    sim.until(
        [&] {
            bool now = display.game_object().active_self();
            if (was && !now) ++hides;
            was = now;
            return !therm.handPicture->active_self();
        },
        4);
    EXPECT_EQ(hides, 4);
    sim.run(1);
    EXPECT_EQ(display.text, std::to_string(c.reading)) << "the count stops at the reading";
    engine::Vector3 at = therm.transform().local_position();
    EXPECT_NEAR(at.x, therm.SendOutPosition.x, 0.5f);
    EXPECT_NEAR(at.y, therm.SendOutPosition.y, 0.5f);
    EXPECT_EQ(therm.game_object().tag(), "Untagged");
    EXPECT_EQ(active("Canvas/ThermReport"), c.report);
    if (c.report) {
        // The next tool is checked on both sides of the tap, which shows that closing the report
        // is what releases it. Without a report, the cuff in slot 3 is ready with no tap at all.
        EXPECT_FALSE(enabled(4, "Catheter"));
        ASSERT_TRUE(engine::testing::tap(sim, "Canvas/ThermReport/OkButton"));
        EXPECT_TRUE(enabled(4, "Catheter"));
    } else {
        EXPECT_TRUE(enabled(3, "BPCuff"));
    }
}

INSTANTIATE_TEST_SUITE_P(HeartLevels, Thermometer,
                         ::testing::Values(ThermCase{"Level1", 1, 104, true},
                                           ThermCase{"Level2", 2, 99, false},
                                           ThermCase{"Level3", 3, 99, false}),
                         case_name::ByName());

TEST_F(Readouts, TheGlucoseMeterCountsFrom91ToARandomReadingThenReturnsAndEndsTheStation) {
    open(3, 9);
    SP_Sugar& meter = component<SP_Sugar>(kTray + "9/GlucoseMeter");
    engine::Text& display = *meter.sugar_reading;
    // The hand comes in as the meter is picked up; the playthroughs drop it on the finger there.
    ASSERT_TRUE(engine::testing::drag_to_point(sim, kTray + "9/GlucoseMeter", {0.42f, -2.08f}, 1));
    ASSERT_EQ(meter.game_object().tag(), "Untagged") << "the meter reached the finger";
    // The reading blinks once it has stopped.
    std::vector<int> shown = watch(
        display, [&] { return !display.text.empty() && !display.game_object().active_self(); }, 15);
    ASSERT_FALSE(shown.empty());
    // The reading is random, so the expected count is built from the last value seen, and the
    // range is checked on its own below.
    const int reading = shown.back();
    EXPECT_EQ(shown, counting(90, reading)) << "the idle display, then the count from 91";
    EXPECT_GE(reading, 160);
    EXPECT_LE(reading, 199);

    ASSERT_TRUE(sim.until([&] { return meter.transform().parent()->game_object().name() == "Slot9"; }, 8));
    sim.run(1);
    EXPECT_NEAR(meter.sugarPopup->transform().local_position().y, 980, 1) << "the hand leaves";
    EXPECT_EQ(display.text, std::to_string(reading)) << "the count stops at the reading";
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "5_HeartTransplant"; }, 4)) << "the station's end";
}

TEST_F(Readouts, TheStethoscopeBringsTheMonitorForThreeSweepsThenTheThermometer) {
    open(1, 1);
    SP_ECG& monitor = component<SP_ECG>("Canvas/ECGHolder/ECGMonitor");
    engine::Image& trace = *monitor.heart_beat;
    // Taken before the stethoscope lands, so that only the sound it starts is counted later.
    int beats = plays("HeartHeartbeat");
    engine::GameObject& steth = object(kTray + "1/Stethoscope");
    press_and_move(kTray + "1/Stethoscope", aim_at("Canvas/Patient/StethCollider"));
    ASSERT_TRUE(sim.until([&] { return steth.tag() == "Untagged"; }, 4));
    release();

    int sweeps = 0;
    float highest = 0;
    std::vector<float> tops;
    float last = trace.fill_amount();
    ASSERT_TRUE(sim.until(
        [&] {
            float now = trace.fill_amount();
            highest = std::max(highest, now);
            // A falling fill amount means that the trace has started over: samples of 0.5, 1 and
            // 0.2 close one sweep whose top was 1. The top is then reset, so that a later sweep
            // cannot borrow it.
            if (now < last) {
                ++sweeps;
                tops.push_back(highest);
                highest = 0;
            }
            last = now;
            return enabled(2, "Thermometer");
        },
        10));
    EXPECT_EQ(sweeps, 3);
    for (float top : tops)
        EXPECT_FLOAT_EQ(top, 1) << "each sweep draws the whole trace";
    EXPECT_EQ(plays("HeartHeartbeat"), beats + 1) << "one heartbeat sound for the three sweeps";
    EXPECT_NEAR(monitor.transform().local_position().x, 400, 1) << "the monitor went out again";
    EXPECT_EQ(steth.transform().parent()->game_object().name(), "Slot1");
}

TEST_F(Readouts, TheStentOpensAfterFourPumpsAndTheFifthEndsThePumping) {
    open(1, 4);
    ANG_rod& rod = component<ANG_rod>(kTray + "4/Catheter");
    ASSERT_TRUE(engine::testing::drag(sim, kTray + "4/Catheter", "Canvas/Patient/RodCollider", 0.3f));
    const std::string pump = "Canvas/AngioPopup/PumpPanel/PumpButton";
    ASSERT_TRUE(sim.until([&] { return active(pump); }, 2));
    sim.run(4.5);
    // The starting sizes are read before the first press, as every press below is measured against
    // them.
    const float deposit = rod.charbi1->transform().local_scale().y;
    const float stent = rod.jaali->transform().local_scale().x;
    ASSERT_NEAR(stent, 0.8f, 1e-4f) << "the scene's starting stent";
    for (int press = 1; press <= 4; ++press) {
        ASSERT_TRUE(engine::testing::tap(sim, pump));
        sim.run(0.3);
        // Each press adds 0.05 to the stent and the balloon, so 0.8 becomes 0.85 after the first
        // and 1.0 after the fourth. The deposit loses 0.085 of its height each time, 0.34 over the
        // four.
        EXPECT_NEAR(rod.jaali->transform().local_scale().x, stent + 0.05f * press, 1e-4f) << press;
        EXPECT_NEAR(rod.baloon->transform().local_scale().x, stent + 0.05f * press, 1e-4f) << press;
        EXPECT_NEAR(rod.charbi1->transform().local_scale().y, deposit - 0.085f * press, 1e-4f) << press;
        EXPECT_TRUE(component<engine::Button>(pump).interactable);
    }
    ASSERT_TRUE(engine::testing::tap(sim, pump));
    EXPECT_FALSE(component<engine::Button>(pump).interactable) << "the fifth press ends the pumping";
    EXPECT_NEAR(rod.jaali->transform().local_scale().x, 1, 1e-4f) << "and grows nothing";
    sim.run(2);
    // Up to here the balloon and the stent had the same width; now only the balloon shrinks.
    EXPECT_NEAR(rod.baloon->transform().local_scale().x, 0.29f, 0.01f) << "the balloon is let down";
    EXPECT_NEAR(rod.jaali->transform().local_scale().x, 1, 1e-4f) << "the stent stays open";
    ASSERT_TRUE(sim.until([&] { return active("Canvas/LevelComplete/CompletePopup"); }, 5));
}

}  // namespace
