/*
 * Runs the foot module's tween player, singleton base and eye blink through the kit's shared test
 * fixtures. Each scene is JSON that names its components by registered type string; the simulation
 * loads it, advances its clock and is then asked for positions, log entries or running tweens. The
 * singleton has no kit fixture here, so a small one is built on KitTest with a component type of
 * its own.
 */
#include <gtest/gtest.h>

#include "engine/Reflection.h"
#include "foot/FootSurgeryPlayITween.h"
#include "foot/FootSurgerySingleton.h"
#include "kit/tests/FaceTestSupport.h"
#include "kit/tests/Fixtures.h"
#include "kit/tests/TweenTestSupport.h"

namespace {

using kittest::listeners;
using kittest::near;
using kittest::player;
using kittest::tween_scene;

// The foot module's copies of the kit's tween player, singleton base and eye blink.
class FootTweenPlayer : public kittest::TweenPlayers {};
class FootBlink : public kittest::FaceAnimations {};

class FootManager : public FootSurgery_Module::Singleton<FootManager> {};

class FootSingleton : public kittest::KitTest {
  protected:
    // The type has to be registered before a scene loads, because kTwoManagers refers to it only
    // by its string name. The base SetUp runs first, and the registration follows it.
    void SetUp() override {
        KitTest::SetUp();
        engine::Registry::instance().add<FootManager>("FootSurgery_Module.FootManager");
    }
};

// Two objects carry the same manager, so the test can tell which of them the lookup settles on:
// the one listed first.
constexpr const char* kTwoManagers = R"({"objects": [
    {"name": "First", "components": [{"type": "FootSurgery_Module.FootManager"}]},
    {"name": "Second", "components": [{"type": "FootSurgery_Module.FootManager"}]}]})";

// Two accesses in an empty scene must give exactly two error entries, which rules out a message
// that is logged once and then held back. A failed access also must not stick: after the load the
// same call finds an object.
TEST_F(FootSingleton, LogsEveryAccessWithoutAnObject) {
    const char* text =
        "An instance of FootSurgery_Module.FootManager is needed in the scene, but there is none.";
    EXPECT_FALSE(FootManager::Instance());
    EXPECT_FALSE(FootManager::Instance());
    int logged = 0;
    for (auto& e : sim.log())
        logged += e.text == text && e.level == engine::LogLevel::Error;
    EXPECT_EQ(logged, 2);

    ASSERT_TRUE(sim.load_json(kTwoManagers));
    // Drops the two expected errors, so that the closing check counts only what the accesses after
    // the load report.
    sim.clear_log();
    EXPECT_EQ(FootManager::Instance()->name(), "First");
    EXPECT_EQ(FootManager::instance->name(), "First");  // the foot slot is public
    EXPECT_EQ(sim.errors(), 0);
}

// The value 2 is added to the start, so an end at x = 3 means the mover began at x = 1. Each 0.4 s
// run outlasts the 0.2 s tween, so a count of zero after PlayTweenReverse shows that the reverse
// started nothing.
TEST_F(FootTweenPlayer, MovesByItsValueAndHasNoReverseForItsAddTypes) {
    ASSERT_TRUE(sim.load_json(
        tween_scene({player("FootSurgery_Module.PlayITween", {{"callType", 2},
                                                              {"tweenType", 13},
                                                              {"tweenValue", {2, 0, 0}},
                                                              {"duration", 0.2},
                                                              {"callbackTrigger", 2},
                                                              {"eventCallbacks", listeners("L1")}})})));
    auto& p = component<FootSurgery_Module::PlayITween>("Parent/Mover");
    p.PlayTween();
    sim.run(0.4);
    EXPECT_TRUE(near(mover().local_position(), {3, 0, 0}));
    EXPECT_EQ(hits("L1"), 1);
    p.PlayTweenReverse();
    EXPECT_EQ(tweens(), 0);

    p.tweenType = kit::TweenPlayer::TweenType::RotateAdd;
    p.tweenValue = {0, 0, 30};
    p.PlayTween();
    sim.run(0.4);
    EXPECT_NEAR(mover().local_euler_angles().z, 30, 0.1);
    p.PlayTweenReverse();
    EXPECT_EQ(tweens(), 0);
}

const std::string& kBlink =
    kittest::fixture("foot/blink", kittest::blink_scene("FootSurgery_Module.EyeBlinkCanvas").dump());

TEST_F(FootBlink, LoopsAndResumesLikeTheKitOne) {
    expect_blink_loop(kBlink, "FootSurgery_Module.EyeBlinkCanvas");
    EXPECT_TRUE(blinks_after_reenabling(kBlink, "FootSurgery_Module.EyeBlinkCanvas"));
}

}  // namespace
