/*
 * Drives the tool sequencers through simulated time and checks which tool is shown, when it can be
 * picked and where its tray stands. Hand-built JSON scenes give each sequencer a tray or panel of
 * hidden tools. A test loads one, advances the clock with sim.run or sim.frames, and calls the
 * sequencer's methods directly where a scene event would. Many waits stop just before and just
 * after an expected change, so the lengths and order of the runs are part of the check. The
 * parameterised suite loads named scenes instead and works the first tool with scripted pointer
 * input.
 */
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/testing/SimInput.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "kit/DragTool.h"
#include "kit/tests/Fixtures.h"
#include "mother/frame/ToolRegulator.h"
#include "mother/frame/ToolRegulatorKneeSurgery.h"
#include "mother/frame/inductController.h"
#include "mother/frame/toolRegulatorBrainPanel.h"
#include "mother/frame/toolRegulatorPanel.h"
#include "mother/tests/MotherTestSupport.h"

namespace {

using Mother_Module::ToolRegulator;
using Mother_Module::toolRegulatorBrainPanel;

// A tray of three tools that slides in from the right, and a finish popup.
std::string tray_scene(const std::string& type, const std::string& fields,
                       const std::string& list = "trayTools") {
    // The text of fields is pasted in straight after the previous JSON value, so a non-empty one
    // must start with a comma, as in `, "isSixthScene": true`. With the default list name a comma
    // and the Tray reference follow the list; with another name both are left out, and the JSON
    // stays valid either way. The tray's tween starts disabled, so the tray rests at x 800 until
    // something enables it.
    return mothertest::canvas_scene(
        R"([
    {"name": "Tray", "rect_transform": {"anchored_position": [800, 0], "size": [200, 600]},
     "components": [{"type": "TweenPosition", "from": [800, 0, 0], "to": [560, 0, 0], "duration": 0.5,
                     "enabled": false}],
     "children": [
      {"name": "Tool0", "active": false, "rect_transform": {"size": [150, 150]},
       "components": [{"type": "Image", "sprite": "Mask", "color": [1, 1, 1, 0.5], "raycast_target": false}]},
      {"name": "Tool1", "active": false, "rect_transform": {"size": [150, 150]},
       "components": [{"type": "Image", "sprite": "Steth", "color": [1, 1, 1, 0.5], "raycast_target": false}]},
      {"name": "Tool2", "active": false, "rect_transform": {"size": [150, 150]},
       "components": [{"type": "Image", "sprite": "Syringe", "color": [1, 1, 1, 0.5], "raycast_target": false}]}]},
    {"name": "Popup", "active": false, "rect_transform": {"size": [400, 300]}}])",
        R"({"name": "Regulator", "components": [{"type": ")" + type + R"(",
      ")" + list +
            R"(": [{"ref": "Canvas/Tray/Tool0"}, {"ref": "Canvas/Tray/Tool1"}, {"ref": "Canvas/Tray/Tool2"}])" +
            std::string(list == "trayTools" ? "," : "") + R"(
      )" + (list == "trayTools" ? R"("Tray": {"ref": "Canvas/Tray"})" : "") +
            fields + "}]}");
}

// The knee's twin of the tray sequencer, and the reduced one that scenes drive from their own events.
const std::string& kKneeTray =
    kittest::fixture("mother/knee-tray", tray_scene("Mother_Module.ToolRegulatorKneeSurgery", ""));
// The list is called "Tools" here, which also drops the Tray field; the test hands the tray to
// takeback itself.
const std::string& kInductTray =
    kittest::fixture("mother/induct-tray", tray_scene("Mother_Module.inductController", "", "Tools"));

class MotherTray : public mothertest::MotherTest {
  protected:
    ToolRegulator& tray() { return component<ToolRegulator>("Regulator"); }
    // ASSERT_TRUE can only be used in a function returning void. The fields follow the comma rule
    // of tray_scene.
    void load(const std::string& fields = "") {
        ASSERT_TRUE(sim.load_json(tray_scene("Mother_Module.ToolRegulator", fields)));
    }
};

