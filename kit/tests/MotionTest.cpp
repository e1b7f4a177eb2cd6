/*
 * Runs small moving components in a headless game and checks their motion over time: spawned
 * items, a spinner, blinking lights, a scroll, tweens and a timed removal. For most tests a
 * function builds the scene as JSON and its text is registered under a name as the program's
 * globals are set up; the test then loads that text. From there a test steps frames or seconds,
 * sends input or messages, and compares positions, colours and speeds. Several checks depend on
 * exact spans, so the order and length of the runs matter.
 */
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/iTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "kit/LightsScript.h"
#include "kit/MovingReward.h"
#include "kit/SpinnerController.h"
#include "kit/tests/Fixtures.h"
#include "kit/tests/KitTestSupport.h"

namespace {

using engine::Vector3;
using Json = nlohmann::json;

class Motion : public kittest::KitTest {};

Json itemSpawnerDropsPairsAlongItsHeightScene() {
    // In this JSON library a braced list becomes an object when each element is a pair that starts
    // with a string, and an array otherwise. One pair of braces more or less therefore changes the
    // shape of the scene.
    Json s = {{"objects",
               {{{"name", "Apple"}, {"transform", {{"position", {0, -4, 0}}}}},
                {{"name", "Pear"}, {"transform", {{"position", {0, -4, 0}}}}},
                {{"name", "Spawner"},
                 {"transform", {{"position", {0, 6, 2}}}},
                 {"components",
                  {{{"type", "ItemSpawner"}, {"items", {{{"ref", "Apple"}}, {{"ref", "Pear"}}}}}}}}}}};
    return s;
}
// Built before the tests run, so the scene function must need nothing but JSON: no game exists at
// that point.
const std::string& kItemSpawnerDropsPairsAlongItsHeight = kittest::fixture(
    "kit/Motion/ItemSpawnerDropsPairsAlongItsHeight", itemSpawnerDropsPairsAlongItsHeightScene().dump());

TEST_F(Motion, ItemSpawnerDropsPairsAlongItsHeight) {
    ASSERT_TRUE(sim.load_json(kItemSpawnerDropsPairsAlongItsHeight));
    // Counts the copies among the scene's root objects by their name. The originals lack the
    // suffix and are left out. Each copy must have the spawner's height 6 and depth 2, with x
    // within 2.5 of the middle.
    auto copies = [&](const char* name) {
        int n = 0;
        for (engine::GameObject* r : sim.engine().scene_roots()) {
            if (r->name() != std::string(name) + "(Clone)") continue;
            Vector3 p = r->transform().position();
            EXPECT_EQ(p.y, 6);
            EXPECT_EQ(p.z, 2);
            EXPECT_LE(std::fabs(p.x), 2.5f);
            ++n;
        }
        return n;
    };
    // The first frame drops the first item of a pair; the second follows within the next 0.32 s.
    sim.frames(1);
    EXPECT_EQ(copies("Apple"), 1);
    EXPECT_EQ(copies("Pear"), 0);
    sim.run(0.32);
    EXPECT_EQ(copies("Pear"), 1);
    // Brings the time past 0.8 s, when the second pair begins.
    sim.run(0.5);
    EXPECT_EQ(copies("Apple"), 2);
    sim.run(1.6);  // up to 2.42 s: pairs began at 0, 0.8, 1.6, 2.4
    EXPECT_EQ(copies("Apple"), 4);
    // The fourth pair has just begun at 2.4 s, so its pear is still to come.
    EXPECT_EQ(copies("Pear"), 3);
    // The key A adds a pair.
    engine::InputSystem::ensure(sim.engine()).press_key(engine::Key::A);
    // The next timed pair is not due until 3.2 s, so a fifth apple this soon must come from the
    // key.
    sim.frames(2);
    EXPECT_EQ(copies("Apple"), 5);
}

Json spinnerGainsTheSwipeLengthAndSlowsToAStopScene() {
    Json s = {{"objects",
               {{{"name", "Wheel"}},
                {{"name", "Spinner"},
                 {"components", {{{"type", "SpinnerController"}, {"spinnerGO", {{"ref", "Wheel"}}}}}}}}}};
    return s;
}
const std::string& kSpinnerGainsTheSwipeLengthAndSlowsToAStop =
    kittest::fixture("kit/Motion/SpinnerGainsTheSwipeLengthAndSlowsToAStop",
                     spinnerGainsTheSwipeLengthAndSlowsToAStopScene().dump());

// The swipe goes from x 100 to x 300, so the speed gained is its length, 200.
TEST_F(Motion, SpinnerGainsTheSwipeLengthAndSlowsToAStop) {
    ASSERT_TRUE(sim.load_json(kSpinnerGainsTheSwipeLengthAndSlowsToAStop));
    auto& input = engine::InputSystem::ensure(sim.engine());
    auto& spinner = component<kit::SpinnerController>("Spinner");
    input.script_pointer_down({100, 300});
    input.script_pointer_move({300, 300});
    sim.frames(2);
    // The move alone does not set the speed; it comes a little later, while the pointer is still
    // down.
    EXPECT_EQ(spinner.speed, 0);
    ASSERT_TRUE(sim.until([&] { return spinner.speed > 0; }, 1));
    EXPECT_FLOAT_EQ(spinner.speed, 200);
    EXPECT_TRUE(sim.logged("200"));
    input.script_pointer_up();
    // One percent less each frame while above 30, then a stop.
    float before = spinner.speed;
    sim.frames(1);
    // From 200 this gives 198.
    EXPECT_FLOAT_EQ(spinner.speed, before - 0.01f * before);
    int frames = 0;
    // Going from 200 to below 30 at one percent a frame takes about 189 frames. The limit of 1000
    // keeps a wheel that does not stop from hanging the test.
    while (spinner.speed > 0 && frames < 1000) {
        // The last step may start just above 30 and takes off about 0.3, so a running wheel stays
        // above 29.
        EXPECT_GT(spinner.speed, 29.0f);
        sim.frames(1);
        ++frames;
    }
    EXPECT_EQ(spinner.speed, 0);
    EXPECT_GT(std::fabs(object("Wheel").transform().local_euler_angles().z), 0);
}

Json lightsBlinkAgainstEachOtherAndNeverReachTheirEndsScene() {
    Json s = {{"objects",
               {{{"name", "Side"}, {"components", {{{"type", "Image"}}}}},
                {{"name", "Mid"}, {"components", {{{"type", "Image"}}}}},
                {{"name", "Lights"},
                 {"components",
                  {{{"type", "LightsScript"},
                    {"sideLight", {{"ref", "Side"}}},
                    {"midLight", {{"ref", "Mid"}}}}}}}}}};
    return s;
}
const std::string& kLightsBlinkAgainstEachOtherAndNeverReachTheirEnds =
    kittest::fixture("kit/Motion/LightsBlinkAgainstEachOtherAndNeverReachTheirEnds",
                     lightsBlinkAgainstEachOtherAndNeverReachTheirEndsScene().dump());

// Calls the step by hand, with no frames in between, so the component's own repeating call cannot
// add to the count. The two alphas must sum to 1 after each call.
TEST_F(Motion, LightsBlinkAgainstEachOtherAndNeverReachTheirEnds) {
    ASSERT_TRUE(sim.load_json(kLightsBlinkAgainstEachOtherAndNeverReachTheirEnds));
    auto& lights = component<kit::LightsScript>("Lights");
    float side_max = 0, mid_min = 1;
    int resets = 0;
    // 44 calls are four whole cycles of eleven, which leaves alpha at 0 for the timed check at the
    // end.
    for (int i = 0; i < 44; ++i) {
        lights.SideLightStart();
        // Adds 1 when the call left alpha at exactly 0, which marks a reset.
        resets += lights.alpha == 0;
        side_max = std::max(side_max, component<engine::Image>("Side").color().a);
        mid_min = std::min(mid_min, component<engine::Image>("Mid").color().a);
        EXPECT_NEAR(component<engine::Image>("Side").color().a + component<engine::Image>("Mid").color().a, 1,
                    1e-5);
    }
    // Ten colour steps and a reset: a cycle of eleven calls.
    EXPECT_EQ(resets, 4);
    EXPECT_NEAR(side_max, 0.9f, 1e-5);
    EXPECT_NEAR(mid_min, 0.1f, 1e-5);
    // Its own repeating call runs every 0.025 s.
    sim.run(0.26);
    EXPECT_GT(lights.alpha, 0);
}

// The content is 1000 high in a view of 200, so there are 800 units to scroll; a target of 0.5 is
// half of that.
std::string scroll_scene(float to) {
    Json content = {{"name", "Content"}, {"rect_transform", {{"size", {200, 1000}}}}};
    Json view = {{"name", "View"},
                 {"rect_transform", {{"size", {200, 200}}}},
                 {"components", {{{"type", "ScrollRect"}, {"content", {{"ref", "Canvas/View/Content"}}}}}},
                 {"children", {content}}};
    Json scroller = {
        {"name", "Scroller"},
        {"components",
         {{{"type", "ScrollMe"}, {"_Scroll", {{"ref", "Canvas/View"}}}, {"_To", to}, {"_Speed", 0.05}}}}};
    return Json{{"objects",
                 {{{"name", "Canvas"},
                   {"rect_transform", {{"size", {1280, 720}}}},
                   {"components", {{{"type", "Canvas"}}}},
                   {"children", {view}}},
                  scroller}}}
        .dump();
}
const std::string& kScrollHalfway = kittest::fixture("kit/Motion/scroll-halfway", scroll_scene(0.5f));
// A target of -1 lies below the lowest position, 0, so the view counts as already there.
const std::string& kScrollBelow = kittest::fixture("kit/Motion/scroll-below", scroll_scene(-1));

TEST_F(Motion, ScrollMeClimbsToItsPositionOrStaysWhenAlreadyThere) {
    ASSERT_TRUE(sim.load_json(kScrollHalfway));
    auto& view = component<engine::ScrollRect>("Canvas/View");
    // Starts at the bottom, so that the target of 0.5 has to be climbed to.
    view.set_vertical_normalized_position(0);
    float start = view.vertical_normalized_position();
    sim.run(0.5);
    EXPECT_GT(view.vertical_normalized_position(), start + 0.05f);
    sim.run(4);
    // The scroll may end up to about 0.01 away from its target.
    EXPECT_NEAR(view.vertical_normalized_position(), 0.5f, 0.011f);

    ASSERT_TRUE(sim.load_json(kScrollBelow));
    // The load replaced the scene, so the view is looked up again; the earlier reference belongs
    // to objects that are gone.
    auto& still = component<engine::ScrollRect>("Canvas/View");
    float at = still.vertical_normalized_position();
    sim.run(0.5);
    EXPECT_EQ(still.vertical_normalized_position(), at);
}

// Coin has two targets to pick from and Empty has none. In both, the reward refers to the tween
// component on its own object.
Json movingRewardPlaysItsTweenAndPicksTheNextTargetScene() {
    Json s = {{"objects",
               {{{"name", "Coin"},
                 {"components",
                  {{{"type", "PlayITween_Injection"},
                    {"callType", 2},
                    {"tweenValue", {1, 1, 0}},
                    {"duration", 0.3}},
                   {{"type", "MovingReward"},
                    {"PlayITween_Injection", {{"ref", "Coin"}}},
                    {"_randomPosition", {{4, 0, 0}, {0, 4, 0}}}}}}},
                {{"name", "Empty"},
                 {"components",
                  {{{"type", "PlayITween_Injection"}, {"callType", 2}, {"tweenValue", {2, 2, 0}}},
                   {{"type", "MovingReward"}, {"PlayITween_Injection", {{"ref", "Empty"}}}}}}}}}};
    return s;
}
const std::string& kMovingRewardPlaysItsTweenAndPicksTheNextTarget =
    kittest::fixture("kit/Motion/MovingRewardPlaysItsTweenAndPicksTheNextTarget",
                     movingRewardPlaysItsTweenAndPicksTheNextTargetScene().dump());

TEST_F(Motion, MovingRewardPlaysItsTweenAndPicksTheNextTarget) {
    ASSERT_TRUE(sim.load_json(kMovingRewardPlaysItsTweenAndPicksTheNextTarget));
    sim.frames(1);
    EXPECT_EQ(engine::iTween::count(object("Coin")), 1);
    // Longer than the tween's 0.3 s, so the coin must have arrived at its target.
    sim.run(0.5);
    EXPECT_EQ(object("Coin").transform().position(), (Vector3{1, 1, 0}));
    auto& reward = component<kit::MovingReward>("Coin");
    bool seen[2] = {};
    // If both targets are equally likely, 20 picks miss one of them about twice in a million runs.
    for (int i = 0; i < 20; ++i) {
        object("Coin").send_message("Reset");
        Vector3 v = reward.PlayITween_Injection->tweenValue;
        ASSERT_TRUE(v == (Vector3{4, 0, 0}) || v == (Vector3{0, 4, 0}));
        // The first target is the one with x above 0; the assert above leaves no third
        // possibility.
        seen[v.x > 0 ? 0 : 1] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
    // With no targets to pick from, a reset must leave the tween value as the scene set it.
    object("Empty").send_message("Reset");
    EXPECT_EQ(component<kit::MovingReward>("Empty").PlayITween_Injection->tweenValue, (Vector3{2, 2, 0}));
}

Json moveToandFromLoopsBetweenItsEndsScene() {
    Json s = {{"objects",
               {{{"name", "From"}, {"transform", {{"position", {-3, 0, 0}}}}},
                {{"name", "To"}, {"transform", {{"position", {3, 0, 0}}}}},
                {{"name", "Bee"},
                 {"components",
                  {{{"type", "MoveToandFrom"}, {"From", {{"ref", "From"}}}, {"To", {{"ref", "To"}}}}}}}}}};
    return s;
}
const std::string& kMoveToandFromLoopsBetweenItsEnds = kittest::fixture(
    "kit/Motion/MoveToandFromLoopsBetweenItsEnds", moveToandFromLoopsBetweenItsEndsScene().dump());

TEST_F(Motion, MoveToandFromLoopsBetweenItsEnds) {
    ASSERT_TRUE(sim.load_json(kMoveToandFromLoopsBetweenItsEnds));
    object("Bee").send_message("ShowMe");
    // Whatever the library makes of the two moves, the object stays on the segment and keeps moving.
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 600; ++i) {
        sim.frames(1);
        float x = object("Bee").transform().position().x;
        lo = std::min(lo, x);
        hi = std::max(hi, x);
        // The ends lie at -3 and 3; the extra 0.001 allows for float rounding.
        ASSERT_LE(std::fabs(x), 3.001f);
    }
    // Asks for 2.5 of the 6 units between the ends, enough to rule out an object that stands still
    // or trembles.
    EXPECT_GT(hi - lo, 2.5f);
    EXPECT_GE(engine::iTween::count(object("Bee")), 1);
}

// After one second the star must have turned by about 99 degrees and still exist, as object()
// throws when nothing is found. It must be gone by 2.05 s.
TEST_F(Motion, PowerUpAndDestoryMeStillRunInTheFullEngine) {
    ASSERT_TRUE(sim.load_json(
        R"({"objects": [{"name": "Star", "components": [{"type": "PowerUp"}, {"type": "DestoryMe"}]}]})"));
    sim.run(1);
    EXPECT_NEAR(object("Star").transform().local_euler_angles().z, 99, 0.5);
    sim.run(1.05);
    EXPECT_EQ(sim.find("Star"), nullptr);
}

}  // namespace
