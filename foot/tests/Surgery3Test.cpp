#include <algorithm>
#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foot/surgeries/surgery3/Surgery3Tools.h"
#include "foot/tests/FootTestSupport.h"

namespace {

using namespace FootSurgery_Module;

const std::string T = "Canvas/Tray/";
const std::string W = "Canvas/Foot/Wound/";
const std::string B = "Canvas/Foot/BoneArea/";
const std::string S = "Canvas/Foot/Stitches/";

std::string hole(int n) {
    return B + "Screw (" + std::to_string(n) + ")";
}

// The x-ray scene of foot surgery 3.
class Surgery3Xray : public foottest::FootTest {
  protected:
    void SetUp() override {
        bootInto("Gameplay3_FootSurgery");
        sim.run(1.2);
    }
    float buttonScale() { return object("Canvas/Overlay/ProceedButton").transform().local_scale().x; }
};

TEST_F(Surgery3Xray, TwoSweepsThenTheBoneFlashesAndProceedGrowsThirteenSecondsAfterTheContact) {
    const std::string xray = T + "XraySlot/Xray";
    // Let go beside the ankle: back to its slot, the bone hidden.
    drag(xray, "Canvas/BackButton");
    sim.run(0.3);
    EXPECT_NEAR(object(xray).transform().local_position().y, 16, 0.01);
    EXPECT_TRUE(component<engine::Image>(xray).enabled());
    EXPECT_FALSE(active(xray + "/InHand"));
    EXPECT_FLOAT_EQ(alpha("Canvas/Foot/Bone") * component<engine::Image>("Canvas/Foot/Bone").fade_alpha(), 0);

    int before = plays("FootXray");
    drag(xray, "Canvas/Foot/Ankle");
    EXPECT_TRUE(object(xray).compare_tag("NotMove"));
    EXPECT_FALSE(component<engine::BoxCollider2D>("Canvas/Foot/Ankle").enabled());
    sim.run(5.2);
    EXPECT_EQ(plays("FootXray") - before, 2) << "one scan sound a sweep";
    EXPECT_FLOAT_EQ(buttonScale(), 0);
    // Proceed cannot be tapped while it has no size.
    std::string error;
    engine::testing::tap(sim, "Canvas/Overlay/ProceedButton", &error);
    sim.frames(2);
    EXPECT_EQ(sim.scene(), "Gameplay3_FootSurgery");
    sim.run(6.5);
    EXPECT_FLOAT_EQ(buttonScale(), 0) << "a second before it grows";
    sim.run(1.5);
    EXPECT_NEAR(buttonScale(), 0.9f, 0.01f);
    EXPECT_NEAR(object(xray).transform().local_position().y, 53, 0.01);
    tap("Canvas/Overlay/ProceedButton");
    sim.frames(2);
    EXPECT_EQ(sim.scene(), "Gameplay3 (1)_FootSurgery");
}

// The operation scene, played by real drags up to the step a test looks at.
class Surgery3 : public foottest::FootTest {
  protected:
    void SetUp() override {
        bootInto("Gameplay3 (1)_FootSurgery");
        sim.run(1.2);
    }
    float width(const std::string& path) { return component<engine::RectTransform>(path).size_delta().x; }
    float cut() { return component<engine::Image>(W + "IncisionHolder/Incision").fill_amount(); }
    bool colliderOn(const std::string& path) { return component<engine::BoxCollider2D>(path).enabled(); }
    bool locked(const std::string& path) { return object(path).compare_tag("NotMove"); }

