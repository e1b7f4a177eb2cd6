/*
 * Plays the check-up level through simulated drags and taps and checks its turns, readings, level
 * end and ways out. The fixture opens the scene as level 1, and many tests then set processedTool
 * to jump to a later tool without playing the earlier ones. Waits run on simulated time and are
 * chosen to outlast the animation or delay under test. The leaving cases also open the teeth
 * scene, because both levels end in a popup with the same buttons.
 */
#include <string>
#include <vector>

#include "dentist/checkup/CheckupTools.h"
#include "dentist/checkup/GameplayCommonManager.h"
#include "dentist/frame/Constants_Dentist.h"
#include "dentist/frame/NewSelectionManager.h"
#include "dentist/teeth/GameplayMainManager.h"
#include "dentist/tests/DentistTestSupport.h"
#include "engine/Prefs.h"
#include "engine/testing/SimInput.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Text.h"

namespace {

using namespace dentist;

using dentisttest::DentistScene;

// Entry 0 is empty so that a tool's number, counted from 1, is also its index here and in
// kTargets: tool 2 is the thermometer and goes to the temperature target.
const char* const kTools[] = {"", "Canvas/BottomBar/Slot1/OxygenMask", "Canvas/BottomBar/Slot2/Thermometer",
                              "Canvas/BottomBar/Slot3/HeartMonitor", "Canvas/BottomBar/Slot4/Cuff"};
const char* const kTargets[] = {"", "Canvas/Patient/Working/OxygenTarget",
                                "Canvas/Patient/Working/TemperatureTarget",
                                "Canvas/Patient/Working/HeartTarget", "Canvas/Patient/Working/StethoTarget"};

const char* const kPraise = "DentistGoodJob";

class Checkup : public DentistScene {
  protected:
    void SetUp() override {
        // The level number is static and other tests change it, so it is set again before the
        // scene opens.
        Constants_Dentist::GP_NO = 1;
        open("GameplayCommon_Dentist");
    }
    GameplayCommonManager& manager() { return component<GameplayCommonManager>("GameplayCommonManager"); }
    bool pulsing(const std::string& path) { return component<engine::TweenScale>(path).enabled(); }
};

// Only the tool whose turn it is moves; the others stay in the tray, whatever the finger does.
TEST_F(Checkup, AToolOutOfTurnIgnoresTheFinger) {
    // Tool 1 has the turn in a fresh scene, so only 2 to 4 are out of turn.
    for (int tool = 2; tool <= 4; ++tool) {
        SCOPED_TRACE(kTools[tool]);
        engine::Vector3 before = object(kTools[tool]).transform().position();
        drag(kTools[tool], kTargets[tool], 0.3f);
        sim.run(0.5);
        EXPECT_TRUE(active(kTools[tool])) << "still in its slot";
        EXPECT_EQ(object(kTools[tool]).transform().position(), before);
    }
    // Still 1: none of the three drags moved the turn on.
    EXPECT_EQ(manager().processedTool, 1);
}

TEST_F(Checkup, ALetGoOffTargetGlidesHomeAndPulsesAgain) {
    engine::Vector3 home = object(kTools[1]).transform().position();
    std::string error;
    // The point lies away from the target, so the release counts as a miss.
    ASSERT_TRUE(engine::testing::drag_to_point(sim, kTools[1], {3, 2}, 0.2f, 0.4f, &error)) << error;
    sim.run(0.6);
    EXPECT_EQ(object(kTools[1]).transform().position(), home);
    EXPECT_TRUE(pulsing(kTools[1]));
    EXPECT_EQ(manager().processedTool, 1);
}

TEST_F(Checkup, TheCuffCountsElevenPressesAndTheNeedleStopsThere) {
    manager().processedTool = 4;
    drag(kTools[4], kTargets[4]);
    const std::string cuff = "Canvas/Patient/Working/Cuff";
    auto& stetho = component<StethoTool>(cuff);
    ASSERT_TRUE(stetho.isCollided);
    // The cap of 20 ends the loop if the reading never completes; the count check below then fails
    // instead of the test hanging.
    while (!stetho.toolProcessed && stetho.pressCount < 20) {
        tap(cuff);
        sim.run(0.1);
    }
    EXPECT_EQ(stetho.pressCount, 11);
    EXPECT_EQ(stetho.rotationValue, -290);
    tap(cuff);
    EXPECT_EQ(stetho.pressCount, 11) << "pressing on after the reading changes nothing";
    // After the fourth tool the turn goes to 5, which is no tool but the star at the end of the
    // bar.
    ASSERT_TRUE(sim.until([&] { return manager().processedTool == 5; }, 4));
    EXPECT_TRUE(pulsing("Canvas/BottomBar/Slot5/Star")) << "the bar's last entry lights up";
    EXPECT_FALSE(pulsing(kTools[4]));
    EXPECT_EQ(plays(kPraise), 1);
    // Just over the one-second delay between praise and popup.
    sim.run(1.1);
    EXPECT_TRUE(active("Canvas/LevelComplete/CompletePopup")) << "the popup a second after the praise";
}

// One case: the number to count up to and the face object that must then be active.
struct Reading {
    int target;
    const char* face;
};

class ThermometerReading : public Checkup, public ::testing::WithParamInterface<Reading> {};

// The read-out counts up to its target; a fever (100 and above) shows the pain face, below it the happy face.
TEST_P(ThermometerReading, TheFaceFollowsTheReading) {
    manager().processedTool = 2;
    drag(kTools[2], kTargets[2]);
    const std::string readOut = "Canvas/TemperatureMachine";
    ASSERT_TRUE(active(readOut));
    auto& machine = component<MachineOfThermometer>(readOut);
    // Fixing the target after the drag makes the case independent of the number the machine would
    // otherwise use.
    machine.random = GetParam().target;
    ASSERT_TRUE(sim.until([&] { return machine.value == GetParam().target; }, 7));
    // A short pause after the last count, so the face has time to change.
    sim.run(0.3);
    EXPECT_TRUE(active(std::string("Canvas/Patient/Head/") + GetParam().face));
    EXPECT_EQ(component<engine::Text>(readOut + "/Value").text, std::to_string(GetParam().target));
}

// 99 and 100 sit on either side of the fever limit, so a limit off by one would fail one of them;
// 98 and 103 stand for the plain cases.
INSTANTIATE_TEST_SUITE_P(Targets, ThermometerReading,
                         ::testing::Values(Reading{98, "Happy"}, Reading{99, "Happy"}, Reading{100, "Pain"},
                                           Reading{103, "Pain"}),
                         [](const ::testing::TestParamInfo<Reading>& info) {
                             // Names each case by its target, so a failing run shows the number,
                             // such as 100.
                             return std::to_string(info.param.target);
                         });

// However often the end is asked for, one level end: one payment, one event, one key.
TEST_F(Checkup, TheLevelEndsOnce) {
    // The end is asked for twice at once, and the popup once more after the first end has run its
    // course, to cover both early and late repeats.
    manager().GamePlayEnd();
    manager().GamePlayEnd();
    sim.run(1.5);
    manager().ShowLevelCompletePopup();
    sim.run(1);
    // One payment is 100 coins; a repeated one would show here as 200.
    EXPECT_EQ(sim.prefs().get_int("TotalCoins"), 100);
    EXPECT_EQ(levelEvents("Completed"), std::vector<std::string>{"Level1"});
    EXPECT_EQ(sim.prefs().get_int("level_1_unlock_Dentist"), 1);
    EXPECT_TRUE(active("Canvas/LevelComplete/CompletePopup"));
}

// A bar without the fifth entry cannot light it: that is logged and skipped, and the level still ends.
TEST_F(Checkup, ABarWithoutItsLastEntryStillEnds) {
    // Five entries are the indexes 0 to 4, so when NextTool steps from 4 to 5 there is no entry to
    // light.
    manager().bottomBarTools.resize(5);
    manager().processedTool = 4;
    manager().NextTool();
    sim.run(1.5);
    bool logged = false;
    // Searches all warnings, since others may have been logged in the same run.
    for (auto& e : sim.trace().find("log", "warning"))
        logged = logged || e.data.get<std::string>().find("no tool slot 5") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_TRUE(manager().ended());
    EXPECT_EQ(levelEvents("Completed"), std::vector<std::string>{"Level1"});
}

TEST_F(Checkup, AnotherLevelNumberPaysAndLogsItsOwnNumberButOpensNothing) {
    // Set after the scene has opened as level 1, so the end must read the number at that moment to
    // log Level4.
    Constants_Dentist::GP_NO = 4;
    manager().GamePlayEnd();
    sim.run(1.5);
    EXPECT_EQ(sim.prefs().get_int("TotalCoins"), 100);
    EXPECT_EQ(levelEvents("Completed"), std::vector<std::string>{"Level4"});
    // The unlock key belongs to level 1 alone and must not appear for level 4.
    EXPECT_FALSE(sim.prefs().has_key("level_1_unlock_Dentist"));
}

struct Leaving {
    const char* name;
    const char* scene;
    int level;
    const char* button;
    const char* to;
    bool fromDone;  // whether the next teeth-level load may skip its interstitial
};

class DentistLeaving : public DentistScene, public ::testing::WithParamInterface<Leaving> {};

// The popup's Done returns to the dentist selection; the check-up's home goes to the hub, the teeth scene's
// to the selection. Only Done marks the way back as a Done.
TEST_P(DentistLeaving, ThePopupButtonLeadsToItsScene) {
    const Leaving& l = GetParam();
    Constants_Dentist::GP_NO = l.level;
    // Teeth levels count from 0 starting at level 2, so level 4 becomes index 2.
    GameplayMainManager::currentLevelIndex = l.level - 2;
    // Static, so a Done case run earlier could leave it true and spoil the check for a home
    // button.
    NewSelectionManager::FromNextButton_Dentist = false;
    boot(false);  // the way out asks the date gate whether to show its interstitial
    open(l.scene);
    if (l.level == 1)
        component<GameplayCommonManager>("GameplayCommonManager").ShowLevelCompletePopup();
    else
        component<GameplayMainManager>("GameplayMainManager").ShowLevelCompletePopup();
    // Leaves the popup time to come up before its button is tapped.
    sim.run(4);
    tap(std::string("Canvas/LevelComplete/CompletePopup/") + l.button);
    ASSERT_TRUE(sim.until([&] { return sim.scene() == l.to; }, 5)) << sim.scene();
    EXPECT_EQ(NewSelectionManager::FromNextButton_Dentist, l.fromDone);
}

// Both teeth buttons lead to the same scene, so only the last value tells them apart; the check-up
// buttons differ in scene as well.
INSTANTIATE_TEST_SUITE_P(
    Buttons, DentistLeaving,
    ::testing::Values(
        Leaving{"CheckupDone", "GameplayCommon_Dentist", 1, "DoneButton", "SelectionScreen_Dentist", true},
        Leaving{"CheckupHome", "GameplayCommon_Dentist", 1, "HomeButton", "ModeSelection", false},
        Leaving{"TeethDone", "GameplayMain_Dentist", 4, "DoneButton", "SelectionScreen_Dentist", true},
        Leaving{"TeethHome", "GameplayMain_Dentist", 4, "HomeButton", "SelectionScreen_Dentist", false}),
    [](const ::testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });

}  // namespace
