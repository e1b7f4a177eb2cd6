// The sub-game popups of heart levels 5 to 7 in the transplant scene, played through the finger.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "heart/heartblock/HB_Dropper.h"
#include "heart/heartblock/HB_Laser.h"
#include "heart/heartblock/HB_Manager.h"
#include "heart/heartblock/HB_Vacumm.h"
#include "heart/repair/HER_SubManager.h"
#include "heart/repair/HER_Targets.h"
#include "heart/tests/HeartTestSupport.h"
#include "heart/valve/VALVE_Tool.h"
#include "heart/valve/VALVE_Tools.h"

namespace {

using namespace heart;

using hearttest::HeartTest;

const std::string kBlock = "Canvas/HeartBlockPopup";

class HeartBlock : public HeartTest {
  protected:
    // Level 5 from its start button to the first tool in the tray, artery 0 open.
    void open() {
        bootInto("5_HeartTransplant", 5);
        sim.run(1.6);
        ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Story/StoryPanel/StartButton"));
        sim.run(2.4);  // the fade over the opening has cleared
        ASSERT_TRUE(engine::testing::tap(sim, kBlock + "/Arteries/ArteryButtons/Artery0"));
        sim.run(1.6);
    }
    std::string spot(const char* name) { return kBlock + "/Zoom0/Spots/" + name; }
    // A spot's box is switched off once its tool has finished with it, so a disabled box stands
    // for a burnt plaque as well as a cleared clot.
    bool burnt(const char* name) { return !component<engine::BoxCollider2D>(spot(name)).enabled(); }
    HB_Laser& laser() { return component<HB_Laser>(kBlock + "/Tray/Slot0/Laser"); }
    HB_Vacumm& vacuum() { return component<HB_Vacumm>(kBlock + "/Tray/Slot1/Vacuum"); }
    // Holds `tool` over `target` for `seconds`, then lets go.
    void hold(const std::string& tool, const char* target, double seconds) {
        press_and_move(tool, aim_at(spot(target)));
        sim.run(seconds);
        release();
        sim.frames(2);
    }
    // Each hold lasts a little over the 3 s a plaque can need. The pause between them lets the
    // laser get back to its slot, where the second hold picks it up, and the last wait covers the
    // change to the vacuum.
    void burnBothPlaques() {
        hold(kBlock + "/Tray/Slot0/Laser", "LaserSpot0", 3.3);
        sim.run(0.5);
        hold(kBlock + "/Tray/Slot0/Laser", "LaserSpot1", 3.3);
        sim.run(1.5);
    }
};

TEST_F(HeartBlock, TheArteryTapOpensOneZoomAndTheToolsComeInOrder) {
    open();
    EXPECT_FALSE(active(kBlock + "/Arteries/ArteryButtons")) << "no second artery can be tapped";
    EXPECT_FALSE(active(kBlock + "/Arteries/Markers/Marker0"));
    EXPECT_TRUE(active(kBlock + "/Arteries/Markers/Marker1"));
    EXPECT_NEAR(object(kBlock + "/Zoom0").transform().local_position().y, 0, 0.01);
    // Zoom0 has come to the centre while Zoom1 is still parked far below.
    EXPECT_LT(object(kBlock + "/Zoom1").transform().local_position().y, -500);
    // The number runs one ahead of the slot: 1 while the laser in Slot0 is in play, 2 once the
    // vacuum in Slot1 is.
    EXPECT_EQ(component<HB_Manager>(kBlock).tool_no, 1);
    EXPECT_TRUE(laser().compare_tag("MoveToolTag"));
    EXPECT_TRUE(vacuum().compare_tag("Untagged"));
}

// The laser's 3 s are contact time summed over plaques since the last one burnt; leaving keeps the count.
TEST_F(HeartBlock, TheLaserBurnsAPlaqueAfterThreeSecondsOfContactSummedOverPlaques) {
    open();
    hold(kBlock + "/Tray/Slot0/Laser", "LaserSpot0", 1.8);
    EXPECT_FALSE(burnt("LaserSpot0"));
    EXPECT_EQ(laser().collision_no, 0);
    sim.run(0.5);
    // Neither hold reaches 3 s alone, so a plaque burning during this one shows that the time
    // spent on the first plaque was carried over.
    hold(kBlock + "/Tray/Slot0/Laser", "LaserSpot1", 1.0);
    EXPECT_FALSE(burnt("LaserSpot0"));
    EXPECT_TRUE(burnt("LaserSpot1")) << "the second plaque needed only what the first had left";
    EXPECT_EQ(laser().collision_no, 1);
    // Burning a plaque sets the timer back to the full 3 s for the next one.
    EXPECT_FLOAT_EQ(laser().timer, 3);
    EXPECT_TRUE(laser().compare_tag("MoveToolTag")) << "one plaque of two: the laser stays in play";
}

TEST_F(HeartBlock, ThePopupsCountEndsTheLaserAndBringsTheVacuum) {
    open();
    burnBothPlaques();
    EXPECT_TRUE(laser().compare_tag("Untagged"));
    EXPECT_GT(object(kBlock + "/Tray/Slot0/Laser").transform().local_position().x, 500) << "slid out";
    EXPECT_TRUE(vacuum().compare_tag("MoveToolTag"));
    EXPECT_EQ(component<HB_Manager>(kBlock).tool_no, 2);
    EXPECT_FALSE(active(kBlock + "/LaserHint0")) << "the hints leave with the laser";
}

// A clot needs 3 s of unbroken contact; once a contact has broken off early the next takes 5 s.
TEST_F(HeartBlock, ABrokenVacuumContactAsksFiveSecondsOfTheNext) {
    open();
    burnBothPlaques();
    const std::string tool = kBlock + "/Tray/Slot1/Vacuum";
    // Fetched before the clot is sucked in, because it then hangs under the vacuum and its path
    // below Spots stops working.
    auto& clot = component<engine::BoxCollider2D>(spot("VacuumSpot1"));
    hold(tool, "VacuumSpot1", 1.0);
    sim.run(0.5);
    EXPECT_FLOAT_EQ(vacuum().timer, 5);
    // Four seconds would satisfy the usual 3 but not the 5 now asked. Letting go here breaks
    // contact once more, so the next hold needs the full 5 s again.
    hold(tool, "VacuumSpot1", 4.0);
    EXPECT_FALSE(burnt("VacuumSpot1")) << "4 s are not enough after a broken contact";
    sim.run(0.5);
    hold(tool, "VacuumSpot1", 5.2);
    EXPECT_FALSE(clot.enabled());
    EXPECT_EQ(vacuum().collision_no, 1);
    EXPECT_TRUE(clot.transform().is_child_of(&vacuum().transform())) << "sucked in";
}

class HeartBlockDropper : public HeartBlock {
  protected:
    // Plays levels' earlier tools through to the end: both plaques, then both clots, with the
    // waits the vacuum needs to return and the dropper to arrive.
    void bringDropper() {
        open();
        burnBothPlaques();
        const std::string tool = kBlock + "/Tray/Slot1/Vacuum";
        hold(tool, "VacuumSpot1", 3.4);
        sim.run(1.2);
        press_and_move(tool, aim_at(spot("VacuumSpot0")));
        // Held for longer than 5 s, so the clot clears whether 3 or 5 seconds are asked of this
        // contact.
        sim.run(5.3);
        release();
        sim.run(2.5);
    }
    // Once placed, the dropper hangs under the spot, so it has to be tapped through this path and
    // not through the tray.
    std::string dropperAt(const char* target) { return spot(target) + "/Dropper"; }
    // Reaches the drop by child position, first child and then its second, so reordering those
    // children breaks it. It works while the dropper is in its tray slot.
    engine::Image& drop() {
        engine::Transform* d = object(kBlock + "/Tray/Slot2/Dropper").transform().get_child(0)->get_child(1);
        return *d->game_object().get_component<engine::Image>();
    }
};

TEST_F(HeartBlockDropper, PressesOncePerSpotAndTheSecondDropShowsAndEndsTheSubGame) {
    bringDropper();
    ASSERT_TRUE(component<HB_Dropper>(kBlock + "/Tray/Slot2/Dropper").compare_tag("MoveToolTag"));
    ASSERT_TRUE(engine::testing::tap(sim, kBlock + "/Tray/Slot2/Dropper"));
    sim.run(1);
    EXPECT_EQ(component<HB_Dropper>(kBlock + "/Tray/Slot2/Dropper").collision_no, 0)
        << "a press before the dropper sits on a spot does nothing";
    // hold() can fail fatally inside itself, which would normally end just the helper; the wrapper
    // stops the test as well.
    ASSERT_NO_FATAL_FAILURE(hold(kBlock + "/Tray/Slot2/Dropper", "DropSpot1", 0.2));
    sim.run(0.4);
    ASSERT_TRUE(engine::testing::tap(sim, dropperAt("DropSpot1")));
    sim.run(0.3);
    EXPECT_GT(object(dropperAt("DropSpot1") + "/DropperMoving/Drop").transform().local_scale().x, 0.9f);
    sim.run(1.2);
    ASSERT_TRUE(active(kBlock + "/Tray/Slot2/Dropper")) << "back in the tray after one drop";
    // Were the alpha left faded after the first drop, the second would fall unseen; the check on
    // DropSpot0 below looks at the same value during that fall.
    EXPECT_FLOAT_EQ(drop().fade_alpha(), 1) << "the drop's alpha comes back with its scale and place";
    hold(kBlock + "/Tray/Slot2/Dropper", "DropSpot0", 0.2);
    sim.run(0.4);
    ASSERT_TRUE(engine::testing::tap(sim, dropperAt("DropSpot0")));
    sim.run(0.3);
    EXPECT_FLOAT_EQ(component<engine::Image>(dropperAt("DropSpot0") + "/DropperMoving/Drop").fade_alpha(), 1)
        << "the second drop falls as visibly as the first";
    sim.run(0.81 + 0.5 + 0.7 + 0.2);
    EXPECT_FALSE(active(kBlock)) << "the popup host closed the sub-game";
    EXPECT_TRUE(active("Canvas/LevelComplete/CompletePopup"));
}

}  // namespace