    void cutOpen() {
        drag(T + "Knife", W + "GuideLine");
        sim.run(0.6);
        drag(W + "GuideLine/InHand", "Canvas/Tray", 0, 2.5f);
        sim.run(2);
    }
    void openWound() {
        cutOpen();
        drag(T + "Forceps", W + "CutTarget");
        sim.run(1.7);
        drag(T + "Forceps", W + "CutTarget");
        sim.run(3.5);
    }
    void setBone() {
        openWound();
        drag(T + "Tube", B + "Crack");
        sim.run(3.8);
        tap(B + "BrokenBone");
        sim.run(2);
        drag(T + "Plate", B + "BoneTarget");
        sim.run(2);
    }
    // Right to left from the tray, so that no drag crosses a hole it does not mean.
    void placeScrews() {
        for (int n : {5, 4, 1, 3, 2}) {
            drag(T + "Screw", hole(n), 0.1f);
            sim.run(0.4);
        }
    }
};

TEST_F(Surgery3, TheCutGoesOnByDragEventsWhateverTheDirectionAndKeepsItsPlaceBetweenDrags) {
    drag(T + "Knife", W + "GuideLine");
    sim.run(0.6);
    const std::string blade = W + "GuideLine/InHand";
    EXPECT_TRUE(active(blade));
    EXPECT_FLOAT_EQ(cut(), 0);
    drag(blade, "Canvas/Tray", 0, 0.5f);
    float first = cut();
    float y = object(blade).transform().local_position().y;
    EXPECT_GT(first, 0.05f);
    EXPECT_LT(first, 0.5f);
    EXPECT_NEAR(y, -100 - 4 * first / 0.009f, 4.5f) << "4 units down the line a step";
    // The other way, for as long: as far again, from where it was left.
    drag(blade, "Canvas/Background", 0, 0.5f);
    EXPECT_NEAR(cut(), 2 * first, 0.03f);
    EXPECT_LT(object(blade).transform().local_position().y, y);
    drag(blade, "Canvas/Tray", 0, 1.2f);
    EXPECT_FLOAT_EQ(cut(), 1);
    // Done: back in the tray turned, further drags do nothing, the forceps come.
    EXPECT_TRUE(locked(T + "InHand"));
    drag(T + "InHand", "Canvas/Background", 0, 0.2f);
    EXPECT_NEAR(object(T + "InHand").transform().local_position().y, 27, 0.01);
    sim.run(1.5);
    EXPECT_TRUE(active(T + "Forceps"));
    EXPECT_FALSE(active(T + "InHand"));
}

// The wound's width changes by 5 a step, at most one step a frame, ForMask a step behind OpenBody when it
// opens and OpenBody behind ForMask when it closes.
TEST_F(Surgery3, TheWoundOpensAndClosesInStepsOfFiveAFrame) {
    cutOpen();
    drag(T + "Forceps", W + "CutTarget");
    EXPECT_FLOAT_EQ(width(W + "OpenBody"), 0) << "the first forceps opens nothing";
    sim.run(1.7);
    drag(T + "Forceps", W + "CutTarget");
    std::vector<float> seen{width(W + "OpenBody")};
    for (int frame = 0; frame < 200 && seen.back() < 385; ++frame) {
        sim.frames(1);
        float open = width(W + "OpenBody");
        float mask = width(W + "ForMask");
        EXPECT_LE(open - seen.back(), 5) << "frame " << frame;
        EXPECT_TRUE(mask == open || mask == open - 5) << "frame " << frame;
        seen.push_back(open);
    }
    EXPECT_FLOAT_EQ(seen.back(), 385);
    sim.run(3);
    EXPECT_TRUE(active(T + "Tube"));

    drag(T + "Tube", B + "Crack");
    sim.run(3.8);
    tap(B + "BrokenBone");
    sim.run(2);
    drag(T + "Plate", B + "BoneTarget");
    sim.run(2);
    placeScrews();
    sim.run(2.2);
    for (int n : {5, 4, 1, 3}) {
        drag(T + "Drill", hole(n), 0.1f);
        sim.run(3.7);
    }
    EXPECT_FLOAT_EQ(width(W + "OpenBody"), 385) << "the wound stays open until the last screw";
    drag(T + "Drill", hole(2), 0.1f);
    sim.run(2);
    float last = width(W + "ForMask");
    for (int frame = 0; frame < 200 && last > 0; ++frame) {
        sim.frames(1);
        float mask = width(W + "ForMask");
        float open = width(W + "OpenBody");
        EXPECT_LE(last - mask, 5) << "frame " << frame;
        EXPECT_TRUE(open == mask || open == mask + 5) << "frame " << frame;
        last = mask;
    }
    EXPECT_FLOAT_EQ(last, 0);
    sim.run(3.6);
    EXPECT_TRUE(active(T + "Stapler"));
    EXPECT_FALSE(active(T + "Drill"));
}

TEST_F(Surgery3, ScrewsGoInAnyOrderAndAreReadiedForTheDrillInTheirListsOrder) {
    setBone();
    G3ScrewScript& screws = component<G3ScrewScript>(T + "Screw");
    // A screw let go away from the holes goes back and changes nothing.
    drag(T + "Screw", "Canvas/Background");
    sim.run(0.3);
    EXPECT_EQ(screws.count, 5);
    EXPECT_FALSE(active(B + "ScrewHint1"));
    placeScrews();
    EXPECT_EQ(screws.count, 0);
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(component<engine::Image>(hole(n)).enabled()) << n;
    // Right after the fifth no hole listens; then one after another, first to last, 0.1 s apart.
    sim.run(0.02);
    std::vector<int> order;
    for (int frame = 0; frame < 60; ++frame) {
        for (int n = 1; n <= 5; ++n)
            if (colliderOn(hole(n)) && std::find(order.begin(), order.end(), n) == order.end())
                order.push_back(n);
        sim.frames(1);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
    sim.run(1.5);
    EXPECT_TRUE(active(T + "Drill"));

    // The drill in another order than the screws', each screw once; locked 3.5 s from each contact.
    G3DrillScript& drill = component<G3DrillScript>(T + "Drill");
    drag(T + "Drill", hole(1), 0.1f);
    EXPECT_EQ(drill.count, 4);
    EXPECT_FALSE(colliderOn(hole(1)));
    sim.run(3.2);
    EXPECT_TRUE(locked(T + "Drill"));
    sim.run(0.4);
    EXPECT_FALSE(locked(T + "Drill"));
    drag(T + "Drill", hole(1), 0.1f);
    EXPECT_EQ(drill.count, 4) << "a driven screw does not take the drill";
}

TEST_F(Surgery3, StitchesAreMadeOnlyInTheirOrderAndTheEighthEndsTheSurgery) {
    setBone();
    placeScrews();
    sim.run(2.2);
    for (int n : {5, 4, 1, 3, 2}) {
        drag(T + "Drill", hole(n), 0.1f);
        sim.run(3.7);
    }
    sim.run(4.2);
    ASSERT_TRUE(active(T + "Stapler"));
    G3StaplerScript& stapler = component<G3StaplerScript>(T + "Stapler");
    // The third spot does not listen yet; the stapler goes back and the marker it showed goes off.
    drag(T + "Stapler", S + "Stitch3", 0.1f);
    sim.run(0.3);
    EXPECT_EQ(stapler.count, 0);
    EXPECT_FALSE(active(S + "StitchHint1"));
    for (int n = 1; n <= 8; ++n) {
        drag(T + "Stapler", S + "Stitch" + std::to_string(n), 0.1f);
        EXPECT_FALSE(colliderOn(S + "Stitch" + std::to_string(n)));
        sim.run(2.4);
        EXPECT_EQ(stapler.count, n);
    }
    EXPECT_EQ(component<engine::Image>(W + "IncisionHolder/Incision").sprite.name(), "IncisionStitched8");
    sim.run(1);
    EXPECT_EQ(engine::Prefs::current().get_int("Surgery4", 0), 1);
    EXPECT_EQ(engine::Prefs::current().get_int("level_4_unlock_Foot", 0), 1);
    sim.run(1.3);
    EXPECT_TRUE(active("Canvas/FinishPopup"));
}

}  // namespace
