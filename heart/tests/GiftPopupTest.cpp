/*
 * Follows one gift from being switched on to the return to the level selection. The game is booted
 * into the selection first, then a JSON scene named Gift replaces it, so the popup has a real
 * scene to go back to. The test activates the gift, checks the pop-in and its pulse, taps it
 * through the pointer, and then bounds the wait before the scene change from both sides.
 */
#include <string>

#include "engine/anim/Animation.h"
#include "engine/testing/SimInput.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "heart/Constans.h"
#include "heart/frame/RewardPopUp.h"
#include "heart/frame/SoundController.h"
#include "heart/tests/HeartTestSupport.h"

namespace {

using namespace heart;

using hearttest::HeartTest;

// A gift that a scene switches on: a button with a pulse, its animation on child 1 and its text on child 2.
const char* kGiftScene = R"({"objects": [
    {"prefab": "HeartSoundController"},
    {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera"}]},
    {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
    {"name": "Canvas", "rect": true, "components": [{"type": "Canvas", "render_mode": 1, "plane_distance": 10,
                                                      "ui_scale_mode": 1, "reference_resolution": [1280, 720]}],
     "children": [
        {"name": "Gift", "active": false, "rect_transform": {"size": [300, 300]}, "transform": {"scale": 0.2},
         "components": [
            {"type": "Image", "sprite": "Gift"},
            {"type": "Button", "on_click": [{"target": {"ref": "Canvas/Gift"}, "method": "GiftClick"}]},
            {"type": "TweenScale", "from": [1, 1, 1], "to": [1.1, 1.1, 1], "duration": 0.4, "style": "pingPong",
             "enabled": false},
            {"type": "RewardPopUp"}],
         "children": [
            {"name": "Ribbon", "rect_transform": {"size": [100, 100]}},
            {"name": "Box", "rect_transform": {"size": [100, 100]},
             "components": [{"type": "Animation", "clips": [{"name": "GiftAnimation", "length": 1}],
                             "play_automatically": false}]},
            {"name": "RewardText", "rect_transform": {"size": [300, 80]},
             "components": [{"type": "TweenScale", "enabled": false}, {"type": "TweenPosition", "enabled": false}]}]}]}
]})";

TEST_F(HeartTest, TheGiftPopsInOpensOnceAndReturnsToTheLevelSelection) {
    bootInto("GPSelectionScreen");
    ASSERT_TRUE(sim.load_json(kGiftScene, "Gift"));
    sim.frames(1);
    // The gift starts inactive, so it is reached through the canvas's transform; the full path is
    // used once it is on.
    engine::GameObject& gift = sim.find("Canvas")->transform().find("Gift")->game_object();
    gift.set_active(true);
    // The pop-in must end between the two checks: at 0.45 s the scale has left 0.2 but the pulse
    // is still off, and at 0.55 s the pulse is on.
    sim.run(0.45);
    EXPECT_GT(gift.transform().local_scale().x, 0.2f);
    EXPECT_FALSE(gift.get_component<engine::TweenScale>()->enabled());
    sim.run(0.1);
    EXPECT_TRUE(gift.get_component<engine::TweenScale>()->enabled()) << "the gift pulses while it waits";
    // At least 1, not exactly 1, because the pulse already swings the scale between 1 and 1.1.
    EXPECT_GE(gift.transform().local_scale().x, 1.0f);

    // The tap goes through the button's on_click to GiftClick. What follows is checked without
    // running more time, so it must have happened by the time the tap returns.
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Gift"));
    EXPECT_FALSE(gift.get_component<engine::Button>()->interactable);
    EXPECT_EQ(gift.get_component<engine::TweenScale>(), nullptr) << "the pulse is removed for good";
    EXPECT_TRUE(sim.find("Canvas/Gift/RewardText")->get_component<engine::TweenPosition>()->enabled());
    EXPECT_EQ(sim.find("Canvas/Gift/Box")->get_component<engine::Animation>()->playing_clip(),
              "GiftAnimation");
    EXPECT_TRUE(Constans::OpenedNewSceane);
    EXPECT_FALSE(SoundController::_sc->_bgMusic->is_playing());

    // The gift scene must still be there 3.6 s after the tap and be gone within the next 0.3 s, so
    // a change that comes too early fails as well as one that comes too late.
    sim.run(3.6);
    EXPECT_EQ(sim.scene(), "Gift");
    ASSERT_TRUE(sim.until([&] { return sim.scene() == "GPSelectionScreen"; }, 0.3));
}

}  // namespace
