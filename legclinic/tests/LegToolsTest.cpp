#include <gtest/gtest.h>

#include <string>

#include "engine/Trace.h"
#include "legclinic/frame/LevelFlow.h"
#include "legclinic/tests/LegTestSupport.h"
#include "legclinic/tools/BoneTools.h"
#include "legclinic/tools/Creatures.h"
#include "legclinic/tools/InjectionBandage.h"
#include "legclinic/tools/LaserTweezerSpray.h"
#include "legclinic/tools/MoveToolController.h"
#include "legclinic/tools/RubbingTools.h"

namespace {

using namespace FootSurgery_Module;
using legtest::target;
using legtest::tool;

struct Rub {
    const char* name;
    std::string script;
    int contactsToClean;
};

std::string rubbing(const char* type, const char* extra = "") {
    return std::string(R"({"type": "FootSurgery_Module.)") + type +
           R"(", "tagtoCheck": "Dirty", "numberOfDirtsToRemove": 5)" + extra + "}";
}

const char* kBar = R"(, "bar": {"ref": "Canvas/ProgressBar", "component": "ProgressBar"})";
const char* kSoap =
    R"(, "bar": {"ref": "Canvas/ProgressBar", "component": "ProgressBar"}, "GO_jhag": {"ref": "Canvas/Leg/Lather", "component": "Image"})";

class LegRubbing : public legtest::LegTest, public testing::WithParamInterface<Rub> {};

