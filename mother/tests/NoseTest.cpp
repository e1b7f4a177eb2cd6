#include <string>

#include "engine/ui/RectTransform.h"
#include "mother/frame/toolRegulatorBrainPanel.h"
#include "mother/nose/NoseClosing.h"
#include "mother/nose/NoseIncision.h"
#include "mother/nose/NosePlate.h"
#include "mother/tests/LevelSceneTest.h"

namespace {

using Mother_Module::markerCollisionNoseSurgery;
using Mother_Module::NostrilbloodController;
using Mother_Module::scalpelCollisionNoseSurgery;
using Mother_Module::toolRegulatorBrainPanel;

const std::string kPanel = "Canvas/SurgeryPanel/PanelTray/";
const std::string kPatient = "Canvas/Patient/";
const std::string kScrews = "Canvas/NoseScrews/";
const std::string kClosing = "Canvas/NoseClosing/";

// The nose surgery's real scene, with its surgery panel switched on as the injection's fade does and one
// panel tool laid out for the child.
class NoseScene : public mothertest::LevelScene {
  protected:
    NoseScene() : LevelScene("Scene2", "Scissor") {}

    float wound_width() {
        return any(kPatient + "NoseWound").get_component<engine::RectTransform>()->size_delta().x;
    }
};

// Both lines are drawn by the drag events on the held tool alone: nothing for the first 0.75 s, then a fixed
// step each, the step that crosses the end applied in full, nothing after it. The marker logs every event;
// the cut fades the marked line and, once the panel has moved on, shows the cut and starts the drip.
TEST_F(NoseScene, TheMarkedLineAndTheCutAreDrawnAFixedStepPerDragEvent) {
    open_panel_with("Marker");
    drop(kPanel + "Marker", kPatient + "MarkerLine");
    auto& marker = component<markerCollisionNoseSurgery>(kPatient + "MarkerLine");
    const std::string held = kPatient + "MarkerLine/Marker";
    ASSERT_TRUE(active(held));
    marker.markerDrag();
    EXPECT_FLOAT_EQ(local(held).y, 0);
    EXPECT_TRUE(sim.logged("marker being dragged and can drag isFalse"));
    sim.run(0.8);
    EXPECT_TRUE(pickable(held + "/InHand"));
    for (int i = 0; i < 18; ++i)
        marker.markerDrag();
    EXPECT_TRUE(marker.canDrag);
    marker.markerDrag();
    EXPECT_FLOAT_EQ(local(held).y, -209);
    EXPECT_FALSE(marker.canDrag);
    EXPECT_FALSE(pickable(held + "/InHand"));
    EXPECT_NEAR(component<engine::Image>(kPatient + "MarkerLine").fill_amount(), 19 * 0.02f, 1e-5);
    marker.markerDrag();
    EXPECT_FLOAT_EQ(local(held).y, -209);

    int before = panel().toolCount();
    sim.run(2.5);
    EXPECT_EQ(panel().toolCount(), before + 1);
    EXPECT_FALSE(component<Mother_Module::ToolDrag>(kPanel + "Marker").canMove);
    any(kPanel + "Marker").set_active(false);
    any(kPanel + "Scalpel").set_active(true);
    sim.run(0.5);
    drop(kPanel + "Scalpel", kPatient + "ScalpelLine");
    auto& scalpel = component<scalpelCollisionNoseSurgery>(kPatient + "ScalpelLine");
    sim.run(0.8);
    for (int i = 0; i < 19; ++i)
        scalpel.scalpelDrag();
    EXPECT_FALSE(scalpel.canDrag);
    sim.run(0.6);
    EXPECT_LT(component<engine::Image>(kPatient + "MarkerLine").fade_alpha(), 0.05f);
    EXPECT_FALSE(active(kPatient + "NoseWound"));
    sim.run(1.4);
    EXPECT_TRUE(active(kPatient + "NoseWound"));
    EXPECT_EQ(panel().toolCount(), before + 2);
    // The first drop runs 0.5 s after the hand-over: it grows from nothing.
    sim.run(0.9);
    EXPECT_GT(object(kPatient + "NostrilBlood").transform().local_scale().x, 0.3f);
}

// The opener widens the wound by eight steps of 33 and stays in it; after the fifth drilling the drill
// leaves, the wound narrows by as much, the drip stops and the opener goes home hidden while the stitches
// come.
TEST_F(NoseScene, TheOpenerWidensTheWoundAndTheFifthDrillingClosesItAndTakesTheOpenerOut) {
    any(kPatient + "NoseWound").set_active(true);
    float start = wound_width();
    open_panel_with("Opener");
    drop(kPanel + "Opener", kPatient + "OpenerSpot");
    sim.run(3);
    EXPECT_FLOAT_EQ(wound_width(), start + 8 * 33);
    EXPECT_TRUE(active(kPatient + "OpenerSpot/Opener"));
    sim.run(1);
    EXPECT_FLOAT_EQ(wound_width(), start + 8 * 33);

    component<NostrilbloodController>("Canvas/Managers/Drip").nostrilDrip();
    // The drill as the cotton leaves it: the screws seated, the spots armed, the drill pickable.
    for (int hole = 1; hole <= 5; ++hole) {
        Mother_Module::screwCollisionNoseSurgery::collisionCount.count_one();
        component<engine::BoxCollider2D>(kScrews + "Hole" + std::to_string(hole)).set_enabled(true);
    }
    any(kPanel + "Drill").set_active(true);
    panel().scaleToolsManual(&any(kPanel + "Drill"));
    component<engine::Image>(kPanel + "Drill").raycast_target = true;
    int before = panel().toolCount();
    for (int hole : {5, 2, 3, 1, 4}) {
        drop(kPanel + "Drill", kScrews + "Hole" + std::to_string(hole));
        sim.run(1.6);
        if (hole != 4) {
            // The drill stays beside the screw it drove.
            EXPECT_TRUE(Mother_Module::drillDragNoseSurgery::hasDrilled == false) << hole;
            EXPECT_TRUE(shown(kPanel + "Drill/InHand")) << hole;
        }
    }
    EXPECT_FALSE(shown(kPanel + "Drill/InHand"));
    sim.run(2.5);
    EXPECT_FLOAT_EQ(wound_width(), start);
    sim.run(1);
    EXPECT_FALSE(active(kPanel + "Opener"));
    EXPECT_EQ(panel().toolCount(), before + 1);
}

// The eight stitches are sewn in order: only the next one is live, each stitch sends the tool home and arms
// the next (its hint may light again), and the eighth brings the piodine once.
TEST_F(NoseScene, TheStitchesAreSewnInOrderAndTheEighthHandsOverOnce) {
    open_panel_with("Stitch");
    auto live = [&](int k) {
        return component<engine::BoxCollider2D>(kClosing + "Stitch" + std::to_string(k)).enabled();
    };
    EXPECT_TRUE(live(1));
    EXPECT_FALSE(live(2));
    int before = panel().toolCount();
    for (int k = 1; k <= 8; ++k) {
        drop(kPanel + "Stitch", kClosing + "Stitch" + std::to_string(k));
        sim.run(1.8);
        EXPECT_FALSE(live(k)) << k;
        if (k < 8) {
            EXPECT_TRUE(live(k + 1)) << k;
            EXPECT_FALSE(
                component<Mother_Module::hintItem>(kClosing + "Stitch" + std::to_string(k + 1) + "/Hint")
                    .isDone);
            EXPECT_EQ(panel().toolCount(), before) << k;
        }
    }
    EXPECT_EQ(Mother_Module::stitchCollisionNoseSurgery::collisionCount.count(), 8);
    sim.run(1);
    EXPECT_EQ(panel().toolCount(), before + 1);
    sim.run(3);
    EXPECT_EQ(panel().toolCount(), before + 1);
}

}  // namespace
