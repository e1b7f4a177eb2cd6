#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "mother/finger/FingerSteps.h"
#include "mother/finger/FingerTools.h"
#include "mother/frame/ToolRegulator.h"
#include "mother/frame/selectionManager.h"
#include "mother/frame/toolRegulatorPanel.h"
#include "mother/tests/MotherTestSupport.h"

namespace {

using Mother_Module::cellJoinerDrag;
using Mother_Module::laserCollision;

const std::string kOne = "Canvas/PartOne/";
const std::string kTray = "Canvas/PartOne/Tray/";
const std::string kHand = "Canvas/PartOne/Hand/";
const std::string kCells = "Canvas/CellPanel/";
const std::string kPanel = "Canvas/CellPanel/PanelTray/";

float turned(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// The finger's real scene, its tray ready for the first tool.
class FingerScene : public mothertest::MotherTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(sim.load("Scene5"));
        sim.run(2.5);
    }
    Mother_Module::ToolRegulator& tray() {
        return component<Mother_Module::ToolRegulator>("Canvas/Managers/Regulator");
    }
    // The tray as the previous tool's step leaves it: tray tool `index` offered and pickable.
    void offer(int index) {
        tray().globalLockNo = index;
        tray().activateTool();
        tray().NextToolEnable();
        sim.run(1);
    }
    // The cell panel as the magnifier's fade switches it on, its joiner offered.
    void open_cells() {
        any("Canvas/CellPanel").set_active(true);
        sim.run(1.5);
    }
    void drop(const std::string& tool, const std::string& on) {
        press_and_move(tool, on);
        sim.frames(2);
        release();
        sim.run(0.5);
    }
    bool collider_on(const std::string& path) { return component<engine::Collider2D>(path).enabled(); }
    void cut_bandage() {
        drop(kTray + "Scissors", kHand + "Bandage");
        sim.run(4.5);
    }
    // Joins bottom cell n to its top cell and seals it with the laser.
    void join_and_seal(int n) {
        std::string cell = std::to_string(n);
        drop(kPanel + "CellJoiner", kCells + "Bottom/Bottom" + cell);
        drop(kPanel + "CellJoiner", kCells + "Top/Top" + cell);
        sim.run(1.2);
        drop(kPanel + "Laser", kCells + "Seals/Seal" + cell);
        sim.run(3.2);
    }
};

// Picked up, each tool springs upright to full size; let go, it drops back to its own tilt and size at its
// resting place (the dish and the joiner at fixed places, whatever the scene says).
TEST_F(FingerScene, EachToolSpringsUprightInTheHandAndDropsBackTiltedAndShrunkAtItsRestingPlace) {
    struct Case {
        const char* tool;
        const char* press;  // what the finger touches and the drag moves
        int trayIndex;      // -1: a cell-panel tool
        engine::Vector3 pickUp, resting;
        float scale;
        engine::Vector3 home;
    };
    const std::vector<Case> cases = {
        {"Scissors", "Scissors", 0, {0, 0, 10}, {0, 0, -40}, 0.7f, {0, 0, 0}},
        {"Tissue", "Tissue", 1, {0, 0, 50}, {0, 0, 0}, 0.8f, {0, 0, 0}},
        {"FingerDish", "FingerDish/Carrier", 2, {0, 0, 0}, {0, 0, -50}, 0.7f, {3, 20, 0}},
        {"Magnifier", "Magnifier", 3, {0, 0, 50}, {24, 0, 0}, 0.5f, {0, 0, 0}},
        {"CellJoiner", "CellJoiner", -1, {0, 0, 0}, {0, 0, -25}, 0.7f, {80, -30, 0}},
        {"Laser", "Laser", -1, {0, 0, 0}, {0, 0, 60}, 0.7f, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        std::string moved;
        if (c.trayIndex >= 0) {
            offer(c.trayIndex);
            moved = kTray + c.press;
            press_and_move(moved, kOne + "Patient");
        } else {
            if (!active("Canvas/CellPanel")) open_cells();
            auto& panel = component<Mother_Module::toolRegulatorPanel>("Canvas/CellPanel");
            panel.activateTool(&any(kPanel + c.tool));
            sim.run(1.2);
            moved = kPanel + c.press;
            press_and_move(moved, kCells + "Top/Top3");
        }
        sim.run(0.9);
        engine::Transform& t = object(moved).transform();
        EXPECT_NEAR(turned(t.local_euler_angles().z - c.pickUp.z), 0, 0.5);
        EXPECT_NEAR(t.local_scale().x, 1, 0.01);
        release();
        sim.run(0.7);
        EXPECT_NEAR(turned(t.local_euler_angles().x - c.resting.x), 0, 0.5);
        EXPECT_NEAR(turned(t.local_euler_angles().z - c.resting.z), 0, 0.5);
        EXPECT_NEAR(t.local_scale().x, c.scale, 0.01);
        EXPECT_NEAR(t.local_position().x, c.home.x, 0.5);
        EXPECT_NEAR(t.local_position().y, c.home.y, 0.5);
    }
}

// Before the tray's slide has ended no tray tool is taken; the tissue, dish and magnifier lose their resting
// hint to the touch all the same, the scissors keep theirs.
TEST_F(FingerScene, ARefusedPickUpHidesTheRestingHintOfEveryTrayToolButTheScissors) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "Scissors"}, {1, "Tissue"}, {2, "FingerDish"}, {3, "Magnifier"}};
    for (auto& [index, tool] : cases) {
        SCOPED_TRACE(tool);
        offer(index);
        ASSERT_TRUE(active(kTray + tool + "/RestHint"));
        tray().tweenScaleComplete = false;
        std::string press = tool == "FingerDish" ? kTray + tool + "/Carrier" : kTray + tool;
        engine::Vector3 before = object(press).transform().local_position();
        press_and_move(press, kOne + "Patient");
        EXPECT_NEAR(object(press).transform().local_position().x, before.x, 0.01);
        EXPECT_EQ(active(kTray + tool + "/RestHint"), tool == "Scissors");
        release();
        tray().tweenScaleComplete = true;
    }
}

