/*
 * Tests the shared drag-and-rub tool base through Sponge, a minimal tool that exists only here, on
 * a small scene with two spots. A drag carries the sponge's collider into a spot; the base counts
 * the contact and calls on_rub, then on_clean once the spot has had enough, and on_all_clean after
 * the last spot, which starts the Finish sequence and hands over to the next tool. The scene names
 * the class and its methods as text, so the type must be registered before the scene is loaded.
 */
#include <string>

#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "foot/frame/FootTool.h"
#include "foot/tests/FootTestSupport.h"

namespace {

using foottest::FootTest;

// A tool of no surgery on the shared base: two rubs clean a spot, two clean spots finish it.
class Sponge : public FootSurgery_Module::RubTool {
  public:
    // The first argument is the home the tool slides back to; it equals the sponge's anchored
    // position in kScene and the (10, 20) the tests expect, so change all three together.
    Sponge() : RubTool({10, 20, 0}, -0.5f, 0, 2) {}
    // Total over both spots, never reset within a test.
    int rubs = 0;
    // The base link lets the scene reach inherited fields such as targetTag and the drag methods
    // by name, and "Finish" must match the text passed to start_sequence.
    static void register_type() {
        engine::Registry::instance()
            .add<Sponge>("FootTest.Sponge")
            .base<FootSurgery_Module::RubTool>()
            .sequence("Finish", &Sponge::Finish);
    }
    // Waits 1 s before the hand-over; the timing at the end of the last test depends on this
    // number.
    engine::Sequence Finish() { return finishAndHandOver(1); }

  protected:
    void on_rub(engine::Collider2D&) override { ++rubs; }
    // With its collider off, the spot can give no further contacts, so later drags over it are not
    // counted.
    void on_clean(engine::Collider2D& spot) override { spot.set_enabled(false); }
    void on_all_clean() override { start_sequence("Finish"); }
};

// Both spots carry the tag given as targetTag, and the entries in sprites are the in-hand picture
// first and the in-tray one second. Next starts inactive, so its appearance marks the end of the
// hand-over.
constexpr const char* kScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographic_size": 5}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"prefab": "FootSurgeryFrame", "overrides": {
    "Tray": {"children": [
      {"name": "Sponge", "rect_transform": {"anchored_position": [10, 20], "size": [120, 120]},
       "components": [
        {"type": "Image", "sprite": "SpongeInTray"},
        {"type": "BoxCollider2D", "size": [80, 80], "is_trigger": true},
        {"type": "Rigidbody2D", "body_type": "Kinematic"},
        {"type": "EventTrigger", "triggers": [
          {"event_id": "BeginDrag", "callback": [{"target": {"ref": "Canvas/Tray/Sponge"}, "method": "BeginDrag"}]},
          {"event_id": "Drag", "callback": [{"target": {"ref": "Canvas/Tray/Sponge"}, "method": "Drag"}]},
          {"event_id": "EndDrag", "callback": [{"target": {"ref": "Canvas/Tray/Sponge"}, "method": "EndDrag"}]}]},
        {"type": "FootTest.Sponge", "targetTag": "Spot", "sprites": ["SpongeInHand", "SpongeInTray"],
         "hint": {"ref": "Canvas/Foot/Hint", "component": "Image"},
         "gameManager": {"ref": "Canvas/Managers", "component": "FootSurgery_Module.GameManager"},
         "toolController": {"ref": "Canvas/Managers", "component": "FootSurgery_Module.ToolControllerScript"},
         "hintController": {"ref": "Canvas/Managers", "component": "FootSurgery_Module.HintController"},
         "nextTool": {"ref": "Canvas/Tray/Next"}}]},
      {"name": "Next", "active": false, "rect_transform": {"size": [100, 100]}, "components": [{"type": "Image"}]}]},
    "Foot": {"children": [
      {"name": "Hint", "active": false, "rect_transform": {"size": [50, 50]}, "components": [{"type": "Image"}]},
      {"name": "Spot1", "tag": "Spot", "rect_transform": {"anchored_position": [0, 150], "size": [120, 120]},
       "components": [{"type": "Image"}, {"type": "BoxCollider2D", "size": [120, 120], "is_trigger": true}]},
      {"name": "Spot2", "tag": "Spot", "rect_transform": {"anchored_position": [0, -150], "size": [120, 120]},
       "components": [{"type": "Image"}, {"type": "BoxCollider2D", "size": [120, 120], "is_trigger": true}]}]}
  }}]})";

