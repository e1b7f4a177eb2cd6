#include <string>

#include "engine/Prefs.h"
#include "engine/physics/Collider2D.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Image.h"
#include "eye/lenses/LensLevel.h"
#include "eye/tests/EyeTestSupport.h"

namespace {

const std::string kRow = "Canvas/LensTray/Row/";
const std::string kFrame = "Canvas/TrialFrame/";

class Lenses : public eyetest::EyeTest {
  protected:
    void open(int level) {
        sim.assets().add_scene_text("ModeSelection", R"({"objects": []})");
        bootInto("GamePlay4", level);
        sim.run(2.1);
    }
    eye::GamePlay4Manager& manager() { return component<eye::GamePlay4Manager>("EyeFrame"); }
    eye::Lense& slot(const char* side) { return component<eye::Lense>(kFrame + side + "Slot"); }
    std::string picture(const std::string& path) { return component<engine::Image>(path).sprite.name(); }
    // A lens of page 1 (lenses 1 to 3) that the slot does not want.
    int wrongFor(eye::Lense& s) { return s.randomLense == 1 ? 2 : 1; }
    void fit(int lens, const char* side) {
        ASSERT_TRUE(engine::testing::drag(sim, kRow + std::to_string(lens), kFrame + side + "Slot", 0.1f));
    }
    // Turns the tray to the page that shows `lens`: the frames beside the arrows hide the lenses of the
    // pages either side.
    void pageFor(int lens) {
        int page = lens <= 3 ? 1 : lens <= 6 ? 2 : 3;
        auto& tray = component<eye::TrayLensesPanel>("Canvas/LensTray");
        while (tray.count < page) {
            ASSERT_TRUE(engine::testing::tap(sim, "Canvas/LensTray/RightButton"));
            sim.run(0.9);
        }
    }
};

// A wrong lens shows in its slot and hurts; the right one closes the slot, clears its chart and counts; after
// that the slot takes no lens.
TEST_F(Lenses, ASlotClosesAfterItsLens) {
    open(7);
    eye::Lense& left = slot("Left");
    int wrong = wrongFor(left);
    fit(wrong, "Left");
    EXPECT_EQ(picture(kFrame + "LeftSlot"), "lense-" + std::to_string(wrong));
    EXPECT_TRUE(active("Canvas/Face/Pain"));
    EXPECT_FALSE(left.closed());
    sim.run(1.6);
    pageFor(left.randomLense);
    fit(left.randomLense, "Left");
    EXPECT_TRUE(left.closed());
    EXPECT_TRUE(active("Canvas/Face/Happy"));
    sim.run(2.2);
    EXPECT_EQ(picture(kFrame + "LeftTestChart"), "board");
    EXPECT_EQ(picture(kFrame + "LeftTestChart/Mark"), "right");
    EXPECT_EQ(manager().correctLensCount, 1);
    // Closed: another lens neither changes the picture nor counts.
    int other = left.randomLense == 8 ? 7 : 8;
    pageFor(8);
    fit(other, "Left");
    EXPECT_EQ(picture(kFrame + "LeftSlot"), "lense-" + std::to_string(left.randomLense));
    sim.run(2.5);
    EXPECT_EQ(manager().correctLensCount, 1);
}

// The tray's end pages go no further.
TEST_F(Lenses, TheLensTrayStopsAtItsEndPages) {
    open(7);
    auto& tray = component<eye::TrayLensesPanel>("Canvas/LensTray");
    tray.LeftBtn();
    EXPECT_EQ(tray.count, 1);
    tray.RightBtn();
    tray.RightBtn();
    tray.RightBtn();
    EXPECT_EQ(tray.count, 3);
    sim.run(1);
    EXPECT_NEAR(object("Canvas/LensTray/Row").transform().local_position().x, -850, 0.5);
}

// Opened with a number that has no game of its own, the scene plays the lenses to their end and opens
// nothing.
TEST_F(Lenses, ANumberWithoutAGamePlaysTheLensesAndOpensNothing) {
    open(9);
    EXPECT_TRUE(active("Canvas/TrialFrame"));
    manager().SwitchToGlassesGamePlay();
    manager().SwitchToGlassesGamePlay();
    sim.run(1.6);
    EXPECT_TRUE(active("EyeFrame/LevelComplete"));
    EXPECT_EQ(engine::Prefs::current().get_int("level_8_unlock_Eye"), 0);
    EXPECT_EQ(engine::Prefs::current().get_int("level1"), 1);
}

// A glasses item unlocked by its video stays free in a later run, without its video mark.
TEST_F(Lenses, AnUnlockedGlassesItemStartsFree) {
    engine::Prefs::current().set_int("glasses_10", 1);
    open(8);
    EXPECT_FALSE(active("Canvas/GlassesTray/Item4/VideoIcon"));
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/GlassesTray/Item4"));
    sim.run(1.1);
    EXPECT_NEAR(object("Canvas/Face/Glasses").transform().local_scale().x, 1, 0.01);
    EXPECT_TRUE(sim.trace().find("ad", "max.rewarded.show").empty());
}

// A locked item's press hides the glasses on the face; the video unlocks it without putting it on.
TEST_F(Lenses, ALockedGlassesItemAsksForAVideo) {
    open(8);
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/GlassesTray/Item1"));
    sim.run(1.1);
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/GlassesTray/Item4"));
    EXPECT_EQ(object("Canvas/Face/Glasses").transform().local_scale().x, 0);
    sim.run(2);
    EXPECT_EQ(engine::Prefs::current().get_int("glasses_10"), 1);
    EXPECT_TRUE(component<eye::TrayGlassesTool>("Canvas/GlassesTray/Item4").itemPrefBool);
    EXPECT_EQ(object("Canvas/Face/Glasses").transform().local_scale().x, 0);
}

}  // namespace