// The scissors cut by themselves, then carry the halves in either order; the plate takes nothing from empty
// blades, and only the second half on it brings the tissue, once.
TEST_F(FingerScene, TheHalvesReachThePlateInEitherOrderAndTheSecondBringsTheTissueOnce) {
    cut_bandage();
    EXPECT_TRUE(shown(kHand + "BandageLeft"));
    EXPECT_FALSE(shown(kHand + "Bandage"));
    drop(kTray + "Scissors", kOne + "Plate");
    EXPECT_FALSE(shown(kOne + "Plate/Left"));
    EXPECT_FALSE(shown(kOne + "Plate/Right"));
    drop(kTray + "Scissors", kHand + "BandageLeft");
    EXPECT_FALSE(shown(kHand + "BandageLeft"));
    // Holding the left half, the right one is not taken.
    drop(kTray + "Scissors", kHand + "BandageRight");
    EXPECT_TRUE(shown(kHand + "BandageRight"));
    drop(kTray + "Scissors", kOne + "Plate");
    EXPECT_TRUE(shown(kOne + "Plate/Left"));
    EXPECT_EQ(tray().globalLockNo, 1);
    drop(kTray + "Scissors", kHand + "BandageRight");
    drop(kTray + "Scissors", kOne + "Plate");
    EXPECT_TRUE(shown(kOne + "Plate/Right"));
    sim.run(2.5);
    EXPECT_TRUE(active(kTray + "Tissue"));
    EXPECT_FALSE(active(kTray + "Scissors"));
    EXPECT_EQ(tray().globalLockNo, 2);
}

// Every new touch of the tissue moves a tenth of the blood's alpha onto it, in single precision: from full
// blood the ninth wipe ends the step, and a wipe that leaves exactly 0.1 does not.
TEST_F(FingerScene, TheTissueWipeThatLeavesTheBloodBelowATenthEndsTheStep) {
    const std::vector<std::pair<float, int>> cases = {{1.0f, 9}, {0.2f, 2}};
    for (auto& [alpha, wipes] : cases) {
        SCOPED_TRACE(alpha);
        ASSERT_TRUE(sim.load("Scene5"));
        sim.run(2.5);
        offer(1);
        auto& blood = component<engine::Image>(kHand + "Blood");
        engine::Color c = blood.color();
        c.a = alpha;
        blood.set_color(c);
        for (int i = 1; i < wipes; ++i)
            drop(kTray + "Tissue", kHand + "Blood");
        EXPECT_TRUE(collider_on(kHand + "Blood"));
        EXPECT_GE(blood.color().a, 0.1f);
        press_and_move(kTray + "Tissue", kHand + "Blood");
        EXPECT_FALSE(collider_on(kHand + "Blood"));
        EXPECT_EQ(blood.color().a, 0);
        EXPECT_EQ(component<engine::Image>(kTray + "Tissue/Blood").color().a, 1);
        release();
        sim.run(2.5);
        EXPECT_TRUE(active(kTray + "FingerDish"));
    }
}