class FootToolBase : public FootTest {
  protected:
    void SetUp() override {
        Sponge::register_type();
        boot();
        ASSERT_TRUE(sim.load_json(kScene, "ToolFixture"));
        sim.run(0.5);  // the tray is in
    }
    Sponge& sponge() { return component<Sponge>("Canvas/Tray/Sponge"); }
    std::string sprite() { return component<engine::Image>("Canvas/Tray/Sponge").sprite.name(); }
    // Local to the tray, unlike press(), which takes a world point; do not compare the two
    // directly.
    engine::Vector3 at() { return object("Canvas/Tray/Sponge").transform().local_position(); }
    // Leaves the finger down, so a test can look at the tool in the hand until it calls release().
    void press(const engine::Vector2& world) { press_and_move("Canvas/Tray/Sponge", world, 0.3f); }
};

TEST_F(FootToolBase, PickedUpItHangsUnderTheFingerLetGoItSlidesHomeIn025s) {
    // Up from the tray, clear of the spots.
    press({4, 4});
    EXPECT_EQ(sprite(), "SpongeInHand");
    EXPECT_TRUE(active("Canvas/Foot/Hint"));
    // Compared in world space because that is where the finger is; 0.05 allows for the last step
    // of the move.
    engine::Vector3 world = object("Canvas/Tray/Sponge").transform().position();
    EXPECT_NEAR(world.x, 4, 0.05);
    EXPECT_NEAR(world.y, 4, 0.05);
    release();
    EXPECT_EQ(sprite(), "SpongeInTray");
    EXPECT_FALSE(active("Canvas/Foot/Hint"));
    // At 0.15 s the sponge is still more than 20 units from home in y, and at 0.3 s it has
    // arrived, which brackets the 0.25 s slide.
    sim.run(0.15);
    EXPECT_GT(std::abs(at().y - 20), 20) << "already home";
    sim.run(0.15);
    EXPECT_NEAR(at().x, 10, 0.01);
    EXPECT_NEAR(at().y, 20, 0.01);
    EXPECT_EQ(sponge().rubs, 0);
}

TEST_F(FootToolBase, ALockedToolNeitherPicksUpNorFollows) {
    // This tag is the lock. The same press that swaps the sprite and shows the hint in the test
    // above must change neither here.
    object("Canvas/Tray/Sponge").set_tag("NotMove");
    engine::Vector3 before = at();
    press({4, 4});
    release();
    sim.run(0.3);
    EXPECT_EQ(sprite(), "SpongeInTray");
    EXPECT_FALSE(active("Canvas/Foot/Hint"));
    EXPECT_NEAR(at().x, before.x, 0.01);
    EXPECT_NEAR(at().y, before.y, 0.01);
}

TEST_F(FootToolBase, EachNewContactIsOneRubAndACleanSpotCountsNoMore) {
    // The first two contacts are rubs and the second cleans the spot; the third finds its collider
    // off, so the count stays at 2.
    for (int i = 0; i < 3; ++i) {
        drag("Canvas/Tray/Sponge", "Canvas/Foot/Spot1", 0.2f);
        // Long enough for the sponge to slide home and leave the spot; without leaving, the next
        // drag would not be a new contact.
        sim.run(0.3);
    }
    EXPECT_EQ(sponge().rubs, 2);
    EXPECT_FALSE(component<engine::BoxCollider2D>("Canvas/Foot/Spot1").enabled());
    // Holding still on a spot rubs once.
    drag("Canvas/Tray/Sponge", "Canvas/Foot/Spot2", 1);
    // A long hold adds just one, 2 + 1 = 3, and leaves Spot2 one rub short of clean.
    EXPECT_EQ(sponge().rubs, 3);
    sim.run(0.3);
    // The second clean spot: locked, home, and 1 s on the hand-over, whose next tool comes 0.5 s later.
    engine::Vector3 spot = object("Canvas/Foot/Spot2").transform().position();
    // The fourth rub cleans Spot2 with the finger still down, so the lock has to take hold in the
    // middle of a drag.
    press_and_move("Canvas/Tray/Sponge", {spot.x, spot.y}, 0.3f);
    ASSERT_TRUE(sponge().locked());
    release();
    sim.run(0.3);
    EXPECT_NEAR(at().x, 10, 0.01);
    EXPECT_EQ(sprite(), "SpongeInTray");
    // 1.4 s after the release, still short of the 1 s wait plus 0.5 s hand-over; the next 0.2 s go
    // past it.
    sim.run(1.1);
    EXPECT_FALSE(active("Canvas/Tray/Next"));
    sim.run(0.2);
    EXPECT_TRUE(active("Canvas/Tray/Next"));
    EXPECT_FALSE(active("Canvas/Tray/Sponge"));
}

}  // namespace
