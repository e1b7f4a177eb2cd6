/*
 * Exercises the iTween-based players: when they start by themselves, where forward and reverse
 * plays end, and when listeners are called. The tests build scenes in which Mover sits at local
 * (1, 0, 0) under a parent at (10, 0, 0), play them, advance time, and check the transform, the
 * number of running tweens or the listener hits. Modes are plain integers in the JSON, so the
 * expected results hang on the number given. Run times are picked on either side of a duration or
 * delay, so changing one of these means changing the runs as well.
 */
#include <cmath>

#include "engine/tween/iTween.h"
#include "kit/PlayITween.h"
#include "kit/PlayITween_Injection.h"
#include "kit/tests/Fixtures.h"
#include "kit/tests/TweenTestSupport.h"

namespace {

using engine::Vector3;
using kittest::listeners;
using kittest::near;
using kittest::player;
using kittest::tween_scene;
using kittest::TweenPlayers;

TEST_F(TweenPlayers, CallTypesDecideWhenThePlayerPlaysByItself) {
    struct Case {
        int callType;
        int first_frames;    // tweens after the first frame
        int after_reenable;  // tweens after switching the component off and on once the first play is over
    };
    // Type 0 plays once at the start, type 1 plays each time the component is enabled, the first
    // time included, and type 2 waits for a direct call. Re-enabling therefore gives 0, 1 and 0
    // tweens.
    for (Case c : {Case{0, 1, 0}, Case{1, 1, 1}, Case{2, 0, 0}}) {
        ASSERT_TRUE(sim.load_json(tween_scene({player("PlayITween", {{"callType", c.callType},
                                                                     {"tweenValue", {3, 0, 0}},
                                                                     {"duration", 0.2},
                                                                     {"easeType", "linear"}})})));
        // Even without a call delay the play waits for the delayed call: nothing starts inside the creation.
        EXPECT_EQ(tweens(), 0) << c.callType;
        sim.frames(1);
        EXPECT_EQ(tweens(), c.first_frames) << c.callType;
        // 0.5 s outlasts the 0.2 s tween, so a tween counted below can only come from a new play.
        sim.run(0.5);
        auto& p = component<kit::PlayITween>("Parent/Mover");
        p.set_enabled(true);  // already on: nothing happens
        sim.frames(1);
        EXPECT_EQ(tweens(), 0) << c.callType;
        p.set_enabled(false);
        p.set_enabled(true);
        sim.frames(1);
        EXPECT_EQ(tweens(), c.after_reenable) << c.callType;
    }
}

TEST_F(TweenPlayers, CallDelayHoldsBackAutomaticPlaysButNotDirectOnes) {
    ASSERT_TRUE(sim.load_json(tween_scene({player("PlayITween", {{"callType", 0},
                                                                 {"useCallDelay", true},
                                                                 {"callDelayTime", 0.5},
                                                                 {"tweenValue", {3, 0, 0}},
                                                                 {"duration", 2}})})));
    // With a delay of 0.5 s there is no tween at 0.4 s and one at 0.6 s. The 2 s duration keeps
    // that tween running, so the count can see it.
    sim.run(0.4);
    EXPECT_EQ(tweens(), 0);
    sim.run(0.2);
    EXPECT_EQ(tweens(), 1);

    ASSERT_TRUE(sim.load_json(tween_scene({player("PlayITween", {{"callType", 2},
                                                                 {"useCallDelay", true},
                                                                 {"callDelayTime", 5},
                                                                 {"tweenValue", {3, 0, 0}},
                                                                 {"duration", 2}})})));
    component<kit::PlayITween>("Parent/Mover").PlayTween();
    // No time has passed since PlayTween, so a count of 1 shows that the call started the tween at
    // once and did not wait for the 5 s delay.
    EXPECT_EQ(tweens(), 1);
}

TEST_F(TweenPlayers, DurationIsASpeedOnlyWhereTheParameterSetNamesIt) {
    ASSERT_TRUE(sim.load_json(tween_scene({player("PlayITween", {{"callType", 2},
                                                                 {"tweenValue", {5, 0, 0}},
                                                                 {"durationType", 1},
                                                                 {"duration", 2},
                                                                 {"easeType", "linear"}}),
                                           player("PlayITween_Injection", {{"callType", 2},
                                                                           {"tweenType", 11},
                                                                           {"tweenValue", {1, 1, 0}},
                                                                           {"durationType", 1},
                                                                           {"duration", 0.3}})})));
    // A move at 2 units a second over 4 units takes 2 s; the punch always reads its value as a time.
    component<kit::PlayITween>("Parent/Mover").PlayTween();
    component<kit::PlayITween_Injection>("Parent/Mover").PlayTween();
    sim.run(1);
    // Mover starts at x = 1, so after 1 s at 2 units a second it is at 3.
    EXPECT_NEAR(mover().local_position().x, 3, 0.1);
    // The punch lasts 0.3 s and is gone by now; the one tween left is the move, which needs 2 s.
    EXPECT_EQ(tweens(), 1);
    sim.run(1.1);
    EXPECT_TRUE(near(mover().local_position(), {5, 0, 0}));
}

TEST_F(TweenPlayers, ForwardAndReverseInLocalAndWorldSpace) {
    // MoveTo: local target as given, world target minus the parent's offset.
    for (bool isLocal : {true, false}) {
        ASSERT_TRUE(sim.load_json(tween_scene({player("PlayITween", {{"callType", 2},
                                                                     {"tweenType", 0},
                                                                     {"isLocal", isLocal},
                                                                     {"tweenValue", {3, 2, 0}},
                                                                     {"duration", 0.3},
                                                                     {"easeType", "linear"}})})));
        auto& p = component<kit::PlayITween>("Parent/Mover");
        p.PlayTween();
        sim.run(0.5);
        // The parent stands at (10, 0, 0), so the world target (3, 2, 0) is local (-7, 2, 0). The
        // same three numbers are therefore compared with a different position in each round.
        EXPECT_TRUE(near(isLocal ? mover().local_position() : mover().position(), {3, 2, 0})) << isLocal;
        // The reverse goes back to the values of creation, whatever moved the object since.
        mover().set_local_position({7, 7, 0});
        p.PlayTweenReverse();
        sim.run(0.5);
        EXPECT_TRUE(near(mover().local_position(), {1, 0, 0})) << isLocal;
    }
}

TEST_F(TweenPlayers, ReverseOfRotationAndScaleGoesToTheCreationValues) {
    ASSERT_TRUE(sim.load_json(tween_scene({player("PlayITween", {{"callType", 2},
                                                                 {"tweenType", 2},
                                                                 {"isLocal", false},
                                                                 {"tweenValue", {0, 0, 90}},
                                                                 {"duration", 0.2}}),
                                           player("PlayITween_Injection", {{"callType", 2},
                                                                           {"tweenType", 4},
                                                                           {"isLocal", false},
                                                                           {"tweenValue", {2, 2, 2}},
                                                                           {"duration", 0.2}})})));
    // The two components differ in type but share the base EventTweenPlayer, so one query finds
    // both; the assertion guards against a player missing from the loops below.
    auto players = object("Parent/Mover").get_components<kit::EventTweenPlayer>();
    ASSERT_EQ(players.size(), 2u);
    for (auto* p : players)
        p->PlayTween();
    sim.run(0.4);
    // The players work in world space, but the parent is only moved, not turned or scaled, so
    // world and local rotation and scale agree here.
    EXPECT_NEAR(mover().euler_angles().z, 90, 0.1);
    EXPECT_TRUE(near(mover().local_scale(), {2, 2, 2}));
    for (auto* p : players)
        p->PlayTweenReverse();
    sim.run(0.4);
    EXPECT_NEAR(std::fmod(mover().euler_angles().z + 360, 360), 0, 0.1);
    EXPECT_TRUE(near(mover().local_scale(), {1, 1, 1}));
}

TEST_F(TweenPlayers, FromTypesJumpAndComeBack) {
    ASSERT_TRUE(sim.load_json(tween_scene({player("PlayITween", {{"callType", 2},
                                                                 {"tweenType", 1},
                                                                 {"tweenValue", {5, 0, 0}},
                                                                 {"duration", 0.5},
                                                                 {"easeType", "linear"}})})));
    auto& p = component<kit::PlayITween>("Parent/Mover");
    p.PlayTween();
    sim.frames(1);
    // Type 1 starts at the given value and returns: from 5 back to 1 is 4 units in 0.5 s, or 8 a
    // second. A frame shorter than 1/16 s leaves x above 4.5.
    EXPECT_GT(mover().local_position().x, 4.5f);
    sim.run(0.6);
    EXPECT_TRUE(near(mover().local_position(), {1, 0, 0}));
    // The reverse puts the object on its creation values and brings it back to where it stood.
    mover().set_local_position({2, 0, 0});
    p.PlayTweenReverse();
    sim.frames(1);
    // The reverse runs from 1 to 2 in 0.5 s, or 2 units a second; a frame shorter than 0.05 s
    // leaves x below 1.1.
    EXPECT_LT(mover().local_position().x, 1.1f);
    sim.run(0.6);
    EXPECT_TRUE(near(mover().local_position(), {2, 0, 0}));
}

TEST_F(TweenPlayers, ListenersRunAtTheirTriggerAndTwoPlayersShareTheMessage) {
    // Only the first player is played. The second one has trigger 0 and stays idle, so a hit on L2
    // can come only from the message that the first player's tween sends to the object they share.
    ASSERT_TRUE(
        sim.load_json(tween_scene({player("PlayITween", {{"callType", 2},
                                                         {"tweenValue", {3, 0, 0}},
                                                         {"duration", 0.5},
                                                         {"callbackTrigger", 2},
                                                         {"eventCallbacks", listeners("L1")}}),
                                   player("PlayITween_Injection", {{"callType", 2},
                                                                   {"tweenType", 4},
                                                                   {"tweenValue", {2, 2, 2}},
                                                                   {"duration", 3},
                                                                   {"callbackTrigger", 0},
                                                                   {"eventCallbacks", listeners("L2")}})})));
    component<kit::PlayITween>("Parent/Mover").PlayTween();
    sim.run(0.3);
    EXPECT_EQ(hits("L1"), 0);
    sim.run(0.4);
    // The completion message reaches both players: each runs its own list.
    EXPECT_EQ(hits("L1"), 1);
    EXPECT_EQ(hits("L2"), 1);
    // The reverse of a move calls nobody.
    component<kit::PlayITween>("Parent/Mover").PlayTweenReverse();
    sim.run(0.7);
    EXPECT_EQ(hits("L1"), 1);
    EXPECT_EQ(sim.errors(), 0);
}

TEST_F(TweenPlayers, ShakesAndPunchesCallTheListenersByTheirRules) {
    struct Case {
        int tweenType;
        int forward_hits;
        int reverse_hits;
    };
    // A type 6 shake calls the list on the forward play alone; type 10 calls it both ways.
    for (Case c : {Case{6, 1, 0}, Case{10, 1, 1}}) {
        // The helper loads a fresh scene for each case and waits 0.5 s after each play, longer
        // than the 0.3 s duration. Its second number holds the hits of the reverse alone: totals
        // of 1 and then 2 come back as 1 and 1.
        auto [forward, reverse] =
            hits_forward_and_reverse(player("PlayITween", {{"callType", 2},
                                                           {"tweenType", c.tweenType},
                                                           {"tweenValue", {0, 0, 10}},
                                                           {"duration", 0.3},
                                                           {"callbackTrigger", 2},
                                                           {"eventCallbacks", listeners("L1")}}));
        EXPECT_EQ(forward, c.forward_hits) << c.tweenType;
        EXPECT_EQ(reverse, c.reverse_hits) << c.tweenType;
    }
}

TEST_F(TweenPlayers, ShakeWithoutListenersStillSendsItsCallback) {
    // With no listener the message still goes out for a PlayITween shake: a second player's list hears it.
    ASSERT_TRUE(sim.load_json(tween_scene(
        {player("PlayITween", {{"callType", 2},
                               {"tweenType", 6},
                               {"tweenValue", {1, 0, 0}},
                               {"duration", 0.2},
                               {"callbackTrigger", 2}}),
         player("PlayITween_Injection",
                {{"callType", 2}, {"callbackTrigger", 2}, {"eventCallbacks", listeners("L1")}})})));
    component<kit::PlayITween>("Parent/Mover").PlayTween();
    sim.run(0.4);
    EXPECT_EQ(hits("L1"), 1);
}

TEST_F(TweenPlayers, EnablingAgainRestoresEveryValue) {
    // The helper lets a 0.1 s play finish, switches the player off, moves, turns and scales Mover,
    // then switches it on and compares at once. No frame runs in between, so the values have to be
    // restored during the enabling itself.
    Restored r = restored_on_enable("PlayITween", 10);
    EXPECT_TRUE(r.position && r.rotation && r.scale);
}

TEST_F(TweenPlayers, TypesOutsideTheTableDoNothing) {
    // Type 13 has no tween behind it: a call in either direction has to pass quietly, with no
    // tween started and no error counted.
    ASSERT_TRUE(sim.load_json(tween_scene({player("PlayITween", {{"callType", 2}, {"tweenType", 13}})})));
    first_player().PlayTween();
    first_player().PlayTweenReverse();
    sim.frames(2);
    EXPECT_EQ(tweens(), 0);
    EXPECT_EQ(sim.errors(), 0);
}

// Each hospital's copy of the event player is the kit's design under its own name: it plays by itself at its
// start and calls its listeners when the move ends.
std::string event_player_scene(const char* type) {
    return tween_scene({player(type, {{"callType", 0},
                                      {"tweenValue", {3, 0, 0}},
                                      {"duration", 0.3},
                                      {"easeType", "linear"},
                                      {"callbackTrigger", 2},
                                      {"eventCallbacks", listeners("L1")}})});
}

// Built when this namespace-scope variable is initialized, so each scene has gone through
// kittest::fixture under its type's name before the test loops over them. The type can be kept as
// a plain pointer because the names are string literals.
const std::vector<std::pair<const char*, std::string>> kEventPlayers = [] {
    std::vector<std::pair<const char*, std::string>> players;
    for (const char* type :
         {"PlayITween_Injection", "FootSurgery_Module.PlayITween", "Mother_Module.PlayITween_Mother"})
        players.emplace_back(
            type, kittest::fixture(std::string("kit/event-player/") + type, event_player_scene(type)));
    return players;
}();

TEST_F(TweenPlayers, EveryHospitalsEventPlayerPlaysAtItsStartAndCallsItsListenersAtTheEnd) {
    for (auto& [type, scene] : kEventPlayers) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(sim.load_json(scene));
        // The hits are compared with a count taken after the load, so the check does not depend on
        // where the counter starts.
        int before = hits("L1");
        sim.run(0.2);
        EXPECT_EQ(hits("L1"), before);
        // 0.2 s is before the end of the 0.3 s move and 0.45 s is after it, which ties the call to
        // the end and not to the start.
        sim.run(0.25);
        EXPECT_EQ(hits("L1"), before + 1);
        EXPECT_TRUE(near(mover().local_position(), {3, 0, 0}));
    }
}

}  // namespace
