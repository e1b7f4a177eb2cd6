#include <string>

#include "engine/Prefs.h"
#include "engine/testing/SimInput.h"
#include "eye/diagnosis/DiagnosisLevel.h"
#include "eye/frame/Constants_Eye.h"
#include "eye/tests/EyeTestSupport.h"

namespace {

class Diagnosis : public eyetest::EyeTest {
  protected:
    void open(bool infected) {
        sim.assets().add_scene_text("GamePlay3", R"({"objects": []})");
        if (infected) engine::Prefs::current().set_int("EyeInfected", 1);
        bootInto("GamePlay1", 2);
        sim.run(2.1);
    }
    // Holds a pad's button for `seconds`.
    void hold(const std::string& button, float seconds) {
        std::string path = "Canvas/" + button;
        ASSERT_TRUE(engine::testing::drag(sim, path, path, seconds - 0.05f, 0.05f));
        sim.run(0.3);
    }
    engine::Vector3 cross(const char* side) {
        return object(std::string("Canvas/Aim/") + side + "Cross").transform().local_position();
    }
    eye::GamePlay1Manager& manager() { return component<eye::GamePlay1Manager>("EyeFrame"); }
};

// A held button steps its cross 5 units every tenth of a second, the first step a tenth after the press;
// on its mark the cross stops, pulses and reports once.
TEST_F(Diagnosis, APadStepsItsCrossOntoItsMarkAndReportsOnce) {
    open(true);
    EXPECT_TRUE(active("Canvas/Face/Sad"));
    engine::Vector3 start = cross("Left");
    hold("LeftPad/Up", 0.05f);
    EXPECT_EQ(cross("Left").y, start.y + 5) << "a short press still makes one step";
    hold("LeftPad/Up", 0.35f);
    EXPECT_EQ(cross("Left").y, start.y + 5 + 20);
    hold("LeftPad/Up", 0.25f);
    EXPECT_EQ(cross("Left").y, start.y + 40);
    hold("LeftPad/Right", 3);
    EXPECT_EQ(cross("Left").x, start.x + 60) << "on its mark no button moves it";
    EXPECT_EQ(manager().countPlusProcessed, 1);
    hold("LeftPad/Left", 0.35f);
    EXPECT_EQ(cross("Left").x, start.x + 60);
    EXPECT_EQ(manager().countPlusProcessed, 1);
    EXPECT_TRUE(active("Canvas/Face/Sad"));
}

// The second cross on its mark turns the face happy and opens the popup 2.1 s later; the level opens level 3.
TEST_F(Diagnosis, TheSecondCrossEndsTheLevel) {
    open(true);
    manager().CheckCountPlusProcessed();
    manager().CheckCountPlusProcessed();
    EXPECT_TRUE(active("Canvas/Face/Happy"));
    sim.run(2.0);
    EXPECT_FALSE(active("EyeFrame/LevelComplete"));
    sim.run(0.2);
    EXPECT_TRUE(active("EyeFrame/LevelComplete"));
    EXPECT_EQ(engine::Prefs::current().get_int("level_3_unlock_Eye"), 1);
}

// An eye that is not infected (or a fresh install) opens happy with the after-surgery popup, whose go-on
// leaves for the vision tests with the level number kept.
TEST_F(Diagnosis, ACleanEyeOffersTheVisionTests) {
    open(false);
    EXPECT_TRUE(active("Canvas/Face/Happy"));
    EXPECT_TRUE(active("Canvas/AfterSurgeryPopup"));
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/AfterSurgeryPopup/Panel/GoOn"));
    sim.run(2.0);
    EXPECT_EQ(sim.scene(), "GamePlay1");
    sim.run(0.2);
    EXPECT_EQ(sim.scene(), "GamePlay3");
    EXPECT_EQ(eye::Constants_Eye::GP_NO, 2);
    EXPECT_EQ(engine::Prefs::current().get_int("level_3_unlock_Eye"), 0);
}

}  // namespace
