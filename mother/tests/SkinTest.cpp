#include <string>

#include "mother/frame/HintController.h"
#include "mother/frame/ToolDrag.h"
#include "mother/frame/selectionManager.h"
#include "mother/frame/toolRegulatorBrainPanel.h"
#include "mother/skin/SkinBandage.h"
#include "mother/skin/SkinOpening.h"
#include "mother/tests/LevelSceneTest.h"

namespace {

using Mother_Module::tweezerDragSkinSurgery;

const std::string kPanel = "Canvas/SurgeryPanel/PanelTray/";

// The skin surgery's real scene.
class SkinScene : public mothertest::LevelScene {
  protected:
    SkinScene() : LevelScene("Scene3", "Marker") {}

    bool warned_about_tray() {
        for (auto& e : sim.trace().find("log", "warning"))
            if (e.data.dump().find("tray tool") != std::string::npos) return true;
        return false;
    }
};

// The mask is the tray's only tool: its step hands over to the surgery panel behind the fade instead of
// asking the tray for a tool it does not have.
TEST_F(SkinScene, TheMaskHandsOverToThePanelBehindTheFade) {
    drop("Canvas/Tray/Mask", "Canvas/Patient/OxygenSpot");
    sim.run(3.2);
    EXPECT_FALSE(active("Canvas/SurgeryPanel"));
    EXPECT_TRUE(active("Canvas/Fade"));
    sim.run(2.5);
    EXPECT_TRUE(active("Canvas/SurgeryPanel"));
    EXPECT_TRUE(active(kPanel + "Marker"));
    EXPECT_FALSE(warned_about_tray());
    EXPECT_NEAR(object("Canvas/Tray/Mask").transform().local_scale().x, 1.2f, 0.01f);
}

// The tweezer lifts the skin and stays in the hand; let go on the way it goes home still holding it and its
// hints now lead to the plate. The plate ignores an empty tweezer and takes the skin from a full one.
TEST_F(SkinScene, TheTweezerKeepsTheSkinUntilThePlateTakesIt) {
    EXPECT_FALSE(tweezerDragSkinSurgery::skinGrabbed);
    open_panel_with("Tweezer");
    any("Canvas/SkinPlate").transform().set_local_position({-470, -100, 0});
    // The skin kept out of the way: the empty tweezer on the plate.
    any("Canvas/Patient/InfectedSkinCut").set_active(false);
    drop(kPanel + "Tweezer", "Canvas/SkinPlate");
    sim.run(1);
    EXPECT_FALSE(shown("Canvas/SkinPlate/Skin"));
    EXPECT_TRUE(active(kPanel + "Tweezer"));
    any("Canvas/Patient/InfectedSkinCut").set_active(true);
    any("Canvas/Patient/InfectedSkinCut").get_component<engine::Image>()->set_enabled(true);

    press_and_move(kPanel + "Tweezer", "Canvas/Patient/InfectedSkinCut");
    sim.frames(2);
    EXPECT_TRUE(tweezerDragSkinSurgery::skinGrabbed);
    release();
    sim.run(0.5);
    EXPECT_FALSE(active("Canvas/Patient/InfectedSkinCut"));
    EXPECT_TRUE(shown(kPanel + "Tweezer/InHand"));
    EXPECT_FALSE(shown(kPanel + "Tweezer"));
    press_and_move(kPanel + "Tweezer", "Canvas/Patient/Face");
    EXPECT_TRUE(shown("Canvas/SkinPlate/Hint"));
    EXPECT_FALSE(shown("Canvas/Patient/TweezerHint"));
    move_pointer_to("Canvas/SkinPlate");
    sim.frames(2);
    release();
    EXPECT_TRUE(shown("Canvas/SkinPlate/Skin"));
    EXPECT_FALSE(tweezerDragSkinSurgery::skinGrabbed);
    sim.run(1.5);
    EXPECT_TRUE(shown(kPanel + "Tweezer"));
    EXPECT_FALSE(component<Mother_Module::ToolDrag>(kPanel + "Tweezer").canMove);
}

// The roll lays the strips in their order: a slot that is not next only makes the patient smile; each strip
// fills while the roll rolls along it, and the fifth ends the level once.
TEST_F(SkinScene, TheBandageStripsAreLaidInOrderAndTheFifthEndsTheLevel) {
    // As the selection screen's level 3 button leaves it.
    Mother_Module::selectionManager::gameplayNumber = 3;
    open_panel_with("BandageRoll");
    auto& roll = component<Mother_Module::bandageDragSkinSurgery>(kPanel + "BandageRoll");
    drop(kPanel + "BandageRoll", "Canvas/Patient/Strip4");
    EXPECT_TRUE(shown("Canvas/Patient/Happy"));
    EXPECT_EQ(roll.next_slot(), 0);
    sim.run(1);
    for (int strip = 1; strip <= 5; ++strip) {
        const std::string at = "Canvas/Patient/Strip" + std::to_string(strip);
        drop(kPanel + "BandageRoll", at);
        EXPECT_EQ(roll.next_slot(), strip < 5 ? strip : -1) << "strip " << strip;
        sim.run(strip == 3 ? 3.2 : 2.4);
        EXPECT_FLOAT_EQ(component<engine::Image>(at).fill_amount(), 1) << "strip " << strip;
        EXPECT_TRUE(active(kPanel + "BandageRoll")) << "strip " << strip;
        EXPECT_EQ(writes("gameplay-4"), 0);
    }
    sim.run(8);
    EXPECT_TRUE(active("Canvas/LevelComplete"));
    EXPECT_EQ(writes("gameplay-4"), 1);
}

}  // namespace