// A fully opaque target is clean at the contact that brings its picture to 0: the tenth for the cotton,
// tissue and shower, the twentieth for the soap and the cracker; only new contacts count.
TEST_P(LegRubbing, CleanAtTheLastStepOfContacts) {
    const Rub& r = GetParam();
    boot(false);
    loadLevel(
        "[" + target("Spot", "Dirty", -40, 150, 1) +
            R"(, {"name": "Lather", "components": [{"type": "Image", "sprite": "SoapLather", "color": [1, 1, 1, 0]}]}])",
        "[" + tool("Rubber", r.script, true) + "]");
    std::string tool = "Canvas/Tray/RubberSlot/Rubber";
    // The shower hides the target it rinses clean.
    engine::Image& dirt = component<engine::Image>("Canvas/Leg/Spot/Dirt");
    for (int i = 1; i < r.contactsToClean; ++i) {
        drag(tool, "Canvas/Leg/Spot", 0.05f);
        sim.run(0.6);
    }
    EXPECT_GT(dirt.color().a, 0);
    EXPECT_EQ(component<RubbingTool>(tool).dirtCount(), 0);
    drag(tool, "Canvas/Leg/Spot", 0.3f);
    EXPECT_LE(dirt.color().a, 0);
    sim.run(0.1);
    EXPECT_EQ(component<RubbingTool>(tool).dirtCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Tools, LegRubbing,
                         testing::Values(Rub{"Cotton", rubbing("CottonToolScript", kBar), 10},
                                         Rub{"Tissue", rubbing("TissueToolScript"), 10},
                                         Rub{"Shower", rubbing("ShowerToolScript", kBar), 10},
                                         Rub{"Soap", rubbing("SoapToolScript", kSoap), 20},
                                         Rub{"Cracker", rubbing("CrackerToolScript", kBar), 20}),
                         [](const testing::TestParamInfo<Rub>& i) { return std::string(i.param.name); });

class LegTools : public legtest::LegTest {};

// The soap leaves a clean target touchable, so touching it again counts it again, as written; the second
// count finishes the soap here.
TEST_F(LegTools, SoapCountsACleanTargetAgain) {
    boot(false);
    std::string soap =
        R"({"type": "FootSurgery_Module.SoapToolScript", "tagtoCheck": "Dirty", "numberOfDirtsToRemove": 2)" +
        std::string(kSoap) + "}";
    loadLevel(
        "[" + target("Spot", "Dirty", -40, 150, 0.04f) +
            R"(, {"name": "Lather", "components": [{"type": "Image", "sprite": "SoapLather", "color": [1, 1, 1, 0]}]}])",
        "[" + tool("Soap", soap, true, "Canvas/Tray/NextSlot/Next") + ", " + tool("Next", "", false) + "]");
    drag("Canvas/Tray/SoapSlot/Soap", "Canvas/Leg/Spot", 0.05f);
    sim.run(0.7);
    drag("Canvas/Tray/SoapSlot/Soap", "Canvas/Leg/Spot", 0.05f);
    sim.run(2);
    EXPECT_TRUE(active("Canvas/Tray/NextSlot/Next"));
}

// The tissue once ended nothing, so a level that held it could not end: after its last target it hands over
// to the next tool and leaves with its tray slot.
TEST_F(LegTools, TissueHandsOverAfterItsLastTarget) {
    boot(false);
    std::string tissue =
        R"({"type": "FootSurgery_Module.TissueToolScript", "tagtoCheck": "Dirty", "numberOfDirtsToRemove": 1})";
    loadLevel("[" + target("Spot", "Dirty", -40, 150, 0.05f) + "]",
              "[" + tool("Tissue", tissue, true, "Canvas/Tray/NextSlot/Next") + ", " +
                  tool("Next", "", false) + "]");
    drag("Canvas/Tray/TissueSlot/Tissue", "Canvas/Leg/Spot", 0.05f);
    sim.run(1.4);
    EXPECT_FALSE(active("Canvas/Tray/NextSlot/Next"));
    sim.run(2.6);
    EXPECT_FALSE(active("Canvas/Tray/TissueSlot"));
    ASSERT_TRUE(active("Canvas/Tray/NextSlot/Next"));
    EXPECT_TRUE(component<MoveTool_Controller>("Canvas/Tray/NextSlot/Next").canMove);
}

// The screws of a panel share one count, and every screw that starts sets it back to 0.
TEST_F(LegTools, ScrewsShareOneCountThatEachStartResets) {
    boot(false);
    auto screw = [](int k) {
        return tool(
            "Screw" + std::to_string(k),
            R"({"type": "FootSurgery_Module.ScrewScript", "tagtoCheck": "Hole", "numberOfDirtsToRemove": 2})",
            k < 3, "Canvas/Tray/NextSlot/Next", "", 220 * (2 - k));
    };
    std::string hole = R"({"type": "FootSurgery_Module.ScrewSupportScript"})";
    loadLevel("[" + target("Hole1", "Hole", -40, 200, 1, hole) + ", " +
                  target("Hole2", "Hole", -40, -200, 1, hole) + "]",
              "[" + screw(1) + ", " + screw(2) + ", " + screw(3) + ", " + tool("Next", "", false) + "]");
    drag("Canvas/Tray/Screw1Slot/Screw1", "Canvas/Leg/Hole1");
    sim.run(1.7);
    EXPECT_EQ(ScrewScript::sharedCount(), 1);
    object("Canvas/Tray/Screw3Slot").transform().find("Screw3")->game_object().set_active(true);
    sim.frames(2);
    EXPECT_EQ(ScrewScript::sharedCount(), 0);
    drag("Canvas/Tray/Screw2Slot/Screw2", "Canvas/Leg/Hole2");
    sim.run(3);
    EXPECT_EQ(ScrewScript::sharedCount(), 1);
    EXPECT_FALSE(active("Canvas/Tray/NextSlot/Next"));
}

struct Sweep {
    const char* name;
    const char* positions;
    float callAt;  // seconds after the view shows
    bool circleAndBuzzer;
};

class LegXRay : public legtest::LegTest, public testing::WithParamInterface<Sweep> {};

// The sweep visits its positions 3 s each, then calls the tool 1 s later; the circle and the buzzer come with
// the last positions, and a sweep of none calls the tool after the second alone.
TEST_P(LegXRay, SweepTiming) {
    const Sweep& s = GetParam();
    boot(false);
    loadLevel(
        std::string(R"([{"name": "Caller", "components": [{"type": "FootSurgery_Module.XRayToolScript"}]},
        {"name": "Circle", "active": false},
        {"name": "View", "active": false, "components": [{"type": "FootSurgery_Module.XRayToolSupportScript",
         "TweenPositions": )") +
            s.positions +
            R"(, "circleHint": {"ref": "Canvas/Leg/Circle"}, "thisTool": {"ref": "Canvas/Leg/Caller"},
         "functionToCallFromTool": "NoSuchMethod"}]}])",
        "[]");
    any("Canvas/Leg/View").set_active(true);
    sim.run(s.callAt - 0.1);
    EXPECT_TRUE(active("Canvas/Leg/View"));
    sim.run(0.2);
    EXPECT_FALSE(active("Canvas/Leg/View")) << "the view hides when it has called the tool";
    EXPECT_EQ(sim.find("Canvas/Leg/Circle") != nullptr, s.circleAndBuzzer);
    EXPECT_EQ(plays("LegBuzzer") > 0, s.circleAndBuzzer);
}