namespace {

using engine::GameObject;
using hearttest::HeartTest;

const std::string kValve = "Canvas/AortaValvePopup";

class AortaValve : public HeartTest {
  protected:
    void open() {
        bootInto("5_HeartTransplant", 6);
        sim.run(1.6);
        ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Story/StoryPanel/StartButton"));
        sim.run(3.0);  // the popup opens under the fade, which has cleared by now
    }
    VALVE_Tools& tools() { return component<VALVE_Tools>(kValve); }
    std::string stitch(int n) { return kValve + "/Valve/Stitches/stitch" + std::to_string(n); }
};

// The hand hint aims at the hint point itself, in the world, as every heart sequencer's does.
TEST_F(AortaValve, TheHandHintTravelsToTheToolsTarget) {
    open();
    engine::Vector3 target = object(kValve + "/Valve/damagedValve").transform().position();
    // Starts out huge, so if the hand never shows up the check below fails instead of passing by
    // accident.
    float nearest = 1e9f;
    for (int i = 0; i < 120; ++i) {
        sim.frames(1);
        // The hand may be missing in some frames, so those are skipped. It is on the move, so its
        // closest approach over 120 frames is measured and not its place at one moment.
        if (GameObject* hand = sim.find(kValve + "/Hand"))
            nearest = std::min(nearest, (hand->transform().position() - target).magnitude());
    }
    EXPECT_LT(nearest, 0.2f);
}

// Between stitches the needle hangs under the stitch it sewed; a drop that sews nothing puts it back in the
// tray, at its tray place.
TEST_F(AortaValve, AMissedNeedleDropBetweenStitchesGoesBackToTheTray) {
    open();
    // Goes straight to the needle without playing the tools before it.
    tools().EnableTool(5);
    sim.run(1.0);
    press_and_move(kValve + "/Tray/needle", aim_at(stitch(4)));
    sim.run(0.1);
    release();
    sim.run(1.0);
    // The same component is followed for the rest of the test while its object moves from stitch
    // to stitch and back to the tray; the paths used for dragging have to change with it.
    auto& needle = component<VALVE_Stitch>(stitch(4) + "/needle");
    press_and_move(stitch(4) + "/needle", aim_at(stitch(3)));
    release();
    sim.run(1.0);
    // Stitches 4 and 3 are sewn by now. The drop that misses must leave this at 2, so that stitch
    // 2 makes it 3.
    EXPECT_EQ(needle.sewCount, 2);
    press_and_move(stitch(3) + "/needle", {-3.5f, 2.1f});  // up and left, clear of every open stitch
    release();
    sim.run(0.5);
    ASSERT_TRUE(active(kValve + "/Tray/needle")) << needle.transform().path();
    EXPECT_NEAR(needle.transform().local_position().x, 0, 0.5);
    // The needle's tray place is local (0, 240), so being under the right parent is not enough;
    // the position must be restored too.
    EXPECT_NEAR(needle.transform().local_position().y, 240, 0.5);
    press_and_move(kValve + "/Tray/needle", aim_at(stitch(2)));
    release();
    sim.run(1.0);
    EXPECT_EQ(needle.sewCount, 3) << "and it sews on from there";
}

}  // namespace

