#include <string>

#include "engine/Prefs.h"
#include "engine/physics/Collider2D.h"
#include "engine/testing/SimInput.h"
#include "eye/cleaning/CleaningLevel.h"
#include "eye/cleaning/CleaningTools.h"
#include "eye/tests/EyeTestSupport.h"

namespace {

class Cleaning : public eyetest::EyeTest {
  protected:
    void open(const std::string& scene) {
        engine::Prefs::current().set_int("EyeInfected", 1);
        bootInto(scene, 3);
        sim.run(2.1);
    }
    eye::GamePlay2Manager& manager() { return component<eye::GamePlay2Manager>("EyeFrame"); }
    void times(int n, void (eye::GamePlay2Manager::*counter)()) {
        for (int i = 0; i < n; ++i)
            (manager().*counter)();
    }
    engine::Collider2D& collider(const std::string& path) {
        return *object(path).get_component<engine::Collider2D>();
    }
};

// Each stage ends at exactly its count and raises the gate to the next tool; the eye water ends the eye, and
// the second eye's scene ends the level.
TEST_F(Cleaning, TheStageGateOpensEachToolAtItsStagesExactCount) {
    open("GamePlay2_2");
    EXPECT_EQ(engine::Prefs::current().get_int("EyeInfected"), 0);
    EXPECT_EQ(manager().canSelectToolCount, 1);
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Tray/Catcher"));
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Tray/Catcher"));
    sim.run(1.1);
    EXPECT_EQ(manager().canSelectToolCount, 2) << "the catcher opens the eye once";
    EXPECT_FALSE(manager().canMoveOtherTool);
    sim.run(1.5);
    EXPECT_TRUE(manager().canMoveOtherTool);
    EXPECT_TRUE(active("Canvas/EyeArea/Problems"));
    struct Stage {
        void (eye::GamePlay2Manager::*counter)();
        int count;
        int gateAfter;
    };
    const Stage stages[] = {{&eye::GamePlay2Manager::BugRemoveCounter, 2, 3},
                            {&eye::GamePlay2Manager::DirtRemoveCounter, 5, 4},
                            {&eye::GamePlay2Manager::ShowerDirtRemoveCounter, 1, 5}};
    for (const Stage& s : stages) {
        times(s.count - 1, s.counter);
        EXPECT_EQ(manager().canSelectToolCount, s.gateAfter - 1);
        (manager().*s.counter)();
        EXPECT_EQ(manager().canSelectToolCount, s.gateAfter);
    }
    EXPECT_FALSE(active("EyeFrame/LevelComplete"));
    manager().EyeWaterRemoveCounter();
    EXPECT_EQ(manager().canSelectToolCount, 5) << "the last stage raises nothing";
    EXPECT_TRUE(active("EyeFrame/LevelComplete"));
    EXPECT_EQ(engine::Prefs::current().get_int("level_4_unlock_Eye"), 1);
}

// A stage counted past its count never ends the eye: the completion asks for exactly 5, 2, 1 and 1.
TEST_F(Cleaning, ACountPastItsStageEndsNothing) {
    open("GamePlay2");
    manager().CatcherToolMethod();
    times(2, &eye::GamePlay2Manager::BugRemoveCounter);
    times(6, &eye::GamePlay2Manager::DirtRemoveCounter);
    manager().ShowerDirtRemoveCounter();
    manager().EyeWaterRemoveCounter();
    sim.run(3);
    EXPECT_EQ(sim.scene(), "GamePlay2");
    EXPECT_FALSE(sim.logged("GamePlayCompleted"));
}

// A tool out of its stage does not move; let go, it still goes home and tells the manager no tool is held.
TEST_F(Cleaning, AToolOutOfItsStageStaysInItsTray) {
    open("GamePlay2");
    engine::Vector3 home = object("Canvas/Tray/Tweezer").transform().position();
    ASSERT_TRUE(engine::testing::drag(sim, "Canvas/Tray/Tweezer", "Canvas/EyeArea/EyeBase", 0.3f));
    EXPECT_EQ(object("Canvas/Tray/Tweezer").transform().position(), home);
    EXPECT_EQ(manager().canSelectToolCount, 1);
    // The first bug it touches is the one it takes, after the eye opens.
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Tray/Catcher"));
    sim.run(3);
    ASSERT_TRUE(engine::testing::drag(sim, "Canvas/Tray/Tweezer", "Canvas/EyeArea/Problems/Bug2", 0.2f));
    EXPECT_EQ(manager().bugs(), 1);
    EXPECT_TRUE(active("Canvas/EyeArea/Problems/Bug1"));
}

// The eye water clears a little at each touch of the tissue and is done when the tissue leaves it after the
// eighth: a touch held still counts once.
TEST_F(Cleaning, TheEyeWaterTakesEightSeparateWipes) {
    open("GamePlay2");
    auto& water = component<eye::EyeWaterCollider>("Canvas/EyeArea/EyeWater");
    engine::Collider2D& tissue = collider("Canvas/Tray/Tissue");
    for (int wipe = 1; wipe <= 8; ++wipe) {
        water.OnTriggerEnter2D(tissue);
        if (wipe == 1) {
            sim.run(1);
            water.OnTriggerStay2D(tissue);
        }
        EXPECT_EQ(manager().eyeWater(), 0) << "wipe " << wipe;
        water.OnTriggerExit2D(tissue);
    }
    EXPECT_EQ(manager().eyeWater(), 1);
    EXPECT_NEAR(water.fadeAmount, 0.6f, 1e-5);
    EXPECT_FALSE(collider("Canvas/EyeArea/EyeWater").enabled());
}

}  // namespace