TEST_F(MotherTray, SlidesInShowsTheFirstToolAndMakesItPickable) {
    load();
    // The two runs bracket the first appearance: hidden at 0.6 s, shown by 0.7 s. At that point
    // the tool is visible only; globalLockNo is still 0 and a press would not reach it.
    sim.run(0.6);
    EXPECT_FALSE(active("Canvas/Tray/Tool0"));
    sim.run(0.1);
    EXPECT_TRUE(active("Canvas/Tray/Tool0"));
    EXPECT_FALSE(pickable("Canvas/Tray/Tool0"));
    EXPECT_EQ(tray().globalLockNo, 0);
    sim.run(0.8);  // 1.5 s: NextToolEnable at 1.35 s, its raycast 0.1 s later
    EXPECT_TRUE(pickable("Canvas/Tray/Tool0"));
    // The scene gives the image an alpha of 0.5, so 1 shows that enabling the tool also made it
    // opaque.
    EXPECT_FLOAT_EQ(component<engine::Image>("Canvas/Tray/Tool0").color().a, 1);
    EXPECT_EQ(tray().globalLockNo, 1);
    EXPECT_TRUE(tray().tweenScaleComplete);
    EXPECT_NEAR(local("Canvas/Tray").x, 560, 0.5);
}

TEST_F(MotherTray, EachSwitchOffersTheNextToolOnceAndAskingPastTheEndChangesNothing) {
    load();
    sim.run(1.5);
    // Each pass takes 0.35 + 1.15 = 1.5 s, the same time the first tool needed. globalLockNo goes
    // up by one for each tool enabled: 1 before the loop, 2 after Tool1, 3 after Tool2.
    for (int next = 1; next <= 2; ++next) {
        SCOPED_TRACE(next);
        tray().SwitchTool();
        sim.run(0.35);
        EXPECT_FALSE(active("Canvas/Tray/Tool" + std::to_string(next - 1)));
        EXPECT_TRUE(active("Canvas/Tray/Tool" + std::to_string(next)));
        EXPECT_LT(local("Canvas/Tray").x, 800);  // out, and coming back
        sim.run(1.15);
        EXPECT_TRUE(pickable("Canvas/Tray/Tool" + std::to_string(next)));
        EXPECT_EQ(tray().globalLockNo, next + 1);
    }
    // A step that asks past the last tool leaves the last one where it is and stops nothing.
    tray().SwitchTool();
    // Slightly longer than the 1.5 s an offer takes, so a further offer or a hidden Tool2 would
    // have shown up by now.
    sim.run(1.6);
    EXPECT_TRUE(active("Canvas/Tray/Tool2"));
    EXPECT_EQ(tray().globalLockNo, 3);
    EXPECT_FALSE(active("Canvas/Popup"));
    EXPECT_EQ(sim.errors(), 0);
}

TEST_F(MotherTray, AShortLevelShowsItsFinishPopupOnceEveryToolHasBeenOffered) {
    // The level number matters as well as the flag: with _CurrentLevel 6 the regulator answers yes
    // for 6 and no for 7.
    load(R"(, "IamShortLevel": true, "_CurrentLevel": 6, "FinishPopUp": {"ref": "Canvas/Popup"})");
    EXPECT_TRUE(tray().is_short_level(6));
    EXPECT_FALSE(tray().is_short_level(7));
    sim.run(1.5);
    tray().SwitchTool();
    sim.run(1.5);
    tray().SwitchTool();
    sim.run(1.5);
    EXPECT_FALSE(active("Canvas/Popup"));
    // By now the three tools have been offered, 1.5 s apart, and the popup is still hidden. It
    // takes one more NextToolEnable, with no tool left to enable, to show it, and it does so
    // within the call, as no time is run before the check.
    tray().NextToolEnable();
    EXPECT_TRUE(active("Canvas/Popup"));
}

TEST_F(MotherTray, ASixthSceneLeavesItsIntroToTheScene) {
    load(R"(, "isSixthScene": true)");
    // Past the 1.5 s in which the same tray without the flag has its first tool pickable. The
    // tween is still disabled, as the scene declares it, so no slide was started either.
    sim.run(2);
    EXPECT_FALSE(active("Canvas/Tray/Tool0"));
    EXPECT_FALSE(component<engine::TweenPosition>("Canvas/Tray").enabled());
}

