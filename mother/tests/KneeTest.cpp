#include <string>

#include "engine/render/SpriteRenderer.h"
#include "mother/frame/ToolRegulator.h"
#include "mother/knee/KneeBoneTools.h"
#include "mother/knee/KneePreOp.h"
#include "mother/knee/KneeSpriteSurgery.h"
#include "mother/tests/LevelSceneTest.h"

namespace {

using Mother_Module::KneeSurgeryManager_Marlix;
using Mother_Module::Tool_Drag_Marlix;
using Mother_Module::tweezerDragKneeSurgeryCommon;

const std::string kOne = "Canvas/PartOne/";
const std::string kTools = "KneeSurgerySprite/ToolAnchor/ToolHolder/";
const std::string kTwo = "KneeSurgerySprite/";

// The knee's real scene.
class KneeScene : public mothertest::LevelScene {
  protected:
    KneeScene() : LevelScene("Scene4") {}

    // The tray as the cotton's step leaves it for the tweezer: the tweezer offered and pickable.
    void offer_tweezer() {
        auto& tray = component<Mother_Module::ToolRegulator>("Canvas/Managers/Regulator");
        tray.globalLockNo = 2;
        tray.activateTool();
        tray.NextToolEnable();
        sim.run(1.5);
    }
    // Part two switched on as the prick's fade does.
    void open_part_two() {
        any("KneeSurgerySprite").set_active(true);
        sim.run(1.2);
    }
    KneeSurgeryManager_Marlix& manager() {
        return component<KneeSurgeryManager_Marlix>(kTwo + "KneeManager");
    }
};

// One item at a time: a tweezer that carries one passes over the others, keeps its drag picture in the tray
// and is still taken by the bin; the ninth drop sends it home, freezes it and brings the next tray tool once.
TEST_F(KneeScene, TheTweezerCarriesOneItemAtATimeAndTheNinthDropEndsTheStepOnce) {
    offer_tweezer();
    const std::string tweezer = kOne + "Tray/Tweezer";
    ASSERT_TRUE(active(tweezer));
    press_and_move(tweezer, kOne + "Patient/Junk9");
    EXPECT_TRUE(tweezerDragKneeSurgeryCommon::tweezerBusy);
    EXPECT_TRUE(object(tweezer).compare_tag("tweezerplant"));
    move_pointer_to(kOne + "Patient/Junk8");
    EXPECT_TRUE(shown(kOne + "Patient/Junk8"));
    release();
    sim.run(0.6);
    EXPECT_TRUE(shown(tweezer + "/InHand"));
    EXPECT_FALSE(shown(tweezer));

    sim.run(0.5);
    drop(tweezer, kOne + "JunkBin");
    EXPECT_FALSE(tweezerDragKneeSurgeryCommon::tweezerBusy);
    EXPECT_TRUE(object(tweezer).compare_tag("tweezer"));
    EXPECT_EQ(Mother_Module::junkCollisionScriptKnee::collisionCount, 1);
    auto& tray = component<Mother_Module::ToolRegulator>("Canvas/Managers/Regulator");
    int offered = tray.globalLockNo;
    for (int k = 8; k >= 1; --k) {
        sim.run(1.3);
        drop(tweezer, kOne + "Patient/Junk" + std::to_string(k));
        sim.run(0.6);
        drop(tweezer, kOne + "JunkBin");
    }
    EXPECT_EQ(Mother_Module::junkCollisionScriptKnee::collisionCount, 9);
    sim.run(0.9);
    EXPECT_TRUE(component<tweezerDragKneeSurgeryCommon>(tweezer).canMove);
    sim.run(0.2);
    EXPECT_FALSE(component<tweezerDragKneeSurgeryCommon>(tweezer).canMove);
    EXPECT_EQ(tray.globalLockNo, offered);
    sim.run(2);
    EXPECT_EQ(tray.globalLockNo, offered + 1);
    sim.run(5);
    EXPECT_EQ(tray.globalLockNo, offered + 1);
}

// The last two items carried in one quick sweep, the ninth dropped before the eighth's bin has come back: the
// step still brings the next tray tool only once.
TEST_F(KneeScene, TwoDropsInOneSweepEndTheJunkStepOnce) {
    offer_tweezer();
    const std::string tweezer = kOne + "Tray/Tweezer";
    for (int k = 9; k >= 3; --k) {
        drop(tweezer, kOne + "Patient/Junk" + std::to_string(k));
        sim.run(0.6);
        drop(tweezer, kOne + "JunkBin");
        sim.run(1.3);
    }
    auto& tray = component<Mother_Module::ToolRegulator>("Canvas/Managers/Regulator");
    int offered = tray.globalLockNo;
    press_and_move(tweezer, kOne + "Patient/Junk2", 0.1f);
    move_pointer_to(kOne + "JunkBin", 0.1f);
    move_pointer_to(kOne + "Patient/Junk1", 0.1f);
    move_pointer_to(kOne + "JunkBin", 0.1f);
    release();
    ASSERT_EQ(Mother_Module::junkCollisionScriptKnee::collisionCount, 9);
    sim.run(6);
    EXPECT_EQ(tray.globalLockNo, offered + 1);
}

// A sprite tool is picked only while offered and not during its flight home; once its script has taken it the
// let-go leaves it there; given back, it is switched off before the next tool shows; past the last tool the
// manager only logs "end".
TEST_F(KneeScene, TheSpriteToolsAreOfferedOneAtATimeAndTheirScriptsKeepThem) {
    open_part_two();
    const std::string marker = kTools + "Marker";
    ASSERT_TRUE(active(marker));
    EXPECT_EQ(manager().counter, 0);
    EXPECT_TRUE(object(marker).compare_tag("move"));
    sim.run(1);

    press_and_move(marker, kTwo + "Leg");
    EXPECT_TRUE(active(marker + "/Working"));
    release();
    EXPECT_TRUE(component<Tool_Drag_Marlix>(marker).flying_home());
    press_and_move(marker, kTwo + "KneeCut");
    EXPECT_FALSE(component<Tool_Drag_Marlix>(marker).held());
    release();
    sim.run(0.6);
    EXPECT_FALSE(component<Tool_Drag_Marlix>(marker).flying_home());

    drop(marker, kTwo + "MarkerCollider");
    EXPECT_TRUE(active(kTwo + "MarkerCollider/Marker"));
    EXPECT_TRUE(object(kTwo + "MarkerCollider/Marker").compare_tag("Untagged"));
    sim.run(1.6);
    EXPECT_TRUE(active(marker));
    sim.run(1.8);
    EXPECT_FALSE(active(marker));
    EXPECT_TRUE(active(kTools + "Knife"));
    EXPECT_EQ(manager().counter, 1);

    manager().counter = static_cast<int>(manager().tools.size()) - 1;
    manager().NextTool();
    EXPECT_TRUE(sim.logged("end"));
    EXPECT_EQ(manager().counter, static_cast<int>(manager().tools.size()) - 1);
}

// Seven staples need eight contacts: each of the first seven shows the next stitched skin and opens the next
// target; the eighth gives the stapler back for good and the bandage follows.
TEST_F(KneeScene, TheStaplerSetsSevenStaplesInEightContacts) {
    open_part_two();
    auto& mg = manager();
    int stapler_at = 0;
    while (mg.tools[stapler_at]->name() != "Stapler")
        ++stapler_at;
    mg.ToolOff();
    mg.counter = stapler_at - 1;
    mg.NextTool();
    sim.run(1.2);
    const std::string stapler = kTools + "Stapler";
    ASSERT_TRUE(active(stapler));
    auto staple = [&](int k) { return kTwo + "Staples/Staple" + std::to_string(k) + "/StaplerCollider"; };
    EXPECT_FALSE(active(staple(2)));
    for (int k = 1; k <= 8; ++k) {
        drop(stapler, staple(k));
        sim.run(1.3);
        if (k < 8) {
            EXPECT_EQ(component<engine::SpriteRenderer>(kTwo + "SkinAnchor/Skin").sprite.name(),
                      "StitchedSkin" + std::to_string(k))
                << k;
            EXPECT_TRUE(active(staple(k + 1))) << k;
            EXPECT_TRUE(object(stapler).compare_tag("move")) << k;
        }
    }
    EXPECT_TRUE(object(stapler).compare_tag("Untagged"));
    sim.run(2.5);
    EXPECT_FALSE(active(stapler));
    EXPECT_TRUE(active(kTools + "Patti"));
}

}  // namespace