INSTANTIATE_TEST_SUITE_P(Positions, LegXRay,
                         testing::Values(Sweep{"None", "[]", 1, false}, Sweep{"One", "[[0, 50, 0]]", 4, true},
                                         Sweep{"Two", "[[0, 50, 0], [0, -50, 0]]", 7, true}),
                         [](const testing::TestParamInfo<Sweep>& i) { return std::string(i.param.name); });

// A germ path without its walker or its points ends instead of looping on nothing; with them the walker
// moves.
TEST_F(LegTools, GermPathNeedsItsWalkerAndPoints) {
    boot(false);
    loadLevel(
        R"([{"name": "NoWalker", "components": [{"type": "FootSurgery_Module.GermsAnimationScript_Tolmer",
                    "antMovements": [[10, 0, 0]], "antMovementsTime": [1], "antMovementsWait": [0]}]},
                  {"name": "NoPoints", "components": [{"type": "FootSurgery_Module.GermsAnimationScript_Tolmer",
                    "ant": {"ref": "Canvas/Leg/NoPoints"}, "antMovements": [], "antMovementsTime": [1], "antMovementsWait": [0]}]},
                  {"name": "Walker", "rect_transform": {"anchored_position": [0, 0], "size": [40, 40]},
                   "components": [{"type": "FootSurgery_Module.GermsAnimationScript_Tolmer", "ant": {"ref": "Canvas/Leg/Walker"},
                    "antMovements": [[100, 0, 0], [0, 0, 0]], "antMovementsTime": [0.5, 0.5], "antMovementsWait": [0, 0]}]}])",
        "[]");
    sim.run(0.4);
    EXPECT_GT(object("Canvas/Leg/Walker").transform().local_position().x, 20);
    EXPECT_TRUE(sim.logged("a germ path needs its walker and its points"));
}

// A stopped creature stays where its move was stopped; the lobster hides its picture, the ant keeps its own.
TEST_F(LegTools, StoppedCreaturesStayWhereTheyAre) {
    boot(false);
    loadLevel(R"([{"name": "Ant", "rect_transform": {"anchored_position": [0, 0], "size": [40, 40]},
                   "components": [{"type": "Image", "sprite": "Ant"}, {"type": "AudioSource", "clip": "LegAntCrawl"},
                                  {"type": "FootSurgery_Module.AntAnimationScript"}]},
                  {"name": "Lobster", "rect_transform": {"anchored_position": [0, 0], "size": [40, 40]},
                   "components": [{"type": "Image", "sprite": "Lobster"}, {"type": "AudioSource", "clip": "LegLobsterClick"},
                                  {"type": "FootSurgery_Module.LobsterAnimationScript"}]}])",
              "[]");
    sim.run(1);
    for (const char* c : {"Canvas/Leg/Ant", "Canvas/Leg/Lobster"}) {
        object(c).send_message("StopAnimation");
        engine::Vector3 at = object(c).transform().local_position();
        EXPECT_GT(at.x, 10) << c << " had walked";
        sim.run(2);
        EXPECT_NEAR(object(c).transform().local_position().x, at.x, 0.01) << c;
    }
    EXPECT_TRUE(component<engine::Image>("Canvas/Leg/Ant").enabled());
    EXPECT_FALSE(component<engine::Image>("Canvas/Leg/Lobster").enabled());
}

