/*
 * Plays Injection::ITweenPlay components in small JSON scenes and checks callbacks, restored
 * values, easing, delays and target reading, partly against the kit's PlayITween. The usual path
 * is that player() describes a component, tween_scene() wraps it into a scene, sim.load_json()
 * loads it, and the test reaches it as Parent/Mover. The players written out here carry callType
 * 2, and where such a scene is loaded and played, the test calls the play method itself. Simulated
 * time then runs, and the outcome is read from listener hits, the number of live tweens or a
 * transform. Tables that load scenes do so again for each case, so every case begins from the same
 * state.
 */
#include <cmath>

#include "engine/tween/Ease.h"
#include "kit/PlayITween.h"
#include "kit/tests/TweenTestSupport.h"
#include "levelgames/ITweenPlay.h"

namespace {

using engine::Vector3;
using kittest::listeners;
using kittest::near;
using kittest::player;
using kittest::tween_scene;

// The injection levels' tween player, against the kit's own where they differ.
class ITweenPlays : public kittest::TweenPlayers {};

// Both lists name the same listener L1 and both triggers are 2, so the two cases differ only in
// tweenType. Type 6 reports its forward play and stays silent on the reverse, while type 11
// reports once in each direction.
TEST_F(ITweenPlays, ShakesAndPunchesCallTheirOwnListsByTheKitRules) {
    struct Case {
        int tweenType;
        int forward_hits;
        int reverse_hits;
    };
    for (Case c : {Case{6, 1, 0}, Case{11, 1, 1}}) {
        auto [forward, reverse] = hits_forward_and_reverse(
            player("Injection.ITweenPlay", {{"callType", 2},
                                            {"tweenType", c.tweenType},
                                            {"tweenValue", {0, 0, 10}},
                                            {"duration", 0.3},
                                            {"forwardCallbackTrigger", 2},
                                            {"forwardEventCallbacks", listeners("L1")},
                                            {"reverseCallbackTrigger", 2},
                                            {"reverseEventCallbacks", listeners("L1")}}));
        EXPECT_EQ(forward, c.forward_hits) << c.tweenType;
        EXPECT_EQ(reverse, c.reverse_hits) << c.tweenType;
    }
}

TEST_F(ITweenPlays, ShakeWithoutListenersSendsNoCallback) {
    // Unlike a PlayITween shake, no message goes out: the other player's list stays silent.
    ASSERT_TRUE(sim.load_json(
        tween_scene({player("PlayITween_Injection",
                            {{"callType", 2}, {"callbackTrigger", 2}, {"eventCallbacks", listeners("L1")}}),
                     player("Injection.ITweenPlay", {{"callType", 2},
                                                     {"tweenType", 7},
                                                     {"tweenValue", {0, 0, 5}},
                                                     {"duration", 0.2},
                                                     {"forwardCallbackTrigger", 2}})})));
    component<Injection::ITweenPlay>("Parent/Mover").PlayTween();
    // Twice the 0.2 s duration, so the shake is over and an end callback would have had time to
    // arrive.
    sim.run(0.4);
    EXPECT_EQ(hits("L1"), 0);
}

// Exactly one flag is true in each case, and the false ones matter as much: they demand that a
// property the tween does not drive keeps its changed value when the component is enabled again.
// Type 10 restores the rotation, type 0 the position and type 8 the scale.
TEST_F(ITweenPlays, EnablingAgainRestoresOnlyTheDrivenValue) {
    struct Case {
        int tweenType;
        bool position, rotation, scale;  // put back
    };
    for (Case c : {Case{10, false, true, false}, Case{0, true, false, false}, Case{8, false, false, true}}) {
        Restored r = restored_on_enable("Injection.ITweenPlay", c.tweenType);
        EXPECT_EQ(r.position, c.position) << c.tweenType;
        EXPECT_EQ(r.rotation, c.rotation) << c.tweenType;
        EXPECT_EQ(r.scale, c.scale) << c.tweenType;
    }
}

// An ease-in played backwards must become the matching ease-out and the other way round, while
// in-out, linear and spring eases stay as they are. The PlayITween row is the contrast: it uses
// EaseInQuad in both directions.
TEST_F(ITweenPlays, ITweenPlayMirrorsTheEaseOfItsReverse) {
    struct Case {
        const char* type;
        engine::EaseType forward;
        engine::EaseType reverse;
    };
    using E = engine::EaseType;
    for (Case c : {Case{"Injection.ITweenPlay", E::EaseInQuad, E::EaseOutQuad},
                   Case{"Injection.ITweenPlay", E::EaseOutCubic, E::EaseInCubic},
                   Case{"Injection.ITweenPlay", E::EaseInOutSine, E::EaseInOutSine},
                   Case{"Injection.ITweenPlay", E::Linear, E::Linear},
                   Case{"Injection.ITweenPlay", E::Spring, E::Spring},
                   Case{"PlayITween", E::EaseInQuad, E::EaseInQuad}}) {
        ASSERT_TRUE(
            sim.load_json(tween_scene({player(c.type, {{"callType", 2},
                                                       {"tweenValue", {11, 0, 0}},
                                                       {"duration", 1},
                                                       {"easeType", static_cast<int>(c.forward)}})})));
        // The mover is put at the tween's far end first, so the reverse has the whole way from 11
        // back to 1 to travel.
        mover().set_local_position({11, 0, 0});
        object("Parent/Mover").get_component<kit::TweenPlayer>()->PlayTweenReverse();
        sim.run(0.5);
        // Halfway is where the quad and cubic pairs lie well apart. From 11 to 1, EaseOutQuad has
        // covered 0.75 of the way and gives 3.5, EaseInQuad only 0.25 and gives 8.5, so the
        // tolerance of 0.5 cannot confuse them.
        float expected = engine::ease(c.reverse, 11, 1, 0.5f);
        EXPECT_NEAR(mover().local_position().x, expected, 0.5f)
            << c.type << " " << engine::ease_name(c.forward);
    }
}

// The two directions have different triggers and different listeners. The hit counts add up over
// both plays, so L1 staying at 1 after the reverse shows that the forward list was not called
// again.
TEST_F(ITweenPlays, ITweenPlayKeepsForwardAndReverseListenersApart) {
    ASSERT_TRUE(sim.load_json(
        tween_scene({player("Injection.ITweenPlay", {{"callType", 2},
                                                     {"tweenValue", {3, 0, 0}},
                                                     {"duration", 0.2},
                                                     {"forwardCallbackTrigger", 2},
                                                     {"forwardEventCallbacks", listeners("L1")},
                                                     {"reverseCallbackTrigger", 0},
                                                     {"reverseEventCallbacks", listeners("L2")}})})));
    auto& p = component<Injection::ITweenPlay>("Parent/Mover");
    p.PlayTween();
    sim.run(0.4);
    EXPECT_EQ(hits("L1"), 1);
    EXPECT_EQ(hits("L2"), 0);
    p.PlayTweenReverse();
    sim.run(0.4);
    EXPECT_EQ(hits("L1"), 1);
    EXPECT_EQ(hits("L2"), 1);
}

// PlayTweenWithOriginalDelay waits only if useCallDelay is set, and
// PlayTweenReverseWithOriginalDelay without the flag does not wait either. The Always form waits
// 0.5 s whatever the flag says.
TEST_F(ITweenPlays, ITweenPlayDelayedPlays) {
    struct Case {
        bool useCallDelay;
        void (Injection::ITweenPlay::*call)();
        // Only whether this is zero matters to the check below; the length of the delay comes from
        // callDelayTime.
        float wait;
    };
    using P = Injection::ITweenPlay;
    for (Case c :
         {Case{true, &P::PlayTweenWithOriginalDelay, 0.5f}, Case{false, &P::PlayTweenWithOriginalDelay, 0},
          Case{false, &P::PlayTweenReverseWithOriginalDelay, 0},
          Case{false, &P::PlayTweenReverseWithOriginalDelayAlways, 0.5f},
          Case{true, &P::PlayTweenReverseWithOriginalDelayAlways, 0.5f}}) {
        ASSERT_TRUE(
            sim.load_json(tween_scene({player("Injection.ITweenPlay", {{"callType", 2},
                                                                       {"useCallDelay", c.useCallDelay},
                                                                       {"callDelayTime", 0.5},
                                                                       {"tweenValue", {3, 0, 0}},
                                                                       {"duration", 2}})})));
        mover().set_local_position({6, 0, 0});  // so that the reverse has somewhere to go
        (component<P>("Parent/Mover").*c.call)();
        // Even a play without a delay has no tween yet when the call returns; it appears within
        // the next frame.
        EXPECT_EQ(tweens(), 0);
        sim.frames(1);
        EXPECT_EQ(tweens(), c.wait > 0 ? 0 : 1);
        // With the frame before it, this passes the 0.5 s delay. The tween lasts 2 s, so one that
        // started at once is still alive and counts as 1 too.
        sim.run(0.5);
        EXPECT_EQ(tweens(), 1);
    }
}

// Types 0 and 1 read the position, 2 the Euler angles and 4 the scale. Types 9 and 12 read nothing
// and must leave tweenValue alone, which is why it starts as (9, 9, 9), a value the target never
// has.
TEST_F(ITweenPlays, SetCurrentValuesAsTargetReadsTheDrivenProperty) {
    struct Case {
        int tweenType;
        bool isLocal;
        Vector3 expected;
    };
    // The target "L1" sits under nothing at (0,0,0); give it distinct values first.
    for (Case c : {Case{0, true, {1, 2, 3}}, Case{1, false, {1, 2, 3}}, Case{2, true, {0, 0, 30}},
                   Case{4, false, {2, 3, 4}}, Case{9, true, {9, 9, 9}}, Case{12, false, {9, 9, 9}}}) {
        ASSERT_TRUE(
            sim.load_json(tween_scene({player("Injection.ITweenPlay", {{"callType", 2},
                                                                       {"tweenType", c.tweenType},
                                                                       {"isLocal", c.isLocal},
                                                                       {"tweenValue", {9, 9, 9}}})})));
        // With no parent above L1, its local and world values are the same, so one expected vector
        // serves both settings of isLocal.
        engine::Transform& t = object("L1").transform();
        t.set_local_position({1, 2, 3});
        t.set_local_euler_angles({0, 0, 30});
        t.set_local_scale({2, 3, 4});
        auto& p = component<Injection::ITweenPlay>("Parent/Mover");
        // The scene-binding form, with the target object as its argument.
        p.call("SetCurrentValuesAsTarget", engine::ObjectRef(&object("L1")));
        EXPECT_TRUE(near(p.tweenValue, c.expected, 0.01f)) << c.tweenType;
        // The first call has already written the answer, so the value is reset; otherwise the
        // direct call could do nothing and still pass.
        p.tweenValue = {9, 9, 9};
        p.SetCurrentValuesAsTarget(t);
        EXPECT_TRUE(near(p.tweenValue, c.expected, 0.01f)) << c.tweenType;
    }
    // Without a target it reads its own object.
    ASSERT_TRUE(
        sim.load_json(tween_scene({player("Injection.ITweenPlay", {{"callType", 2}, {"tweenType", 0}})})));
    auto& p = component<Injection::ITweenPlay>("Parent/Mover");
    p.SetCurrentValuesAsTarget();
    EXPECT_TRUE(near(p.tweenValue, {1, 0, 0}));
}

// Type 20 must be ignored in both directions without an error being logged.
TEST_F(ITweenPlays, TypesOutsideTheTableDoNothing) {
    ASSERT_TRUE(
        sim.load_json(tween_scene({player("Injection.ITweenPlay", {{"callType", 2}, {"tweenType", 20}})})));
    first_player().PlayTween();
    first_player().PlayTweenReverse();
    // A play without a delay starts its tween by the next frame, so two frames are enough for a
    // wrongly started one to show up.
    sim.frames(2);
    EXPECT_EQ(tweens(), 0);
    EXPECT_EQ(sim.errors(), 0);
}

}  // namespace
