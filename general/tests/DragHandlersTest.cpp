#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Image.h"
#include "general/ToolDrag.h"
#include "general/levels/HeadSurgeryGameManager.h"
#include "general/tests/GeneralTestSupport.h"
#include "kit/tests/GameTest.h"

namespace {

using namespace gentest;
using engine::Vector3;

const std::string G = "GeneralHospital_Module.";

// A tray tool of `name` whose pointer events call `handler`'s methods, the begin and end ones with `arg`.
Json tool(const std::string& name, const std::string& handler, const std::string& begin,
          const std::string& end, int arg = -1) {
    auto call = [&](const std::string& method, bool withArg) {
        Json c = {{"target", scene_ref("Canvas/" + name, G + handler)}, {"method", method}};
        if (withArg && arg >= 0) c["int"] = arg;
        return Json::array({c});
    };
    Json triggers = {{"type", "EventTrigger"},
                     {"triggers",
                      {{{"event_id", "BeginDrag"}, {"callback", call(begin, true)}},
                       {{"event_id", "Drag"}, {"callback", call("Drag", false)}},
                       {{"event_id", "EndDrag"}, {"callback", call(end, true)}}}}};
    Json o = ui(name, {{{"type", "Image"}, {"raycast_target", true}}, triggers, {{"type", G + handler}}});
    o["rect_transform"]["anchored_position"] = {200, 100};
    o["transform"] = {{"scale", {0.5, 0.5, 0.5}}};
    return o;
}

class DragHandlers : public kittest::GameTest {
  protected:
    void load(const Json& tool) {
        ASSERT_TRUE(sim.load_json(manager_scene(Json::array({tool})).dump()));
        sim.run(0.6);
    }
    GeneralHospital_Module::HeadSurgeryGameManager& manager() {
        return component<GeneralHospital_Module::HeadSurgeryGameManager>("Manager");
    }
    engine::InputSystem& input() { return engine::InputSystem::ensure(sim.engine()); }
    // Presses on the tool and moves the finger far enough for the drag to begin.
    void pick_up(const std::string& name) {
        auto at = engine::testing::screen_point_of(object("Canvas/" + name));
        ASSERT_TRUE(at);
        finger_ = *at;
        input().script_pointer_down(finger_);
        move_by(30, 20);
    }
    void move_by(float dx, float dy) {
        finger_ = finger_ + engine::Vector2{dx, dy};
        input().script_pointer_move(finger_);
        sim.frames(3);
    }
    void let_go() {
        input().script_pointer_up();
        sim.frames(1);
        sim.run(0.3);
    }
    engine::Transform& at(const std::string& name) { return object("Canvas/" + name).transform(); }
    bool hint_shown(int i) { return active("Canvas/Hints/Hint" + std::to_string(i)); }
    bool hint_image(int i) { return manager().hints[i]->get_component<engine::Image>()->enabled(); }