TEST_F(MotherTray, ASlideOutSwitchesTheTweenOff1point7sLaterEvenWhenASlideInRestartedIt) {
    load();
    sim.run(1.5);
    // The switch-off is timed from this call and the later Induct does not cancel it. The checks
    // fall at 0.5 + 1.1 = 1.6 s and 1.6 + 0.15 = 1.75 s after it, on either side of 1.7 s. Counted
    // from Induct the second check is only 1.25 s in, so a delay restarted there would leave the
    // tween enabled and fail the test.
    tray().takeback(&object("Canvas/Tray"));
    sim.run(0.5);
    tray().Induct(&object("Canvas/Tray"));
    sim.run(1.1);
    EXPECT_TRUE(component<engine::TweenPosition>("Canvas/Tray").enabled());
    sim.run(0.15);
    EXPECT_FALSE(component<engine::TweenPosition>("Canvas/Tray").enabled());
}

TEST_F(MotherTray, TheKneeTwinPulsesANewToolAndHoldsItUntilThePulseEnds) {
    ASSERT_TRUE(sim.load_json(kKneeTray));
    auto& knee = component<Mother_Module::ToolRegulatorKneeSurgery>("Regulator");
    EXPECT_FALSE(component<engine::TweenPosition>("Canvas/Tray").enabled());  // no slide at its start
    sim.run(1.36);                                                            // NextToolEnable at 1.35 s
    EXPECT_TRUE(active("Canvas/Tray/Tool0"));
    // Taken 0.01 s after the tool is enabled and compared exactly later on, so the pulse has to
    // give the tool its scale back and not merely come close.
    engine::Vector3 scale = object("Canvas/Tray/Tool0").transform().local_scale();
    EXPECT_FALSE(knee.tweenScaleComplete);
    // Now at 1.96 s, 0.61 s after the tool was enabled and just short of the pulse's end.
    sim.run(0.6);
    EXPECT_FALSE(knee.tweenScaleComplete);
    sim.run(0.05);  // 0.62 s after NextToolEnable
    EXPECT_TRUE(knee.tweenScaleComplete);
    EXPECT_FALSE(pickable("Canvas/Tray/Tool0"));
    EXPECT_EQ(object("Canvas/Tray/Tool0").transform().local_scale(), scale);
    // The end of the pulse does not make the tool pickable at once: it is still unpickable at 2.01
    // s and pickable by 2.13 s. The TweenScale is gone by then too, so pulses do not pile up on
    // the tool.
    sim.run(0.12);
    EXPECT_TRUE(pickable("Canvas/Tray/Tool0"));
    EXPECT_EQ(object("Canvas/Tray/Tool0").get_components<engine::TweenScale>().size(), 0u);
}

TEST_F(MotherTray, TheInductControllerShowsItsToolsOneAfterAnother) {
    ASSERT_TRUE(sim.load_json(kInductTray));
    auto& induct = component<Mother_Module::inductController>("Regulator");
    // No time is run between these calls and the checks, so each call acts at once: the first
    // shows Tool0, the second hides it and shows Tool1.
    induct.nextToolEnable();
    induct.nextToolEnable();
    EXPECT_FALSE(active("Canvas/Tray/Tool0"));
    EXPECT_TRUE(active("Canvas/Tray/Tool1"));
    induct.takeback(&object("Canvas/Tray"));
    // The tween is still on 2.4 s after takeback and off by 2.55 s, a longer delay than the 1.7 s
    // of ToolRegulator.
    sim.run(2.4);
    EXPECT_TRUE(component<engine::TweenPosition>("Canvas/Tray").enabled());
    sim.run(0.15);
    EXPECT_FALSE(component<engine::TweenPosition>("Canvas/Tray").enabled());
}

// Every surgery scene as shipped, opening fade and all: the first tray tool takes a press as soon as its
// image is a raycast target, 1.45 s after the scene's start.
class MotherSurgeryStart : public mothertest::MotherTest,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(MotherSurgeryStart, TheFirstTrayToolIsPickedUpAt1point45s) {
    ASSERT_TRUE(sim.load(GetParam()));
    sim.run(1.45);
    // One frame more, so that the step due at 1.45 s has run before the pointer goes down.
    sim.frames(1);
    auto* tray = sim.engine().find_object_of_type<ToolRegulator>();
    ASSERT_TRUE(tray && !tray->trayTools.empty() && tray->trayTools[0]);
    engine::GameObject& tool = *tray->trayTools[0];
    auto at = engine::testing::screen_point_of(tool);
    ASSERT_TRUE(at);
    auto& input = engine::InputSystem::ensure(sim.engine());
    input.script_pointer_down(*at);
    sim.frames(1);
    // The pointer moves in four steps with a frame after each, so input is handled for every
    // position. It ends 40 units from the press on both axes: x - 40, y + 40.
    for (int i = 1; i <= 4; ++i) {
        input.script_pointer_move(
            {at->x - 10.0f * static_cast<float>(i), at->y + 10.0f * static_cast<float>(i)});
        sim.frames(1);
    }
    // Looked up on the tool itself; the tool's name is added to a failure because it differs
    // between scenes.
    auto* drag = tool.get_component<kit::DragTool>();
    ASSERT_TRUE(drag) << tool.name();
    EXPECT_TRUE(drag->held()) << tool.name();
    input.script_pointer_up();
    sim.frames(1);
}

