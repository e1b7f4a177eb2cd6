#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mother/chin/ChinIncision.h"
#include "mother/chin/ChinPreOp.h"
#include "mother/frame/toolRegulatorBrainPanel.h"
#include "mother/tests/LevelSceneTest.h"

namespace {

using Mother_Module::clipDragChinSurgery;
using Mother_Module::scalpelWoundCollisionChinSurgery;
using Mother_Module::toolRegulatorBrainPanel;

const std::string kPanel = "Canvas/SurgeryPanel/PanelTray/";

// The chin surgery's real scene, with its surgery panel switched on as the thermometer's fade does and one
// panel tool laid out for the child.
class ChinScene : public mothertest::LevelScene {
  protected:
    ChinScene() : LevelScene("Scene1", "Scissor") {}

    // By the tray to straight above the spot and down, so that the way crosses no other stitch spot.
    void drop_from_above(const std::string& tool, const std::string& on) {
        press_and_move(tool, "Canvas/Tray");
        auto spot = engine::testing::screen_point_of(object(on));
        ASSERT_TRUE(spot) << on;
        auto& input = engine::InputSystem::ensure(sim.engine());
        engine::Vector3 from = engine::Input::mouse_position();
        engine::Vector2 above{spot->x, spot->y + 250};
        for (int i = 1; i <= 10; ++i) {
            float t = static_cast<float>(i) / 10;
            input.script_pointer_move({from.x + (above.x - from.x) * t, from.y + (above.y - from.y) * t});
            sim.frames(1);
        }
        for (int i = 1; i <= 10; ++i) {
            input.script_pointer_move({spot->x, above.y - 25.0f * static_cast<float>(i)});
            sim.frames(1);
        }
        sim.frames(2);
        release();
    }
};

// The line is drawn by the drag events on the held scalpel alone: a fixed step each, only once the spot has
// held the scalpel for a second, and never past the first position below the line's end.
// The chin's hints are the spots a held tool lights: none before a pick-up, its spot while the stethoscope is
// in the hand, dark again once it is let go away from the spot.
TEST_F(ChinScene, TheFirstToolLightsItsSpotOnlyWhileItIsHeld) {
    const std::string hint = "Canvas/Patient/StethSpot/Hint";
    EXPECT_FALSE(shown(hint));
    press_and_move("Canvas/Tray/Stethoscope", "Canvas/Patient");
    EXPECT_TRUE(component<Mother_Module::ToolDrag>("Canvas/Tray/Stethoscope").hasBegun());
    EXPECT_TRUE(shown(hint));
    release();
    sim.run(0.5);
    EXPECT_FALSE(shown(hint));
}

TEST_F(ChinScene, TheScalpelsLineIsDrawnAFixedStepPerDragEventAndEndsOnce) {
    open_panel_with("Scalpel");
    drop(kPanel + "Scalpel", "Canvas/Patient/WoundLine");
    auto& line = component<scalpelWoundCollisionChinSurgery>("Canvas/Patient/WoundLine");
    auto& wound = component<engine::Image>("Canvas/Patient/WoundLine");
    const std::string held = "Canvas/Patient/WoundLine/Scalpel";
    ASSERT_TRUE(active(held));
    for (int i = 0; i < 5; ++i)
        line.scalpelDrag();
    EXPECT_FLOAT_EQ(local(held).y, 0);
    EXPECT_FLOAT_EQ(wound.fill_amount(), 0);
    sim.run(1.05);
    EXPECT_TRUE(line.ptrEnable);
    EXPECT_TRUE(pickable(held + "/InHand"));
    for (int i = 0; i < 28; ++i)
        line.scalpelDrag();
    EXPECT_FLOAT_EQ(local(held).y, -308);
    EXPECT_TRUE(line.ptrEnable);
    line.scalpelDrag();
    EXPECT_FLOAT_EQ(local(held).y, -319);
    EXPECT_FALSE(line.ptrEnable);
    EXPECT_FALSE(pickable(held + "/InHand"));
    EXPECT_FLOAT_EQ(wound.fill_amount(), 1);
    line.scalpelDrag();
    EXPECT_FLOAT_EQ(local(held).y, -319);
    int before = panel().toolCount();
    sim.run(2);
    EXPECT_TRUE(active(kPanel + "Scalpel"));
    EXPECT_EQ(panel().toolCount(), before + 1);
}

// One clip tool gives the left clip, and the right one only once the left is placed; the right clip's place
// ignores the left clip. The right clip used the tool up and opens the wound.
TEST_F(ChinScene, TheClipToolGivesTheRightClipOnlyAfterTheLeftAndTheRightOpensTheWound) {
    open_panel_with("Clips");
    press_and_move(kPanel + "Clips", "Canvas/Patient/RightClipPlace");
    EXPECT_TRUE(shown(kPanel + "Clips/LeftClip"));
    release();
    EXPECT_FALSE(active("Canvas/Patient/RightClipPlace/LeftClip"));
    sim.run(0.5);
    EXPECT_FALSE(shown(kPanel + "Clips/LeftClip"));
    EXPECT_TRUE(shown(kPanel + "Clips"));

    drop(kPanel + "Clips", "Canvas/Patient/LeftClipPlace");
    EXPECT_TRUE(active("Canvas/Patient/LeftClipPlace/LeftClip"));
    EXPECT_TRUE(clipDragChinSurgery::leftClipAttached);
    sim.run(0.5);
    EXPECT_TRUE(shown(kPanel + "Clips"));

    float width = any("Canvas/Patient/Wound").get_component<engine::RectTransform>()->size_delta().x;
    drop(kPanel + "Clips", "Canvas/Patient/RightClipPlace");
    EXPECT_TRUE(active("Canvas/Patient/RightClipPlace/RightClip"));
    EXPECT_FALSE(component<clipDragChinSurgery>(kPanel + "Clips").canMove);
    sim.run(1);
    ASSERT_TRUE(active("Canvas/Patient/Wound"));
    EXPECT_GT(component<engine::RectTransform>("Canvas/Patient/Wound").size_delta().x, width + 100);
}

// The four stitch spots share their count: the first three stitches send the tool home, the fourth, in
// whatever order the spots are sewn, ends the step once; a second visit of the scene counts from zero again.
TEST_F(ChinScene, TheFourthStitchInAnyOrderEndsTheStepAndASecondVisitCountsAgain) {
    for (int visit = 0; visit < 2; ++visit) {
        if (visit == 1) {
            ASSERT_TRUE(sim.load("Scene1"));
            sim.run(2.5);
        }
        open_panel_with("Stitch");
        int before = panel().toolCount();
        for (int spot : {3, 1, 4, 2}) {
            const std::string at = "Canvas/Patient/Stitch" + std::to_string(spot);
            drop_from_above(kPanel + "Stitch", at);
            sim.run(1.8);
            EXPECT_TRUE(shown(at)) << "visit " << visit << ", spot " << spot;
            EXPECT_TRUE(active(kPanel + "Stitch"));
            if (spot != 2) {
                EXPECT_EQ(panel().toolCount(), before) << "visit " << visit << ", spot " << spot;
            }
        }
        sim.run(1);
        EXPECT_EQ(panel().toolCount(), before + 1) << "visit " << visit;
        EXPECT_FALSE(component<Mother_Module::ToolDrag>(kPanel + "Stitch").canMove);
    }
}

// The reading counts up by one every 0.02 s to the drawn temperature and keeps it; the surgery panel comes
// in behind the fade and the thermometer stays used up.
TEST_F(ChinScene, TheThermometerCountsToItsReadingAndHandsOverToThePanel) {
    any("Canvas/Tray/Thermometer").set_active(true);
    component<engine::Image>("Canvas/Tray/Thermometer").raycast_target = true;
    sim.frames(1);
    drop("Canvas/Tray/Thermometer", "Canvas/Patient/ThermSpot");
    auto& spot = component<Mother_Module::thermometerCollideChin>("Canvas/Patient/ThermSpot");
    auto& reading = component<engine::Text>("Canvas/ThermDisplay/Reading");
    int t = spot.temperature();
    EXPECT_GE(t, 99);
    EXPECT_LE(t, 102);
    // The contact came during the drag's last moves: a few values are shown already.
    int last = std::stoi(reading.text);
    EXPECT_LE(last, 10);
    for (int i = 0; i < 200 && last < t; ++i) {
        sim.frames(1);
        int now = std::stoi(reading.text);
        EXPECT_LE(now - last, 1);
        last = now;
    }
    EXPECT_EQ(last, t);
    sim.run(1.5);
    EXPECT_EQ(std::stoi(reading.text), t);
    EXPECT_FALSE(active("Canvas/SurgeryPanel"));
    sim.run(3);
    EXPECT_TRUE(active("Canvas/SurgeryPanel"));
    EXPECT_FALSE(component<Mother_Module::ToolDrag>("Canvas/Tray/Thermometer").canMove);
}

}  // namespace