    engine::Vector2 finger_;
};

void expect_near(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

// ---- ItemsDrag: the tool's name decides the hint, the scale in the hand and the place it flies back to

struct ItemsCase {
    const char* name;
    bool showsHint;
    Vector3 held;
    Vector3 rest;
};

class ItemsDragByName : public DragHandlers, public ::testing::WithParamInterface<ItemsCase> {};

TEST_P(ItemsDragByName, FollowTheFingerAndFlyBack) {
    const ItemsCase& c = GetParam();
    load(tool(c.name, "ItemsDrag", "BeginDrag", "EndDrag", 7));
    Vector3 before = at(c.name).position();
    pick_up(c.name);
    EXPECT_EQ(hint_shown(7), c.showsHint);
    expect_near(at(c.name).local_scale(), c.held);
    EXPECT_NE(at(c.name).position().x, before.x);  // it follows the finger
    let_go();
    EXPECT_FALSE(hint_shown(7));
    expect_near(at(c.name).local_position(), c.rest);
    expect_near(at(c.name).local_scale(), {0.5f, 0.5f, 0.5f});
}

INSTANTIATE_TEST_SUITE_P(General, ItemsDragByName,
                         ::testing::Values(ItemsCase{"Spray1", true, {0.8f, 0.8f, 0.8f}, {0, 21, 0}},
                                           ItemsCase{"Plier", true, {1, 1, 1}, {0, 23, 0}},
                                           ItemsCase{"Tube", true, {-0.8f, 0.8f, 0.8f}, {0, 37, 0}},
                                           ItemsCase{"EarIce", true, {0.6f, 0.6f, 0.6f}, {0, 0, 0}},
                                           ItemsCase{"KneeTube", true, {0.8f, 0.8f, 0.8f}, {0, 0, 0}},
                                           ItemsCase{"Bandage", true, {1, 1, 1}, {0, 0, 0}},
                                           ItemsCase{"ArmCotton", false, {1, 1, 1}, {0, 0, 0}}),
                         [](const ::testing::TestParamInfo<ItemsCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- ItemsDrag1: the hints by the tool's name, whole objects or images only

struct NamedCase {
    const char* name;
    int first, last;  // -1: no hints
    bool imagesOnly;
    Vector3 rest;
    float restScale;
};

class ItemsDrag1ByName : public DragHandlers, public ::testing::WithParamInterface<NamedCase> {};

TEST_P(ItemsDrag1ByName, ShowTheirHintsWhileHeld) {
    const NamedCase& c = GetParam();
    load(tool(c.name, "ItemsDrag1", "BeginDrag", "EndDrag"));
    if (c.imagesOnly)
        for (int i = c.first; i <= c.last; ++i) {
            manager().show_hint(i, true);
            manager().show_hint_image(i, false);
        }
    pick_up(c.name);
    for (int i = 0; i < 40; ++i) {
        bool mine = c.first >= 0 && i >= c.first && i <= c.last;
        if (c.imagesOnly && mine)
            EXPECT_TRUE(hint_image(i)) << i;
        else
            EXPECT_EQ(hint_shown(i), mine && !c.imagesOnly) << i;
    }
    let_go();
    for (int i = c.first; c.first >= 0 && i <= c.last; ++i) {
        if (c.imagesOnly) {
            EXPECT_FALSE(hint_image(i)) << i;
            EXPECT_TRUE(hint_shown(i)) << i;  // the object keeps its state
        } else {
            EXPECT_FALSE(hint_shown(i)) << i;
        }
    }
    expect_near(at(c.name).local_position(), c.rest);
    expect_near(at(c.name).local_scale(), {c.restScale, c.restScale, c.restScale});
}

INSTANTIATE_TEST_SUITE_P(General, ItemsDrag1ByName,
                         ::testing::Values(NamedCase{"ArmTweezer", 31, 35, false, {0, 0, 0}, 0.5f},
                                           NamedCase{"ArmCotton", 31, 35, true, {0, 0, 0}, 0.5f},
                                           NamedCase{"FingerTweezer", 18, 24, false, {0, 0, 0}, 0.5f},
                                           NamedCase{"Injection", 26, 30, true, {0, 50, 0}, 0.8f},
                                           NamedCase{"EarInjection", 0, 1, true, {0, 50, 0}, 0.8f},
                                           NamedCase{"Scalpel", -1, -1, false, {0, 0, 0}, 0.5f}),
                         [](const ::testing::TestParamInfo<NamedCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- StepDrag: a step script's own handlers, one row of numbers per member

struct MemberCase {
    const char* member;
    int arg;  // the hint index the scene's events pass; -1: none
    float held, rest;
    Vector3 restAt;
    std::vector<int> hints;
    bool imagesOnly;
};

class StepDragByMember : public DragHandlers, public ::testing::WithParamInterface<MemberCase> {};

// The drag scale comes with the first move; the release sets the rest scale and slot; the hints are whole
// objects, or only their images on objects that stay as they are.
TEST_P(StepDragByMember, HoldAtTheirScaleAndRestInTheirSlot) {
    const MemberCase& c = GetParam();
    Json t = tool("Tool", "StepDrag", "BeginDrag", "EndDrag", c.arg);
    t["components"][2]["member"] = c.member;
    load(t);
    for (int i : c.hints)
        manager().hints[i]->get_component<engine::Image>()->set_enabled(false);
    pick_up("Tool");
    expect_near(at("Tool").local_scale(), {c.held, c.held, c.held});
    for (int i : c.hints) {
        EXPECT_EQ(hint_shown(i), !c.imagesOnly) << i;
        EXPECT_EQ(hint_image(i), c.imagesOnly) << i;
    }
    let_go();
    expect_near(at("Tool").local_position(), c.restAt);
    expect_near(at("Tool").local_scale(), {c.rest, c.rest, c.rest});
    for (int i : c.hints) {
        EXPECT_FALSE(hint_shown(i)) << i;
        EXPECT_FALSE(hint_image(i)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    General, StepDragByMember,
    ::testing::Values(MemberCase{"LipInjectionCollision", -1, 1, 0.8f, {0, 50, 0}, {2, 3, 4}, true},
                      MemberCase{"LipNeedleCollision", 7, 1.5f, 1, {0, 25, 0}, {7}, false},
                      MemberCase{"ShoulderTissueCollision", -1, 0.7f, 0.5f, {0, 30, 0}, {0, 1}, true},
                      MemberCase{"EarNeedleCollision", -1, 1.3f, 1, {0, 28, 0}, {10}, false},
                      MemberCase{"ZitCollision", -1, 0.7f, 0.5f, {0, 70, 0}, {0, 1}, false}),
    [](const ::testing::TestParamInfo<MemberCase>& info) { return std::string(info.param.member); });

// The arm's and the finger's bottles open as they are picked up and go back, closed, to where the drag
// began; the shoulder's opens while it moves, its cap lying on the tray until half a second after the
// release.
TEST_F(DragHandlers, TheBottlesOpenWhileHeld) {
    Json arm = tool("Bottle", "StepDrag", "PyodineBeginDrag", "PyodineEndDrag", 16);
    arm["components"][2]["member"] = "ArmAntisepticCollision";
    arm["components"][2]["cap"] = scene_ref("Canvas/Cap");
    arm["children"] = Json::array({ui("OnBottle")});
    Json shoulder = tool("Shoulder", "StepDrag", "BeginDrag", "EndDrag");
    shoulder["components"][2]["member"] = "ShoulderAntisepticCollision";
    shoulder["components"][2]["capOnTray"] = scene_ref("Canvas/CapOnTray");
    shoulder["children"] = Json::array({ui("OnBottle")});
    shoulder["rect_transform"]["anchored_position"] = {-300, 100};
    ASSERT_TRUE(sim.load_json(
        manager_scene(Json::array({arm, shoulder, ui("Cap", {}, {}, false), ui("CapOnTray", {}, {}, false)}))
            .dump()));
    sim.run(0.6);
    Vector3 start = at("Bottle").local_position();
    pick_up("Bottle");
    EXPECT_TRUE(active("Canvas/Cap"));
    EXPECT_FALSE(active("Canvas/Bottle/OnBottle"));
    EXPECT_TRUE(hint_shown(16));
    let_go();
    expect_near(at("Bottle").local_position(), start);
    EXPECT_FALSE(active("Canvas/Cap"));
    EXPECT_TRUE(active("Canvas/Bottle/OnBottle"));
    EXPECT_FALSE(hint_shown(16));

    pick_up("Shoulder");
    EXPECT_TRUE(active("Canvas/CapOnTray"));
    EXPECT_FALSE(active("Canvas/Shoulder/OnBottle"));
    EXPECT_TRUE(hint_shown(3));
    input().script_pointer_up();
    sim.run(0.4);
    EXPECT_TRUE(active("Canvas/CapOnTray"));
    sim.run(0.2);
    EXPECT_FALSE(active("Canvas/CapOnTray"));
    EXPECT_TRUE(active("Canvas/Shoulder/OnBottle"));
}

// A member the handler does not know is named in the log, and its tool stays where it lies.
TEST_F(DragHandlers, AnUnknownMemberIsReportedAndItsToolStays) {
    Json t = tool("Tool", "StepDrag", "BeginDrag", "EndDrag");
    t["components"][2]["member"] = "NoSuchCollision";
    load(t);
    EXPECT_TRUE(sim.logged("no drag row for the member \"NoSuchCollision\""));
    Vector3 before = at("Tool").position();
    pick_up("Tool");
    expect_near(at("Tool").position(), before);
    let_go();
}

// ---- the common rules

// A second begin while held changes nothing; a tool a step takes over ("NotMove") stops following at once,
// and its release leaves it and its hint where the step put them but still ends the drag.
TEST_F(DragHandlers, AStepThatTakesTheToolOverKeepsItWhereItIs) {
    load(tool("Cotton1", "ItemsDrag", "BeginDrag", "EndDrag", 7));
    auto& handler = component<GeneralHospital_Module::ItemsDrag>("Canvas/Cotton1");
    pick_up("Cotton1");
    Vector3 began = handler.ItemPos;
    move_by(40, 0);
    handler.BeginDragAt(7);
    expect_near(handler.ItemPos, began);
    object("Canvas/Cotton1").set_tag("NotMove");
    Vector3 held = at("Cotton1").position();
    move_by(60, 30);
    expect_near(at("Cotton1").position(), held);
    let_go();
    expect_near(at("Cotton1").position(), held);
    EXPECT_TRUE(hint_shown(7));
    // The drag did end: once free again the tool can be picked up anew.
    object("Canvas/Cotton1").set_tag("Untagged");
    pick_up("Cotton1");
    EXPECT_NE(at("Cotton1").position().x, held.x);
    let_go();
    expect_near(at("Cotton1").local_position(), {0, 0, 0});
}

}  // namespace
