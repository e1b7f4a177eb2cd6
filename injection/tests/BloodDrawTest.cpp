#include <string>

#include "engine/Reflection.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/SimInput.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Image.h"
#include "injection/blooddraw/CollisionCheck.h"
#include "injection/blooddraw/TouchTools.h"
#include "injection/frame/StaticVariables.h"
#include "injection/tests/InjectionTestSupport.h"

namespace {

using engine::Json;
using Injection_Module::CollisionCheck;
using Injection_Module::StaticVariables;
using Injection_Module::TouchTools;

Json binding(const std::string& method, const std::string& self) {
    return {{"target", {{"ref", "Canvas/ControllerObject"}, {"component", "Injection_Module.TouchTools"}}},
            {"method", method},
            {"object", {{"ref", self}}}};
}

// An element that sends the driver the drag events named, with itself.
Json dragEvents(const std::string& self, std::initializer_list<const char*> events) {
    Json triggers = Json::array();
    for (const char* e : events)
        triggers.push_back({{"event_id", e}, {"callback", Json::array({binding(e, self)})}});
    return {{"type", "EventTrigger"}, {"triggers", triggers}};
}

Json rect(const std::string& name, float x, float y, float size, Json components,
          Json extra = Json::object()) {
    Json o = {{"name", name},
              {"rect_transform", {{"anchored_position", {x, y}}, {"size", {size, size}}}},
              {"components", components}};
    for (auto& [k, v] : extra.items())
        o[k] = v;
    return o;
}

// One blood-draw tray tool with its moving copy and its target, a syringe handle for each plunger drag, and
// the frame objects the driver looks up. The copies' home points lie below the screen, so they hang under a
// container lifted into view.
std::string fixture(const std::string& handleMethod, float handleY) {
    Json image = {{"type", "Image"}, {"sprite", nullptr}, {"raycast_target", true}};
    Json canvasChildren = Json::array({
        rect("ControllerObject", 0, 0, 10, Json::array({{{"type", "Injection_Module.TouchTools"}}})),
        rect("SoundEffects", 0, 0, 10,
             Json::array({{{"type", "AudioSource"}}, {{"type", "Injection_Module.SoundEffectPlay"}}})),
        rect("HandHint", 0, 0, 50,
             Json::array({{{"type", "Image"}, {"raycast_target", false}},
                          {{"type", "TweenPosition"}, {"style", "pingPong"}}})),
        rect("CottonTray", -450, -250, 160,
             Json::array({image, dragEvents("Canvas/CottonTray", {"BeginDrag", "Drag", "EndDrag"})})),
        rect("CottonMedicine", 300, 100, 200,
             Json::array({{{"type", "Image"}, {"raycast_target", false}, {"enabled", false}},
                          {{"type", "BoxCollider2D"}, {"size", {200, 200}}, {"is_trigger", true}},
                          {{"type", "Injection_Module.CollisionCheck"}}})),
        rect("Handle", 0, handleY, 120,
             Json::array(
                 {image,
                  {{"type", "EventTrigger"},
                   {"triggers",
                    Json::array({{{"event_id", "Drag"},
                                  {"callback", Json::array({binding(handleMethod, "Canvas/Handle")})}}})}}})),
        rect("injectionFluid", 0, 0, 40, Json::array({{{"type", "Image"}, {"raycast_target", false}}})),
        rect("Lift", 0, 500, 10, Json::array(),
             {{"children",
               Json::array(
                   {rect("movingCotton", -20, -489, 120,
                         Json::array({{{"type", "Image"}, {"raycast_target", false}, {"enabled", false}},
                                      {{"type", "BoxCollider2D"}, {"size", {100, 100}}, {"is_trigger", true}},
                                      {{"type", "Rigidbody2D"}, {"body_type", "Kinematic"}}}))})}}),
    });
    Json objects = Json::array({
        {{"name", "Main Camera"},
         {"tag", "MainCamera"},
         {"transform", {{"position", {0, 0, -10}}}},
         {"components", Json::array({{{"type", "Camera"}, {"orthographic_size", 5}}})}},
        {{"name", "EventSystem"}, {"components", Json::array({{{"type", "EventSystem"}}})}},
        {{"name", "Canvas"},
         {"rect_transform", {{"anchored_position", {0, 0}}, {"size", {1280, 720}}}},
         {"components", Json::array({{{"type", "Canvas"},
                                      {"render_mode", 1},
                                      {"world_camera", {{"ref", "Main Camera"}}},
                                      {"plane_distance", 10},
                                      {"ui_scale_mode", 1},
                                      {"reference_resolution", {1280, 720}},
                                      {"match_width_or_height", 0.5}}})},
         {"children", canvasChildren}},
    });
    return Json{{"objects", objects}}.dump();
}

class BloodDraw : public injectiontest::InjectionScene {
  protected:
    void SetUp() override { StaticVariables::resetToLaunchValues(); }
    void openFixture(const std::string& handleMethod = "injectionFillingDrag", float handleY = 63) {
        bool loaded = sim.load_json(fixture(handleMethod, handleY));
        for (auto& e : sim.log())
            if (!loaded) ADD_FAILURE() << e.text;
        ASSERT_TRUE(loaded);
        sim.frames(2);
    }
    engine::InputSystem& input() { return engine::InputSystem::ensure(sim.engine()); }
    engine::Vector2 at(const std::string& path) { return *engine::testing::screen_point_of(object(path)); }
    // The finger goes there and stays a few frames, so the physics steps see where the copy is.
    void fingerTo(const engine::Vector2& p) {
        input().script_pointer_move(p);
        sim.frames(4);
    }
    void down(const std::string& path) {
        input().script_pointer_down(at(path));
        sim.frames(1);
    }
    void up() {
        input().script_pointer_up();
        sim.frames(1);
    }
    TouchTools& driver() { return component<TouchTools>("Canvas/ControllerObject"); }
    int pulses(const std::string& path) {
        return static_cast<int>(object(path).get_components<engine::TweenScale>().size());
    }
    bool imageOn(const std::string& path) { return component<engine::Image>(path).enabled(); }
};

// Every new arrival of the cotton on the spot adds 0.03 in single precision: 33 leave it short of full, the
// 34th ends the step, spends the spot and locks the tray; resting on the spot adds nothing.
TEST_F(BloodDraw, TheCottonFillsTheSpotOnItsThirtyFourthArrival) {
    openFixture();
    down("Canvas/CottonTray");
    engine::Vector2 spot = at("Canvas/CottonMedicine");
    engine::Vector2 away{spot.x, spot.y - 250};
    for (int i = 1; i <= 34; ++i) {
        fingerTo(spot);
        fingerTo(spot);  // resting there is not a new arrival
        if (i == 1) {
            EXPECT_TRUE(imageOn("Canvas/CottonMedicine")) << "the spot shows from the first rub";
        }
        if (i == 33) {
            EXPECT_NEAR(StaticVariables::CottonAlpha, 0.99f, 1e-4f);
            EXPECT_FALSE(object("Canvas/CottonTray").compare_tag("NotMove"));
        }
        fingerTo(away);
    }
    EXPECT_EQ(StaticVariables::CottonAlpha, 0) << "back to 0 for the next cotton";
    EXPECT_TRUE(object("Canvas/CottonTray").compare_tag("NotMove"));
    EXPECT_FALSE(component<engine::BoxCollider2D>("Canvas/CottonMedicine").enabled());
    up();
    EXPECT_EQ(driver().dragged(), nullptr) << "the let-go always ends the drag";
    sim.run(1);
    EXPECT_FALSE(imageOn("Canvas/Lift/movingCotton")) << "the finished cotton went back to its tray";
    EXPECT_TRUE(imageOn("Canvas/CottonTray"));
}

// A drop beside every target glides the copy home in 0.25 s and, 0.26 s after the drop, shows the tray icon
// again with one short pulse; while the copy is held nothing else starts a drag.
TEST_F(BloodDraw, ADropBesideTheTargetBringsTheIconBackWithOnePulse) {
    openFixture();
    down("Canvas/CottonTray");
    fingerTo({640, 600});
    EXPECT_EQ(driver().dragged(), &object("Canvas/Lift/movingCotton"));
    EXPECT_FALSE(imageOn("Canvas/CottonTray"));
    driver().BeginDrag(&object("Canvas/Handle"));
    EXPECT_EQ(driver().dragged(), &object("Canvas/Lift/movingCotton")) << "one drag at a time";
    up();
    sim.run(0.2);
    EXPECT_FALSE(imageOn("Canvas/CottonTray")) << "not before the glide has ended";
    sim.run(0.15);
    EXPECT_TRUE(imageOn("Canvas/CottonTray"));
    EXPECT_FALSE(imageOn("Canvas/Lift/movingCotton"));
    EXPECT_EQ(pulses("Canvas/CottonTray"), 1);
    sim.run(0.3);
    EXPECT_EQ(pulses("Canvas/CottonTray"), 0) << "the pulse's tween is removed once it has played";
    EXPECT_EQ(object("Canvas/Lift/movingCotton").transform().local_position().y, -489);
}

// The driver's pulse runs one at a time and drops those asked for meanwhile; a target's pulse has no guard.
TEST_F(BloodDraw, TheDriversPulseIsGuardedAndTheTargetsIsNot) {
    openFixture();
    engine::Arg tray = engine::ObjectRef(&object("Canvas/CottonTray"));
    driver().start_sequence("ButtonViberation", tray);
    driver().start_sequence("ButtonViberation", tray);
    auto& target = component<CollisionCheck>("Canvas/CottonMedicine");
    engine::Arg spot = engine::ObjectRef(&object("Canvas/CottonMedicine"));
    target.start_sequence("ButtonViberation", spot);
    target.start_sequence("ButtonViberation", spot);
    sim.run(0.05);
    EXPECT_EQ(pulses("Canvas/CottonTray"), 1);
    EXPECT_EQ(pulses("Canvas/CottonMedicine"), 2);
    sim.run(0.3);
    driver().start_sequence("ButtonViberation", tray);
    sim.run(0.05);
    EXPECT_EQ(pulses("Canvas/CottonTray"), 1) << "a pulse is taken again once the last has ended";
}

struct StrokeCase {
    const char* name;
    const char* method;
    bool fill;         // injHandleBool, else BloodTestBool
    float startY;      // the handle's local y
    float pointerDir;  // the finger's way that counts: +1 up the screen, -1 down
    float endY;        // where the stroke stops
};

class BloodDrawPlunger : public BloodDraw, public ::testing::WithParamInterface<StrokeCase> {};

// One 1.25 step per drag event whose finger moved the stroke's way, 97 from one end to the other; a move the
// other way moves nothing but is remembered; past the end nothing moves and the flag is down.
TEST_P(BloodDrawPlunger, EachEventTheRightWayMovesTheHandleOneStep) {
    const StrokeCase& c = GetParam();
    openFixture(c.method, c.startY);
    (c.fill ? StaticVariables::injHandleBool : StaticVariables::BloodTestBool) = true;
    auto& handle = object("Canvas/Handle").transform();
    const float y0 = handle.local_position().y;
    engine::Vector2 p = at("Canvas/Handle");
    input().script_pointer_down(p);
    p.y += 12 * c.pointerDir;  // past the drag threshold: the drag begins
    input().script_pointer_move(p);
    sim.frames(2);
    const float afterStart = handle.local_position().y;
    // Against the stroke's way: nothing moves, but the next event compares with this place.
    for (int i = 0; i < 5; ++i) {
        p.y -= 3 * c.pointerDir;
        input().script_pointer_move(p);
        sim.frames(1);
    }
    EXPECT_EQ(handle.local_position().y, afterStart);
    int moves = 0;
    for (int i = 0; i < 120; ++i) {
        float before = handle.local_position().y;
        p.y += 1 * c.pointerDir;
        input().script_pointer_move(p);
        sim.frames(1);
        if (handle.local_position().y != before) ++moves;
    }
    up();
    int firstStep = afterStart != y0 ? 1 : 0;
    EXPECT_EQ(moves + firstStep, 97);
    EXPECT_EQ(handle.local_position().y, c.endY);
    EXPECT_FALSE(StaticVariables::injHandleBool);
    EXPECT_FALSE(StaticVariables::BloodTestBool);
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, BloodDrawPlunger,
    ::testing::Values(StrokeCase{"TheLabFillIsPulledUp", "injectionFillingDrag", true, 63, +1, -58.25f},
                      StrokeCase{"TheLabEmptyingIsPushedDown", "injectionFillingDrag", false, -58.25f, -1,
                                 63},
                      StrokeCase{"TheMedicineFillIsPulledUp", "injectionFillingDrag2", true, 63, +1, -58.25f},
                      StrokeCase{"TheInjectionIsPushedUp", "injectionFillingDrag2", false, -58.25f, +1, 63}),
    [](const auto& info) { return std::string(info.param.name); });

// A blood-draw level left after the fist opened keeps the belt's release flag (the home buttons' reset leaves
// it, as they always have); the next blood-draw patient starts with it clear, so its arm scene waits for the
// blood before the belt can be released.
TEST_F(BloodDraw, ANewBloodDrawPatientStartsWithEveryArmFlagClear) {
    StaticVariables::beltShrinkEnable = true;
    StaticVariables::VeinHide = true;
    StaticVariables::resetAllVariables();
    EXPECT_TRUE(StaticVariables::beltShrinkEnable);
    sim.prefs().set_int("Injectionlevel_7_unlock", 1);
    open("SelectionScene_Injection");
    tap("Canvas/Patients/Level7");
    sim.run(3);
    EXPECT_FALSE(StaticVariables::beltShrinkEnable);
    EXPECT_FALSE(StaticVariables::VeinHide);
    EXPECT_EQ(StaticVariables::CharacterSelect, 2) << "patient 7 is the second of the blood-draw patients";
    EXPECT_EQ(StaticVariables::CharacterSelectAsli, 7);
}

}  // namespace