// The attached finger holds the dish where it is, and the magnifier's look at it fades to the cell panel and
// leaves the magnifier for good.
TEST_F(FingerScene, TheAttachedFingerLocksTheDishAndTheMagnifierEndsTheTray) {
    offer(2);
    const std::string dish = kTray + "FingerDish/Carrier";
    press_and_move(dish, kHand + "FingerPlace");
    release();
    EXPECT_TRUE(shown(kHand + "FingerPlace/InjuredFinger"));
    engine::Vector3 there = object(dish).transform().position();
    press_and_move(dish, kOne + "Patient", 0.2f);
    EXPECT_NEAR(object(dish).transform().position().x, there.x, 0.01);
    release();
    sim.run(2.5);
    EXPECT_TRUE(active(kTray + "Magnifier"));
    drop(kTray + "Magnifier", kHand + "FingerPlace");
    sim.run(4);
    EXPECT_TRUE(active("Canvas/CellPanel"));
    EXPECT_TRUE(shown(kHand + "FingerPlace/HealedFinger"));
    EXPECT_FALSE(shown(kHand + "FingerPlace/InjuredFinger"));
    engine::Vector3 glass = object(kTray + "Magnifier").transform().position();
    press_and_move(kTray + "Magnifier", kOne + "Patient");
    EXPECT_NEAR(object(kTray + "Magnifier").transform().position().x, glass.x, 0.01);
    release();
}

// The cells may be joined in any order, each join arming only its own seal; a released joiner keeps its cell;
// a cell taken to another pair's place or a laser on a cell not joined does nothing; the fifth seal ends the
// level.
TEST_F(FingerScene, CellsJoinInAnyOrderEachArmingItsSealAndTheFifthSealEndsTheLevel) {
    Mother_Module::selectionManager::gameplayNumber = 5;
    open_cells();
    drop(kPanel + "CellJoiner", kCells + "Bottom/Bottom3");
    EXPECT_TRUE(object(kPanel + "CellJoiner").compare_tag("bottomfrontleft"));
    EXPECT_TRUE(cellJoinerDrag::hasCollidedWithBottom);
    // Picked up again it shows where the cell goes.
    press_and_move(kPanel + "CellJoiner", kCells + "Top/Top2");
    EXPECT_TRUE(shown(kCells + "Top/Top3/Hint"));
    EXPECT_FALSE(shown(kCells + "Top/Top2/Hint"));
    release();
    sim.run(1);
    EXPECT_FALSE(active(kCells + "Top/Top2/Tower"));
    EXPECT_TRUE(active(kPanel + "CellJoiner"));
    drop(kPanel + "CellJoiner", kCells + "Top/Top3");
    EXPECT_TRUE(active(kCells + "Top/Top3/Tower"));
    sim.run(1.2);
    ASSERT_TRUE(active(kPanel + "Laser"));
    drop(kPanel + "Laser", kCells + "Seals/Seal1");
    EXPECT_EQ(laserCollision::laserCount, 0);
    drop(kPanel + "Laser", kCells + "Seals/Seal3");
    EXPECT_EQ(laserCollision::laserCount, 1);
    sim.run(3.2);
    for (int n : {5, 1, 4})
        join_and_seal(n);
    EXPECT_EQ(laserCollision::laserCount, 4);
    EXPECT_FALSE(active("Canvas/LevelComplete"));
    join_and_seal(2);
    EXPECT_EQ(laserCollision::laserCount, 5);
    EXPECT_TRUE(sim.until([&] { return active("Canvas/LevelComplete"); }, 10));
    EXPECT_FALSE(active("Canvas/CellPanel"));
    EXPECT_EQ(key("gameplay-6"), 1);
}

}  // namespace