namespace {

// The targets, namely walls, fat pieces and injuries, sit under kR2, while the pipes, the laser
// and the syringe start out under kR3.
const std::string kR2 = "Canvas/HeartRepair2", kR3 = "Canvas/HeartRepair3";

class HeartRepair : public HeartTest {
  protected:
    void open() {
        bootInto("5_HeartTransplant", 7);
        sim.run(1.6);
        ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Story/StoryPanel/StartButton"));
        sim.run(2.8);
    }
    HER_SubManager& manager() { return component<HER_SubManager>("Canvas/HeartRepair1/Manager"); }
    // Drags pipe i onto wall i, one at a time, with 1.8 s for each to settle. A connected pipe
    // hangs under its wall, which is where the last test taps it.
    void connectPipes() {
        for (int i = 1; i <= 4; ++i) {
            std::string wall = kR2 + "/Wall" + std::to_string(i);
            press_and_move(kR3 + "/Pipe" + std::to_string(i), aim_at(wall));
            release();
            sim.run(1.8);
        }
    }
};

// A fat piece fades a hundredth a physics step of the burner's contact and reports at the 91st (counted in
// float), once; the laser goes home after the third report.
TEST_F(HeartRepair, AFatPieceReportsAtTheNinetyFirstStepAndOnlyOnce) {
    open();
    connectPipes();
    sim.run(0.5);
    auto& burner = component<engine::BoxCollider2D>(kR3 + "/LaserHolder/LaserFatBurner");
    // Calls the contact handler directly with the burner's box, so the number of steps is exact
    // and does not depend on how long a simulated contact lasts.
    auto stay = [&](int fat, int steps) {
        auto& piece = component<HER_Fat>(kR2 + "/Fat" + std::to_string(fat));
        for (int i = 0; i < steps; ++i)
            piece.OnTriggerStay2D(burner);
    };
    stay(1, 90);
    EXPECT_TRUE(active(kR2 + "/Fat1/Hint")) << "90 steps leave it half faded and unreported";
    stay(1, 1);
    EXPECT_FALSE(active(kR2 + "/Fat1/Hint"));
    EXPECT_TRUE(active(kR2 + "/Fat1/Particle"));
    // If a finished piece could report again, these steps and the second piece would make up three
    // reports, and the syringe would already be out at the check below.
    stay(1, 200);
    stay(2, 91);
    sim.run(1.5);
    EXPECT_FALSE(active(kR3 + "/SyringeHolder/InjectionTool")) << "a finished piece reports no more";
    stay(3, 91);
    sim.run(1.5);
    EXPECT_TRUE(active(kR3 + "/SyringeHolder/InjectionTool"));
}

class HeartRepairSyringe : public HeartRepair {
  protected:
    // Gives each of the three fat pieces its 91 contact steps, which makes the three reports that
    // send the laser home and bring the syringe.
    void bringSyringe() {
        open();
        connectPipes();
        sim.run(0.5);
        auto& burner = component<engine::BoxCollider2D>(kR3 + "/LaserHolder/LaserFatBurner");
        for (int fat = 1; fat <= 3; ++fat)
            for (int i = 0; i < 91; ++i)
                component<HER_Fat>(kR2 + "/Fat" + std::to_string(fat)).OnTriggerStay2D(burner);
        sim.run(1.5);
    }
    // Moves the finger by dy screen pixels from wherever it is and runs one frame, so one call
    // makes one drag step.
    void step(float dy) {
        engine::Vector3 at = engine::Input::mouse_position();
        engine::InputSystem::ensure(sim.engine()).script_pointer_move({at.x, at.y + dy});
        sim.frames(1);
    }
};

// Each rising drag step gives a hundredth of the dose: the 71st fills it (compared in double); steps that do
// not rise give nothing.
TEST_F(HeartRepairSyringe, SeventyOneRisingStepsGiveAnInjuryItsDose) {
    bringSyringe();
    const std::string syringe = kR3 + "/SyringeHolder/InjectionTool";
    // Once dragged, the syringe hangs 150 px left of and 60 px above the finger.
    engine::Vector3 injury = object(kR2 + "/Injury2").transform().position();
    // At 72 pixels to a world unit, 150 px is about 2.08 units and 60 px about 0.83. Aiming the
    // finger that far right of and below the injury puts the hanging syringe right on it.
    press_and_move(syringe, {injury.x + 150 / 72.0f, injury.y - 60 / 72.0f});
    release();
    sim.run(1.0);
    const std::string on = kR2 + "/Injury2/InjectionTool";
    auto& plunger = object(on + "/Plunger").transform();
    auto& wound = component<engine::Image>(kR2 + "/Injury2");
    // The plunger sinks by one for each step that counts, so top minus its present height is the
    // number of doses given.
    const float top = plunger.local_position().y;
    auto from = engine::testing::screen_point_of(object(on));
    ASSERT_TRUE(from);
    engine::InputSystem::ensure(sim.engine()).script_pointer_down(*from);
    sim.frames(1);
    step(20);  // past the drag threshold
    for (int i = 0; i < 40; ++i)
        step(2);
    int given = static_cast<int>(std::lround(top - plunger.local_position().y));
    // A loose bound is enough here, as the count at this point is just the baseline for the
    // falling and still steps that follow.
    EXPECT_GT(given, 30);
    for (int i = 0; i < 10; ++i)
        step(-3);
    for (int i = 0; i < 5; ++i)
        step(0);
    EXPECT_EQ(std::lround(top - plunger.local_position().y), given) << "falling or still steps give nothing";
    // Goes on one step at a time and reads the count after each, so given holds the exact step at
    // which the wound's alpha ran out.
    while (wound.color().a > 0 && given < 100) {
        step(2);
        given = static_cast<int>(std::lround(top - plunger.local_position().y));
    }
    EXPECT_EQ(given, 71);
    release();
    sim.run(1.5);
    // The syringe is found under its holder again, which means it has left the injury.
    EXPECT_TRUE(active(syringe)) << "home again for the next injury";
}

TEST_F(HeartRepair, TheSecondPaddleShocksTheHeartAndTheFourthPipeTakenOffEndsTheLevel) {
    open();
    connectPipes();
    manager().ElectricShockDone();
    // As long as the 0.5 s and 3.1 s that follow the second paddle, so a shock started by one
    // paddle would have finished by now.
    sim.run(3.6);
    EXPECT_FALSE(manager().isGameplayDone) << "one paddle starts nothing";
    manager().ElectricShockDone();
    sim.run(0.5);
    EXPECT_TRUE(component<engine::Image>("Canvas/HeartRepair1/ShockFlash").enabled());
    sim.run(3.1);
    EXPECT_TRUE(manager().isGameplayDone);
    EXPECT_TRUE(active(kR3 + "/RemoveHints"));
    for (int i = 1; i <= 4; ++i) {
        std::string n = std::to_string(i);
        ASSERT_TRUE(engine::testing::tap(sim, kR2 + "/Wall" + n + "/Pipe" + n));
        sim.run(1.0);
        // Taking off the first three pipes must leave the popup open; the fourth closes it.
        EXPECT_EQ(active("Canvas/HeartRepair1"), i < 4) << "after pipe " << i;
    }
    EXPECT_TRUE(active("Canvas/LevelComplete/CompletePopup"));
}

}  // namespace
