/*
 * Builds a small canvas from JSON and drives a fill bar and a slow-down popup on it by calling
 * their methods directly, with no pointer input. The FillBar fixture loads the scene and steps one
 * frame before each of its tests; the tests then advance simulated time and compare fill,
 * position, scale and sound counts at chosen moments. The last test stands on HeartTest alone and
 * loads its own scene, in which a tool lacks its parts, to see that errors are logged and the run
 * continues.
 */
#include <string>

#include "engine/Prefs.h"
#include "engine/ui/Image.h"
#include "heart/checkup/SP_Bar.h"
#include "heart/checkup/SP_Slowdown.h"
#include "heart/tests/HeartTestSupport.h"

namespace {

using namespace heart;

using hearttest::HeartTest;

// A bar and a slow-down popup on a canvas of their own, with the heart sound bank.
const char* kFixture = R"({"objects": [
    {"prefab": "HeartSoundController"},
    {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera"}]},
    {"name": "Canvas", "rect": true, "components": [{"type": "Canvas", "render_mode": 1, "plane_distance": 10}],
     "children": [
        {"name": "Holder", "rect_transform": {"size": [50, 200]}, "children": [
            {"name": "Bar", "rect_transform": {"anchored_position": [261, 510], "size": [50, 200]},
             "components": [{"type": "SP_Bar", "bar_load": {"ref": "Canvas/Holder/Bar/Fill", "component": "Image"}}],
             "children": [{"name": "Fill", "rect_transform": {"size": [40, 190]},
                           "components": [{"type": "Image", "image_type": 3, "fill_amount": 0}]}]}]},
        {"name": "SlowDown", "rect_transform": {"size": [1280, 720]},
         "components": [{"type": "Image", "enabled": false, "raycast_target": false}, {"type": "SP_Slowdown"}],
         "children": [{"name": "Text", "rect_transform": {"size": [600, 100]}, "transform": {"scale": 0}}]}]}
]})";

class FillBar : public HeartTest {
  protected:
    void SetUp() override {
        // Set before the scene loads, so a component that reads the key on its first frame already
        // finds 1.
        engine::Prefs::current().set_int("SfxKeySound", 1);
        ASSERT_TRUE(sim.load_json(kFixture));
        sim.frames(1);
    }
    SP_Bar& bar() { return component<SP_Bar>("Canvas/Holder/Bar"); }
};

TEST_F(FillBar, EachTimedLoadAddsHundredthsByItsSinglePrecisionAmount) {
    struct Case {
        float amt;
        float after;
    };
    // Both cases use the same bar, so it is cleared before each; otherwise the second would start
    // from the first one's 0.01. The expected fill is not always the amount asked for: 0.05 ends
    // at 0.06, one hundredth more, while 0.01 ends at 0.01.
    for (Case c : {Case{0.01f, 0.01f}, Case{0.05f, 0.06f}}) {
        bar().ClearBar();
        bar().start_sequence("LoadBar", c.amt);
        sim.run(0.5);
        EXPECT_NEAR(bar().GetFillAmount(), c.after, 1e-6) << "LoadBar(" << c.amt << ")";
    }
}

TEST_F(FillBar, TheFillIsKeptWithinZeroAndOne) {
    // 0.995 + 0.01 would be 1.005, so an exact 1 shows that the sum is cut off. The full bar then
    // takes one more direct load and one timed load, and must not move past 1 by either way.
    bar()._LoadBar(0.995f);
    bar()._LoadBar(0.01f);
    EXPECT_EQ(bar().GetFillAmount(), 1.0f);
    bar()._LoadBar(0.5f);
    bar().start_sequence("LoadBar", 0.01f);
    sim.run(0.1);
    EXPECT_EQ(bar().GetFillAmount(), 1.0f);
}

TEST_F(FillBar, BringingTheBarEmptiesItAndClearingDoesNotStopALoadUnderWay) {
    bar()._LoadBar(1);
    bar().BringBar();
    EXPECT_EQ(bar().GetFillAmount(), 0.0f);
    sim.run(0.5);
    EXPECT_NEAR(object("Canvas/Holder/Bar").transform().local_position().x, 76, 0.01f);
    bar().start_sequence("LoadBar", 0.05f);
    // One frame puts the load under way before the clear. The fill seen 0.2 s later can only come
    // from steps made after ClearBar.
    sim.frames(1);
    bar().ClearBar();
    sim.run(0.2);
    EXPECT_GT(bar().GetFillAmount(), 0.0f);
    bar().BarBack();
    sim.run(0.5);
    EXPECT_NEAR(object("Canvas/Holder/Bar").transform().local_position().x, 261, 0.01f);
    EXPECT_GT(bar().GetFillAmount(), 0.0f) << "the bar leaves with its fill";
}

TEST_F(FillBar, TwoQuickWarningsSoundTwiceAndTheFirstToEndClosesThePopup) {
    auto& popup = component<SP_Slowdown>("Canvas/SlowDown");
    auto& text = object("Canvas/SlowDown/Text").transform();
    popup.ShowPopup();
    // Counted from the first call, the second comes at 0.3 s, the popup is checked open at 0.8 s
    // and closed at 2.7 s.
    sim.run(0.3);
    popup.ShowPopup();
    EXPECT_EQ(plays("HeartAlarmSound"), 2);
    sim.run(0.5);
    EXPECT_NEAR(text.local_scale().x, 1, 0.01f);
    EXPECT_TRUE(component<engine::Image>("Canvas/SlowDown").enabled());
    sim.run(1.9);
    EXPECT_NEAR(text.local_scale().x, 0, 0.01f) << "closed 1.76 s after the first call, plus its scale-out";
}

// Scene data that lacks what the code expects: each failing step is logged and the game goes on.
TEST_F(HeartTest, AStationWithToolsThatLackTheirPartsLogsAndGoesOn) {
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"prefab": "HeartSoundController"},
        {"name": "Canvas", "rect": true, "components": [{"type": "Canvas"}], "children": [
            {"name": "Slot0", "rect_transform": {}, "children": [{"name": "Bare", "rect_transform": {},
                                                                  "components": [{"type": "SP_Oxygen"}]}]},
            {"name": "Station", "components": [{"type": "SP_Manager", "tools": [{"ref": "Canvas/Slot0"}]}]}]}
    ]})"));
    EXPECT_GE(sim.errors(), 1) << "the tool without its moving picture";
    // Loading has already logged errors, so the count is taken again here and the later comparison
    // sees only what the messages add.
    int before = sim.errors();
    // As a binding or another tool would call it.
    engine::GameObject& station = object("Canvas/Station");
    // The station lists one tool. Index 0 reaches the one without its parts and index 3 lies past
    // the end of the list.
    station.send_message("EnableTool", 0);
    station.send_message("EnableTool", 3);
    sim.run(1);
    EXPECT_GT(sim.errors(), before);
    EXPECT_EQ(object("Canvas/Slot0/Bare").tag(), "MoveToolTag");
}

}  // namespace
