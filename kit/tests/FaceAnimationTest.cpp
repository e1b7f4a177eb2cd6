/*
 * Checks the face and chest animations by running small JSON scenes in the simulator and sampling
 * what shows, frame by frame. Most scenes are registered through kittest::fixture while the
 * namespace-scope constants are initialised, and the tests load the text that call returns. Single
 * moments are checked just before and just after an expected change, while lasting rhythms are
 * measured by runs(), which turns an on/off condition into stretch lengths. Simulated time is
 * spent step by step, runs() included, so the timing of a check depends on the steps before it.
 */
#include "engine/input/InputSystem.h"
#include "engine/render/Sprite.h"
#include "kit/tests/FaceTestSupport.h"
#include "kit/tests/Fixtures.h"

namespace {

using kittest::FaceAnimations;
using kittest::Json;
using kittest::kFrame;
using kittest::runs;
using kittest::Stretch;

const std::string& kBlink = kittest::fixture("kit/blink", kittest::blink_scene("EyeBlinkCanvas").dump());

TEST_F(FaceAnimations, BlinkLoopsCloseForATenthAndStayOpenForWholeSecondsPlusATenth) {
    expect_blink_loop(kBlink, "EyeBlinkCanvas");
}

TEST_F(FaceAnimations, ReenablingResumesBlinking) {
    EXPECT_TRUE(blinks_after_reenabling(kBlink, "EyeBlinkCanvas"));
}

// Two eye closings side by side: "Plain" with no frames of its own, "Framed" with both.
Json eyeCloseScene() {
    Json objects = Json::array();
    for (bool framed : {false, true}) {
        std::string eyes = framed ? "Framed" : "Plain";
        Json anim = {{"type", "EyeCloseAnim"}, {"eyeClose", {{"ref", eyes}}}};
        if (framed) {
            anim["eyesSprite1"] = "Eyes/one";
            anim["eyesSprite2"] = "Eyes/two";
        }
        // The image starts disabled, so enabled() in the test means that the animation is showing
        // it. The sprite "open" is what "Plain" keeps, since its animation has no sprite keys at
        // all.
        objects.push_back(
            {{"name", eyes},
             {"components", {{{"type", "Image"}, {"enabled", false}, {"sprite", "Eyes/open"}}}}});
        objects.push_back({{"name", eyes + "Anim"}, {"components", {anim}}});
    }
    return {{"objects", objects}};
}
const std::string& kEyeClose = kittest::fixture("kit/FaceAnimation/EyeClose", eyeCloseScene().dump());

// The windows bracket a flash that starts between 0.45 s and 0.55 s and lasts 0.2 s. At 0.55 s the
// first frame shows and at 0.65 s the second, so each frame has about a tenth. Reloading the scene
// on each pass restarts this clock.
TEST_F(FaceAnimations, EyeCloseAnimFlashesTwoFramesEveryThreeSeconds) {
    for (bool framed : {false, true}) {
        const char* eyes = framed ? "Framed" : "Plain";
        SCOPED_TRACE(eyes);
        ASSERT_TRUE(sim.load_json(kEyeClose));
        sim.run(0.45);
        EXPECT_FALSE(image(eyes).enabled());
        sim.run(0.1);
        EXPECT_TRUE(image(eyes).enabled());
        EXPECT_EQ(image(eyes).sprite.name(), framed ? "one" : "open");
        sim.run(0.1);
        EXPECT_EQ(image(eyes).sprite.name(), framed ? "two" : "open");
        // Sampling starts inside a flash, and runs() drops that cut stretch. What remains
        // alternates between 2.8 s hidden and 0.2 s shown, which adds up to the 3 s period.
        for (const Stretch& r : runs(sim, shown(eyes), 10)) {
            if (r.on)
                EXPECT_NEAR(r.seconds, 0.2, 2 * kFrame);
            else
                EXPECT_NEAR(r.seconds, 2.8, 2 * kFrame);
        }
    }
}

Json painExpressionPlaysItsFramesInTurnAndAnEmptyListIsHarmlessScene() {
    // The JSON library makes an object of a braced list when all its items are pairs that begin
    // with a string, and an array otherwise. So {{"ref", "F0"}} is an object, and a further pair
    // of braces around such objects makes the array that expImages needs. Dropping a level changes
    // the type without a compile error.
    Json s = {
        {"objects",
         {{{"name", "F0"}, {"components", {{{"type", "Image"}, {"enabled", false}}}}},
          {{"name", "F1"}, {"components", {{{"type", "Image"}, {"enabled", false}}}}},
          {{"name", "Pain"},
           {"components", {{{"type", "NewExpression"}, {"expImages", {{{"ref", "F0"}}, {{"ref", "F1"}}}}}}}},
          {{"name", "Empty"}, {"components", {{{"type", "NewExpression"}}}}}}}};
    return s;
}
const std::string& kPainExpressionPlaysItsFramesInTurnAndAnEmptyListIsHarmless =
    kittest::fixture("kit/FaceAnimation/PainExpressionPlaysItsFramesInTurnAndAnEmptyListIsHarmless",
                     painExpressionPlaysItsFramesInTurnAndAnEmptyListIsHarmlessScene().dump());

TEST_F(FaceAnimations, PainExpressionPlaysItsFramesInTurnAndAnEmptyListIsHarmless) {
    ASSERT_TRUE(sim.load_json(kPainExpressionPlaysItsFramesInTurnAndAnEmptyListIsHarmless));
    EXPECT_TRUE(image("F0").enabled());
    // The two flags add up to 1 only if exactly one frame shows, so a gap or an overlap of even
    // one frame fails. 240 frames are 4 s at 60 a second, about eight full turns of the two
    // images.
    for (int i = 0; i < 240; ++i) {
        sim.frames(1);
        ASSERT_EQ(image("F0").enabled() + image("F1").enabled(), 1) << "frame " << i;
    }
    // Shown and hidden stretches have the same length because two images share the cycle: F1 is
    // hidden for just the 0.25 s that F0 shows.
    for (const Stretch& r : runs(sim, shown("F1"), 3))
        EXPECT_NEAR(r.seconds, 0.25, 1.5 * kFrame);
    // Covers "Empty", which has no expImages and runs in the same scene all this time.
    EXPECT_EQ(sim.errors(), 0);
}

// An eyeball inside a small box of its eye, its parent's origin at the world's.
const std::string& kEyeball = kittest::fixture("kit/FaceAnimation/Eyeball", R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]}, "components": [{"type": "Camera"}]},
  {"name": "Eye", "children": [{"name": "Ball", "transform": {"position": [0, 0, 5]},
    "components": [{"type": "MoveEyeBallToCursor", "minX": -1, "maxX": 1, "minY": -1, "maxY": 0.5}]}]}
]})");