// The values are listed in scene order, so the index in a test's name, /0 to /8, is also the
// scene's number.
INSTANTIATE_TEST_SUITE_P(Scenes, MotherSurgeryStart,
                         ::testing::Values("Scene0", "Scene1", "Scene2", "Scene3", "Scene4", "Scene5",
                                           "Scene6", "Scene7", "Scene8"));

// The surgery panel: three tools on a strip that slides in from below.
std::string panel_scene(const std::string& fields) {
    // The extra fields come after FinishPopUp, so they too must start with a comma. The strip
    // waits at y -500 with its tween disabled, and its tools are hidden until the panel offers
    // them.
    return mothertest::canvas_scene(R"([
    {"name": "Panel", "rect_transform": {"size": [1280, 720]},
     "components": [{"type": "Mother_Module.toolRegulatorBrainPanel",
       "arrayOfTools": [{"ref": "Canvas/Panel/PanelTray/Tool0"}, {"ref": "Canvas/Panel/PanelTray/Tool1"},
                        {"ref": "Canvas/Panel/PanelTray/Tool2"}],
       "panelTray": {"ref": "Canvas/Panel/PanelTray"}, "FinishPopUp": {"ref": "Canvas/Popup"})" +
                                    fields + R"(}],
     "children": [
      {"name": "PanelTray", "rect_transform": {"anchored_position": [0, -500], "size": [900, 160]},
       "components": [{"type": "TweenPosition", "from": [0, -500, 0], "to": [0, -290, 0], "duration": 0.5,
                       "enabled": false}],
       "children": [
        {"name": "Tool0", "active": false, "rect_transform": {"size": [150, 150]}},
        {"name": "Tool1", "active": false, "rect_transform": {"size": [150, 150]}},
        {"name": "Tool2", "active": false, "rect_transform": {"size": [150, 150]}}]}]},
    {"name": "Popup", "active": false, "rect_transform": {"size": [400, 300]}}])");
}

class MotherPanel : public mothertest::MotherTest {
  protected:
    toolRegulatorBrainPanel& panel() { return component<toolRegulatorBrainPanel>("Canvas/Panel"); }
    bool tool(int i) { return active("Canvas/Panel/PanelTray/Tool" + std::to_string(i)); }
};

TEST_F(MotherPanel, OffersItsToolsOneByOneEachHidingTheOneBefore) {
    ASSERT_TRUE(sim.load_json(panel_scene("")));
    // Brackets the first offer, which the panel makes unasked: hidden at 0.35 s, shown by 0.45 s.
    sim.run(0.35);
    EXPECT_FALSE(tool(0));
    sim.run(0.1);
    EXPECT_TRUE(tool(0));
    EXPECT_EQ(panel().toolCount(), 1);
    for (int i = 1; i <= 2; ++i) {
        // The strip is sent out and given 1 s before the next request. The tool swap itself needs
        // only one frame after browseTool, while the slide back in is checked after the loop, once
        // its 0.5 s have passed.
        panel().takeback(panel().panelTray.get());
        sim.run(1);
        panel().browseTool();
        sim.frames(1);
        EXPECT_FALSE(tool(i - 1));
        EXPECT_TRUE(tool(i));
        EXPECT_EQ(panel().toolCount(), i + 1);
    }
    sim.run(0.6);
    EXPECT_NEAR(local("Canvas/Panel/PanelTray").y, -290, 0.5);
    // Past the last tool of a level that is not short: nothing at all.
    panel().browseTool();
    sim.run(0.5);
    EXPECT_TRUE(tool(2));
    EXPECT_FALSE(active("Canvas/Popup"));
    EXPECT_EQ(sim.errors(), 0);
}