// An ice bag marked to end the level does both on its last target: it hands over 0.3 s after its move out and
// the level's done key is written.
TEST_F(LegTools, IceBagThatEndsTheLevelAlsoHandsOver) {
    boot(false);
    std::string ice =
        R"({"type": "FootSurgery_Module.IceBagToolScript", "tagtoCheck": "Swelling", "numberOfDirtsToRemove": 1,
                          "hasToSetLevelPref": true})";
    loadLevel(
        "[" + target("Swelling", "Swelling", -40, 150, 1) + "]",
        "[" + tool("Ice", ice, true, "Canvas/Tray/NextSlot/Next") + ", " + tool("Next", "", false) + "]");
    drag("Canvas/Tray/IceSlot/Ice", "Canvas/Leg/Swelling");
    sim.run(2.6);
    EXPECT_EQ(key("Surgery6"), 0);
    sim.run(0.4);
    EXPECT_EQ(key("Surgery6"), 1);
    sim.run(0.5);
    EXPECT_TRUE(active("Canvas/Tray/NextSlot/Next"));
}

// Starts of the drawing while the syringe lies on its spot begin one drawing: the spot empties, the barrel
// fills, and the syringe is ready again 3.5 s after the first tap.
TEST_F(LegTools, RepeatedStartsBeginOneDrawing) {
    boot(false);
    std::string syringe =
        R"({"type": "FootSurgery_Module.InjectionToolScript", "tagtoCheck": "Inject", "numberOfDirtsToRemove": 2,
                              "GO_medicine": {"ref": "Canvas/Tray/SyringeSlot/Syringe/Barrel"}})";
    loadLevel("[" + target("Spot", "Inject", -40, 150, 1) + "]",
              "[" +
                  tool("Syringe", syringe, true, "",
                       R"([{"name": "Barrel", "components": [{"type": "Image", "fill_amount": 0}]}])") +
                  "]");
    drag("Canvas/Tray/SyringeSlot/Syringe", "Canvas/Leg/Spot");
    auto& s = component<InjectionToolScript>("Canvas/Leg/Spot/Syringe");
    s.StartSucking();
    s.StartSucking();
    sim.run(1.0);
    s.StartSucking();
    EXPECT_TRUE(s.isSucking());
    sim.run(1.2);
    EXPECT_NEAR(component<engine::Image>("Canvas/Tray/SyringeSlot/Syringe/Barrel").fill_amount(), 1, 1e-4);
    EXPECT_NEAR(object("Canvas/Leg/Spot/Dirt").transform().local_scale().x, 0, 1e-3);
    sim.run(1.4);
    EXPECT_FALSE(s.isSucking());
    EXPECT_EQ(s.dirtCount(), 1);
    EXPECT_FLOAT_EQ(component<engine::Image>("Canvas/Tray/SyringeSlot/Syringe/Barrel").fill_amount(), 0);
}

struct LaserMode {
    const char* name;
    bool germs;
};

class LegLaser : public legtest::LegTest, public testing::WithParamInterface<LaserMode> {};

// In germ mode the laser kills the germ as it touches (its sound at once, before the two seconds of flashes)
// and leaves the target's first child and the sparkle alone; burning, it shrinks that child away, hides it
// and sparkles on the target. Either way the beam flashes ten times and the laser then goes home.
TEST_P(LegLaser, KillsAtTheTouchOrBurnsAway) {
    const bool germs = GetParam().germs;
    boot(false);
    const std::string laser = R"({"type": "FootSurgery_Module.LaserToolScript", "tagtoCheck": "Germ",
        "numberOfDirtsToRemove": 2, "GO_laserBeam": {"ref": "Canvas/Tray/LaserSlot/Laser/Beam"},
        "isRemovingGerms": )" +
                              std::string(germs ? "true" : "false") + "}";
    loadLevel(
        "[" + target("Germ", "Germ", -40, 150, 1, R"({"type": "FootSurgery_Module.GermsKillController"})") +
            "]",
        "[" + tool("Laser", laser, true, "", R"([{"name": "Beam", "active": false}])") + "]");
    int kills = plays("LegKillingGerms");
    int beams = 0;
    bool beamOn = false;
    drag("Canvas/Tray/LaserSlot/Laser", "Canvas/Leg/Germ", 0);
    EXPECT_EQ(plays("LegKillingGerms") > kills, germs);
    engine::GameObject& beam = any("Canvas/Leg/Germ/Laser/Beam");
    for (int i = 0; i < 130; ++i) {
        sim.frames(1);
        if (beam.active_self() && !beamOn) ++beams;
        beamOn = beam.active_self();
    }
    EXPECT_EQ(beams, 10);
    EXPECT_EQ(any("Canvas/Leg/Germ/Dirt").active_self(), germs);
    bool sparkled = FinishParticleController::FinishParticle().transform().parent() ==
                    &object("Canvas/Leg/Germ").transform();
    EXPECT_EQ(sparkled, !germs);
    sim.run(1.0);
    EXPECT_TRUE(active("Canvas/Tray/LaserSlot/Laser")) << "home in its slot, ready for the next target";
}

