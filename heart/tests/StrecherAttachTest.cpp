#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "kit/tests/Fixtures.h"
#include "kit/tests/GameTest.h"

// The spreader's attach-only contact, on a fixture chest: whether a scene carries it is the scene's choice,
// and no shipped heart scene does.
namespace {

// A spreader and a stand-in tool above the chest's spreader spot and a second spot of another name.
const std::string& kChest = kittest::fixture("heart/strecher", R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographic_size": 5}]},
  {"name": "StrecherCollider", "transform": {"position": [0, 0, 0]},
   "components": [{"type": "BoxCollider2D", "size": [2, 2], "is_trigger": true}]},
  {"name": "OtherCollider", "transform": {"position": [6, 0, 0]},
   "components": [{"type": "BoxCollider2D", "size": [2, 2], "is_trigger": true}]},
  {"name": "tray_strecher", "tag": "Strecher", "transform": {"position": [0, 4, 0]},
   "components": [{"type": "BoxCollider2D", "size": [1, 1], "is_trigger": true},
                  {"type": "Rigidbody2D", "body_type": "Kinematic"}, {"type": "HS_StrecherCollision"}]},
  {"name": "tray_marker", "tag": "Marker", "transform": {"position": [-4, 4, 0]},
   "components": [{"type": "BoxCollider2D", "size": [1, 1], "is_trigger": true},
                  {"type": "Rigidbody2D", "body_type": "Kinematic"}, {"type": "HS_StrecherCollision"}]}]})");

class StrecherAttach : public kittest::GameTest {
  protected:
    void SetUp() override { ASSERT_TRUE(sim.load_json(kChest)); }
    // Moves a tool onto a spot and lets the physics see the contact.
    void bring(const std::string& tool, const std::string& spot) {
        object(tool).transform().set_position(object(spot).transform().position());
        sim.frames(3);
    }
    bool box_on(const std::string& path) { return component<engine::BoxCollider2D>(path).enabled(); }
};

TEST_F(StrecherAttach, TheSpreaderJoinsTheChestWhereItTouchesAndBothBoxesGoOff) {
    object("tray_strecher").transform().set_position({0.3f, 0.2f, 0});
    sim.frames(3);
    auto& spreader = object("StrecherCollider/tray_strecher");
    EXPECT_EQ(spreader.tag(), "Untagged");
    EXPECT_NEAR(spreader.transform().position().x, 0.3f, 1e-4);  // where it touched
    EXPECT_NEAR(spreader.transform().position().y, 0.2f, 1e-4);
    EXPECT_FALSE(box_on("StrecherCollider/tray_strecher"));
    EXPECT_FALSE(box_on("StrecherCollider"));
}

TEST_F(StrecherAttach, AnotherSpotOrAnotherToolStaysAsItIs) {
    struct Case {
        const char* tool;
        const char* spot;
    };
    for (Case c : {Case{"tray_strecher", "OtherCollider"}, Case{"tray_marker", "StrecherCollider"}}) {
        SCOPED_TRACE(std::string(c.tool) + " on " + c.spot);
        SetUp();
        std::string tag = object(c.tool).tag();
        bring(c.tool, c.spot);
        ASSERT_TRUE(active(c.tool));  // still a root
        EXPECT_EQ(object(c.tool).tag(), tag);
        EXPECT_TRUE(box_on(c.tool));
        EXPECT_TRUE(box_on(c.spot));
    }
}

}  // namespace