TEST_F(FaceAnimations, EyeballFollowsTheFingerInsideItsBox) {
    // A finger at the screen's upper right corner, then dragged to the lower left: the eyeball glides
    // after it but stays inside its limits, z at 0.
    ASSERT_TRUE(sim.load_json(kEyeball));
    auto& input = engine::InputSystem::ensure(sim.engine());
    input.script_pointer_down({1280, 720});
    sim.frames(1);
    // After one frame the ball has left 0 but not reached its limit of 1, which tells a glide from
    // a jump. Its z has already gone from the scene's 5 to 0.
    engine::Vector3 first = object("Eye/Ball").transform().local_position();
    EXPECT_GT(first.x, 0);
    EXPECT_LT(first.x, 1);
    EXPECT_EQ(first.z, 0);
    sim.run(3);
    engine::Vector3 local = object("Eye/Ball").transform().local_position();
    // The limits differ on purpose of the check: x stops at 1 and y at 0.5, so swapped axes or a
    // shared limit would show.
    EXPECT_FLOAT_EQ(local.x, 1);
    EXPECT_FLOAT_EQ(local.y, 0.5);
    EXPECT_EQ(local.z, 0);
    input.script_pointer_move({0, 0});
    sim.run(3);
    local = object("Eye/Ball").transform().local_position();
    EXPECT_FLOAT_EQ(local.x, -1);
    EXPECT_FLOAT_EQ(local.y, -1);
    input.script_pointer_up();
    sim.frames(1);
}

Json heartBeatSwapsChestFramesOnItsBeatScene() {
    Json s = {{"objects",
               {{{"name", "Chest"},
                 {"components",
                  {{{"type", "Image"}, {"sprite", "Chest/scene"}},
                   {{"type", "HeartBeat_Animationn"},
                    {"ChestSprtie1", "Chest/one"},
                    {"ChestSprtie2", "Chest/two"}}}}},
                {{"name", "Plain"},
                 {"components",
                  {{{"type", "Image"}, {"sprite", "Chest/scene"}}, {{"type", "HeartBeat_Animationn"}}}}}}}};
    return s;
}
const std::string& kHeartBeatSwapsChestFramesOnItsBeat = kittest::fixture(
    "kit/FaceAnimation/HeartBeatSwapsChestFramesOnItsBeat", heartBeatSwapsChestFramesOnItsBeatScene().dump());

// The first swap falls between 0.28 s and 0.33 s, and until then the scene's own sprite stays.
// From there "one" holds for 0.8 s and gives way for 0.7 s, a beat of 1.5 s. "Plain" has the
// component without sprites and must keep its scene sprite.
TEST_F(FaceAnimations, HeartBeatSwapsChestFramesOnItsBeat) {
    ASSERT_TRUE(sim.load_json(kHeartBeatSwapsChestFramesOnItsBeat));
    auto name = [&](const char* path) { return image(path).sprite.name(); };
    sim.run(0.28);
    EXPECT_EQ(name("Chest"), "scene");
    sim.run(0.05);
    EXPECT_EQ(name("Chest"), "one");
    // Here a stretch is "on" while the sprite is "one", not while the image is enabled as in the
    // tests above; the image stays enabled through the beat.
    std::vector<Stretch> stretches = runs(
        sim, [&] { return name("Chest") == "one"; }, 9);
    for (const Stretch& r : stretches)
        EXPECT_NEAR(r.seconds, r.on ? 0.8 : 0.7, 2 * kFrame);
    EXPECT_EQ(name("Plain"), "scene");
    EXPECT_TRUE(image("Chest").enabled());
}

}  // namespace