INSTANTIATE_TEST_SUITE_P(Modes, LegLaser, testing::Values(LaserMode{"Germs", true}, LaserMode{"Burn", false}),
                         [](const testing::TestParamInfo<LaserMode>& i) {
                             return std::string(i.param.name);
                         });

// The thumb-break level's bone panel, reached by its X-ray on the real scene.
class LegBonePanel : public legtest::LegTest {
  protected:
    void SetUp() override {
        boot(false);
        ASSERT_TRUE(sim.load("5-ThumbBreakGameplay"));
        sim.run(2.2);
        drag("Canvas/Tray/XRaySlot/XRay", "Canvas/Leg/XRaySpot", 0.2f, 0.4f);
        sim.run(8.6);
        ASSERT_TRUE(active("Canvas/Panel/Surgery"));
    }
    const std::string tweezers = "Canvas/Panel/Surgery/PanelTray/BoneTweezerSlot/BoneTweezers";
    const std::string tray = "Canvas/Panel/Surgery/BoneTray";
};

// Each broken piece counts once on the tray; the full tray slides out with the broken pieces hidden and comes
// back with the clean ones, and from then on it takes no drop: carrying a clean piece over it leaves it on
// the tweezers.
TEST_F(LegBonePanel, TheFullTraySwapsItsPiecesAndTakesNoMore) {
    auto& plate = component<HandPlateScript>(tray);
    auto carry = [&](const std::string& piece) {
        drag(tweezers, "Canvas/Panel/Surgery/Bone/" + piece, 0.2f, 0.4f);
        sim.run(0.6);
        drag(tweezers, tray, 0.2f, 0.4f);
    };
    carry("BrokenPiece (1)");
    sim.run(0.3);
    EXPECT_TRUE(active(tray + "/BrokenPiece (1)")) << "a piece settles on the tray it touches";
    EXPECT_EQ(plate.dirtCount(), 1);
    sim.run(0.8);
    carry("BrokenPiece (2)");
    EXPECT_EQ(plate.dirtCount(), 2);
    sim.run(0.6);
    EXPECT_FALSE(active(tray + "/BrokenPiece (1)")) << "the full tray leaves with its pieces hidden";
    EXPECT_LT(object(tray).transform().local_position().x, 0) << "on its way out";
    sim.run(1.2);
    EXPECT_NEAR(object(tray).transform().local_position().x, 250, 0.5);
    EXPECT_TRUE(active(tray + "/CleanPiece (1)"));
    auto& bone = component<BoneTweezerToolScript>(tweezers);
    EXPECT_TRUE(bone.isPickingDirts());
    EXPECT_EQ(bone.dirtstoRemoveCount(), 2);

    drag(tweezers, tray + "/CleanPiece (1)", 0.2f, 0.4f);
    sim.run(0.7);
    EXPECT_TRUE(bone.hasDirt());
    drag(tweezers, tray, 0.2f, 0.4f);
    sim.run(0.5);
    EXPECT_TRUE(bone.hasDirt()) << "the tray is closed to drops after the removal";
    EXPECT_EQ(plate.dirtCount(), 2);
}

}  // namespace