TEST_F(MotherPanel, AShortLevelEndsAtTheRequestAfterItsLastTool) {
    ASSERT_TRUE(sim.load_json(panel_scene(R"(, "IamShortLevel": true, "_CurrentLevel": 7)")));
    sim.run(0.5);
    EXPECT_FALSE(panel().CheckForLevelComplete());  // tools left: nothing shown
    EXPECT_FALSE(active("Canvas/Popup"));
    // Two requests in a row without a takeback or a wait both count, taking toolCount from 1 to 3.
    panel().browseTool();
    panel().browseTool();
    sim.run(0.5);
    EXPECT_EQ(panel().toolCount(), 3);
    // With the count at 3 of 3, this request shows the popup instead of a tool and leaves the
    // count alone. Hiding the popup and asking again shows it again, so the end of the level can
    // be requested more than once without the count running past the list.
    panel().browseTool();
    EXPECT_TRUE(active("Canvas/Popup"));
    EXPECT_EQ(panel().toolCount(), 3);
    object("Canvas/Popup").set_active(false);
    panel().browseTool();
    EXPECT_TRUE(active("Canvas/Popup"));
    EXPECT_EQ(panel().toolCount(), 3);
}

TEST_F(MotherPanel, ToolsOfferedWithoutDeactivatingStayUntilTheNextPlainRequest) {
    ASSERT_TRUE(sim.load_json(panel_scene("")));
    sim.run(0.5);
    panel().browseToolWithoutDeactivatingPrevious();
    sim.run(0.5);
    panel().browseToolWithoutDeactivatingPrevious();
    sim.run(0.5);
    EXPECT_TRUE(tool(0));
    EXPECT_TRUE(tool(1));
    EXPECT_TRUE(tool(2));
    // The plain request hides only the current tool, the newest one.
    panel().takeback(panel().panelTray.get());
    // Tool0 is already on show, so the visible change is Tool2 going away. Tool1 stays because
    // earlier tools are not gone through.
    panel().activateTool(&object("Canvas/Panel/PanelTray/Tool0"));
    sim.frames(1);
    EXPECT_TRUE(tool(1));
    EXPECT_FALSE(tool(2));
}

TEST_F(MotherPanel, TheCellPanelAnnouncesEachToolWithAPulseBeforeItCanBePicked) {
    ASSERT_TRUE(sim.load_json(mothertest::canvas_scene(R"([
    {"name": "Cells", "rect_transform": {"size": [1280, 720]},
     "components": [{"type": "Mother_Module.toolRegulatorPanel", "panelTray": {"ref": "Canvas/Cells/Tray"},
                     "cellJoiner": {"ref": "Canvas/Cells/Tray/Joiner"}, "laser": {"ref": "Canvas/Cells/Tray/Laser"}}],
     "children": [{"name": "Tray", "rect_transform": {"anchored_position": [0, -300], "size": [600, 160]},
       "children": [
        {"name": "Joiner", "active": false, "rect_transform": {"size": [150, 150]},
         "components": [{"type": "Image", "sprite": "Joiner"}]},
        {"name": "Laser", "active": false, "rect_transform": {"size": [150, 150]},
         "components": [{"type": "Image", "sprite": "Laser"}]}]}]}])")));
    auto& cells = component<Mother_Module::toolRegulatorPanel>("Canvas/Cells");
    sim.frames(1);
    EXPECT_TRUE(active("Canvas/Cells/Tray/Joiner"));
    EXPECT_FALSE(pickable("Canvas/Cells/Tray/Joiner"));
    // Just short of the 1.02 s at which the tool becomes pickable; the run after it goes past
    // that.
    sim.run(1.0);
    EXPECT_FALSE(pickable("Canvas/Cells/Tray/Joiner"));
    sim.run(0.1);  // 0.4 + 0.02 + 0.6 s
    EXPECT_TRUE(pickable("Canvas/Cells/Tray/Joiner"));
    // The swap happens within the call, but the laser is not pickable yet.
    cells.activateTool(cells.laser.get());
    EXPECT_FALSE(active("Canvas/Cells/Tray/Joiner"));
    EXPECT_TRUE(active("Canvas/Cells/Tray/Laser"));
    EXPECT_FALSE(pickable("Canvas/Cells/Tray/Laser"));
}

}  // namespace
