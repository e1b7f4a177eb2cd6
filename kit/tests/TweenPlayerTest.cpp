#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/iTween.h"
#include "kit/FootSurgeryPlayITween.h"
#include "kit/ITweenPlay.h"
#include "kit/PlayITween.h"
#include "kit/PlayITween_Injection.h"
#include "kit/tests/KitTestSupport.h"

namespace {

using engine::Vector3;
using Json = nlohmann::json;

// A scene with "Parent" at (10, 0, 0), its child "Mover" at local (1, 0, 0) carrying the given components,
// and listeners "L1" and "L2".
std::string scene(Json components) {
    Json mover = {{"name", "Mover"}, {"transform", {{"position", {1, 0, 0}}}}, {"components", components}};
    Json s = {{"objects",
               {{{"name", "Parent"}, {"transform", {{"position", {10, 0, 0}}}}, {"children", {mover}}},
                {{"name", "L1"}, {"components", {{{"type", "KitTest.Counter"}}}}},
                {{"name", "L2"}, {"components", {{{"type", "KitTest.Counter"}}}}}}}};
    return s.dump();
}

Json player(const char* type, Json fields) {
    fields["type"] = type;
    return fields;
}

Json listeners(const char* target) {
    return Json::array({{{"target", {{"ref", target}}}, {"method", "Hit"}}});
}

bool near(const Vector3& a, const Vector3& b, float eps = 0.01f) {
    return (a - b).magnitude() < eps;
}

class TweenPlayers : public kittest::KitTest {
  protected:
    engine::Transform& mover() { return object("Parent/Mover").transform(); }
    int tweens() { return engine::iTween::count(object("Parent/Mover")); }
};

TEST_F(TweenPlayers, CallTypesDecideWhenThePlayerPlaysByItself) {
    struct Case {
        int callType;
        int first_frames;    // tweens after the first frame
        int after_reenable;  // tweens after switching the component off and on once the first play is over
    };
    for (Case c : {Case{0, 1, 0}, Case{1, 1, 1}, Case{2, 0, 0}}) {
        ASSERT_TRUE(sim.load_json(scene({player("PlayITween", {{"callType", c.callType},
                                                               {"tweenValue", {3, 0, 0}},
                                                               {"duration", 0.2},
                                                               {"easeType", "linear"}})})));
        // Even without a call delay the play waits for the delayed call: nothing starts inside the creation.
        EXPECT_EQ(tweens(), 0) << c.callType;
        sim.frames(1);
        EXPECT_EQ(tweens(), c.first_frames) << c.callType;
        sim.run(0.5);
        auto& p = component<PlayITween>("Parent/Mover");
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
    ASSERT_TRUE(sim.load_json(scene({player("PlayITween", {{"callType", 0},
                                                           {"useCallDelay", true},
                                                           {"callDelayTime", 0.5},
                                                           {"tweenValue", {3, 0, 0}},
                                                           {"duration", 2}})})));
    sim.run(0.4);
    EXPECT_EQ(tweens(), 0);
    sim.run(0.2);
    EXPECT_EQ(tweens(), 1);

    ASSERT_TRUE(sim.load_json(scene({player("PlayITween", {{"callType", 2},
                                                           {"useCallDelay", true},
                                                           {"callDelayTime", 5},
                                                           {"tweenValue", {3, 0, 0}},
                                                           {"duration", 2}})})));
    component<PlayITween>("Parent/Mover").PlayTween();
    EXPECT_EQ(tweens(), 1);
}

TEST_F(TweenPlayers, DurationIsASpeedOnlyWhereTheParameterSetNamesIt) {
    ASSERT_TRUE(sim.load_json(scene({player("PlayITween", {{"callType", 2},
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
    component<PlayITween>("Parent/Mover").PlayTween();
    component<PlayITween_Injection>("Parent/Mover").PlayTween();
    sim.run(1);
    EXPECT_NEAR(mover().local_position().x, 3, 0.1);
    EXPECT_EQ(tweens(), 1);
    sim.run(1.1);
    EXPECT_TRUE(near(mover().local_position(), {5, 0, 0}));
}

TEST_F(TweenPlayers, ForwardAndReverseInLocalAndWorldSpace) {
    // MoveTo: local target as given, world target minus the parent's offset.
    for (bool isLocal : {true, false}) {
        ASSERT_TRUE(sim.load_json(scene({player("PlayITween", {{"callType", 2},
                                                               {"tweenType", 0},
                                                               {"isLocal", isLocal},
                                                               {"tweenValue", {3, 2, 0}},
                                                               {"duration", 0.3},
                                                               {"easeType", "linear"}})})));
        auto& p = component<PlayITween>("Parent/Mover");
        p.PlayTween();
        sim.run(0.5);
        EXPECT_TRUE(near(isLocal ? mover().local_position() : mover().position(), {3, 2, 0})) << isLocal;
        // The reverse goes back to the values of creation, whatever moved the object since.
        mover().set_local_position({7, 7, 0});
        p.PlayTweenReverse();
        sim.run(0.5);
        EXPECT_TRUE(near(mover().local_position(), {1, 0, 0})) << isLocal;
    }
}

TEST_F(TweenPlayers, ReverseOfRotationAndScaleGoesToTheCreationValues) {
    ASSERT_TRUE(sim.load_json(scene({player("PlayITween", {{"callType", 2},
                                                           {"tweenType", 2},
                                                           {"isLocal", false},
                                                           {"tweenValue", {0, 0, 90}},
                                                           {"duration", 0.2}}),
                                     player("PlayITween_Injection", {{"callType", 2},
                                                                     {"tweenType", 4},
                                                                     {"isLocal", false},
                                                                     {"tweenValue", {2, 2, 2}},
                                                                     {"duration", 0.2}})})));
    auto players = object("Parent/Mover").get_components<kit::EventTweenPlayer>();
    ASSERT_EQ(players.size(), 2u);
    for (auto* p : players)
        p->PlayTween();
    sim.run(0.4);
    EXPECT_NEAR(mover().euler_angles().z, 90, 0.1);
    EXPECT_TRUE(near(mover().local_scale(), {2, 2, 2}));
    for (auto* p : players)
        p->PlayTweenReverse();
    sim.run(0.4);
    EXPECT_NEAR(std::fmod(mover().euler_angles().z + 360, 360), 0, 0.1);
    EXPECT_TRUE(near(mover().local_scale(), {1, 1, 1}));
}

TEST_F(TweenPlayers, FromTypesJumpAndComeBack) {
    ASSERT_TRUE(sim.load_json(scene({player("PlayITween", {{"callType", 2},
                                                           {"tweenType", 1},
                                                           {"tweenValue", {5, 0, 0}},
                                                           {"duration", 0.5},
                                                           {"easeType", "linear"}})})));
    auto& p = component<PlayITween>("Parent/Mover");
    p.PlayTween();
    sim.frames(1);
    EXPECT_GT(mover().local_position().x, 4.5f);
    sim.run(0.6);
    EXPECT_TRUE(near(mover().local_position(), {1, 0, 0}));
    // The reverse puts the object on its creation values and brings it back to where it stood.
    mover().set_local_position({2, 0, 0});
    p.PlayTweenReverse();
    sim.frames(1);
    EXPECT_LT(mover().local_position().x, 1.1f);
    sim.run(0.6);
    EXPECT_TRUE(near(mover().local_position(), {2, 0, 0}));
}

TEST_F(TweenPlayers, ListenersRunAtTheirTriggerAndTwoPlayersShareTheMessage) {
    ASSERT_TRUE(
        sim.load_json(scene({player("PlayITween", {{"callType", 2},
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
    component<PlayITween>("Parent/Mover").PlayTween();
    sim.run(0.3);
    EXPECT_EQ(hits("L1"), 0);
    sim.run(0.4);
    // The completion message reaches both players: each runs its own list.
    EXPECT_EQ(hits("L1"), 1);
    EXPECT_EQ(hits("L2"), 1);
    // The reverse of a move calls nobody.
    component<PlayITween>("Parent/Mover").PlayTweenReverse();
    sim.run(0.7);
    EXPECT_EQ(hits("L1"), 1);
    EXPECT_EQ(sim.errors(), 0);
}

TEST_F(TweenPlayers, ShakesAndPunchesCallTheListenersByTheirRules) {
    struct Case {
        const char* type;
        int tweenType;
        bool with_listener;
        int forward_hits;
        int reverse_hits;
    };
    for (Case c :
         {Case{"PlayITween", 6, true, 1, 0}, Case{"PlayITween", 10, true, 1, 1},
          Case{"Injection.ITweenPlay", 6, true, 1, 0}, Case{"Injection.ITweenPlay", 11, true, 1, 1}}) {
        Json fields = {
            {"callType", 2}, {"tweenType", c.tweenType}, {"tweenValue", {0, 0, 10}}, {"duration", 0.3}};
        if (std::string(c.type) == "PlayITween") {
            fields["callbackTrigger"] = 2;
            fields["eventCallbacks"] = listeners("L1");
        } else {
            fields["forwardCallbackTrigger"] = 2;
            fields["forwardEventCallbacks"] = listeners("L1");
            fields["reverseCallbackTrigger"] = 2;
            fields["reverseEventCallbacks"] = listeners("L1");
        }
        ASSERT_TRUE(sim.load_json(scene({player(c.type, fields)})));
        auto* p = object("Parent/Mover").get_component<kit::TweenPlayer>();
        p->PlayTween();
        sim.run(0.5);
        EXPECT_EQ(hits("L1"), c.forward_hits) << c.type << " " << c.tweenType;
        p->PlayTweenReverse();
        sim.run(0.5);
        EXPECT_EQ(hits("L1"), c.forward_hits + c.reverse_hits) << c.type << " " << c.tweenType;
    }
}

TEST_F(TweenPlayers, ShakeWithoutListenersNamesTheCallbackOnlyInThePlayITweenFamily) {
    // With no listener the message still goes out for a PlayITween shake: a second player's list hears it.
    ASSERT_TRUE(sim.load_json(
        scene({player("PlayITween", {{"callType", 2},
                                     {"tweenType", 6},
                                     {"tweenValue", {1, 0, 0}},
                                     {"duration", 0.2},
                                     {"callbackTrigger", 2}}),
               player("PlayITween_Injection",
                      {{"callType", 2}, {"callbackTrigger", 2}, {"eventCallbacks", listeners("L1")}}),
               player("Injection.ITweenPlay", {{"callType", 2},
                                               {"tweenType", 7},
                                               {"tweenValue", {0, 0, 5}},
                                               {"duration", 0.2},
                                               {"forwardCallbackTrigger", 2}})})));
    component<PlayITween>("Parent/Mover").PlayTween();
    sim.run(0.4);
    EXPECT_EQ(hits("L1"), 1);
    component<Injection::ITweenPlay>("Parent/Mover").PlayTween();
    sim.run(0.4);
    EXPECT_EQ(hits("L1"), 1);
}

TEST_F(TweenPlayers, EnablingRestoresAllValuesOrOnlyTheDrivenOne) {
    struct Case {
        const char* type;
        int tweenType;
        bool position, rotation, scale;  // put back
    };
    for (Case c :
         {Case{"PlayITween", 10, true, true, true}, Case{"Injection.ITweenPlay", 10, false, true, false},
          Case{"Injection.ITweenPlay", 0, true, false, false},
          Case{"Injection.ITweenPlay", 8, false, false, true}}) {
        ASSERT_TRUE(sim.load_json(scene({player(c.type, {{"callType", 1},
                                                         {"playFromInitialValues", true},
                                                         {"tweenType", c.tweenType},
                                                         {"tweenValue", {0, 0, 0}},
                                                         {"duration", 0.1}})})));
        sim.run(0.3);
        auto* p = object("Parent/Mover").get_component<kit::TweenPlayer>();
        p->set_enabled(false);
        mover().set_local_position({4, 4, 0});
        mover().set_local_euler_angles({0, 0, 45});
        mover().set_local_scale({3, 3, 3});
        p->set_enabled(true);
        std::string label = std::string(c.type) + " " + std::to_string(c.tweenType);
        EXPECT_EQ(near(mover().local_position(), {1, 0, 0}), c.position) << label;
        EXPECT_EQ(std::fabs(mover().local_euler_angles().z) < 0.01f, c.rotation) << label;
        EXPECT_EQ(near(mover().local_scale(), {1, 1, 1}), c.scale) << label;
    }
}

TEST_F(TweenPlayers, ITweenPlayMirrorsTheEaseOfItsReverse) {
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
        ASSERT_TRUE(sim.load_json(scene({player(c.type, {{"callType", 2},
                                                         {"tweenValue", {11, 0, 0}},
                                                         {"duration", 1},
                                                         {"easeType", static_cast<int>(c.forward)}})})));
        mover().set_local_position({11, 0, 0});
        object("Parent/Mover").get_component<kit::TweenPlayer>()->PlayTweenReverse();
        sim.run(0.5);
        float expected = engine::ease(c.reverse, 11, 1, 0.5f);
        EXPECT_NEAR(mover().local_position().x, expected, 0.5f)
            << c.type << " " << engine::ease_name(c.forward);
    }
}

TEST_F(TweenPlayers, ITweenPlayKeepsForwardAndReverseListenersApart) {
    ASSERT_TRUE(
        sim.load_json(scene({player("Injection.ITweenPlay", {{"callType", 2},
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

TEST_F(TweenPlayers, ITweenPlayDelayedPlays) {
    struct Case {
        bool useCallDelay;
        void (Injection::ITweenPlay::*call)();
        float wait;
    };
    using P = Injection::ITweenPlay;
    for (Case c :
         {Case{true, &P::PlayTweenWithOriginalDelay, 0.5f}, Case{false, &P::PlayTweenWithOriginalDelay, 0},
          Case{false, &P::PlayTweenReverseWithOriginalDelay, 0},
          Case{false, &P::PlayTweenReverseWithOriginalDelayAlways, 0.5f},
          Case{true, &P::PlayTweenReverseWithOriginalDelayAlways, 0.5f}}) {
        ASSERT_TRUE(sim.load_json(scene({player("Injection.ITweenPlay", {{"callType", 2},
                                                                         {"useCallDelay", c.useCallDelay},
                                                                         {"callDelayTime", 0.5},
                                                                         {"tweenValue", {3, 0, 0}},
                                                                         {"duration", 2}})})));
        mover().set_local_position({6, 0, 0});  // so that the reverse has somewhere to go
        (component<P>("Parent/Mover").*c.call)();
        EXPECT_EQ(tweens(), 0);
        sim.frames(1);
        EXPECT_EQ(tweens(), c.wait > 0 ? 0 : 1);
        sim.run(0.5);
        EXPECT_EQ(tweens(), 1);
    }
}

TEST_F(TweenPlayers, SetCurrentValuesAsTargetReadsTheDrivenProperty) {
    struct Case {
        int tweenType;
        bool isLocal;
        Vector3 expected;
    };
    // The target "L1" sits under nothing at (0,0,0); give it distinct values first.
    for (Case c : {Case{0, true, {1, 2, 3}}, Case{1, false, {1, 2, 3}}, Case{2, true, {0, 0, 30}},
                   Case{4, false, {2, 3, 4}}, Case{9, true, {9, 9, 9}}, Case{12, false, {9, 9, 9}}}) {
        ASSERT_TRUE(sim.load_json(scene({player("Injection.ITweenPlay", {{"callType", 2},
                                                                         {"tweenType", c.tweenType},
                                                                         {"isLocal", c.isLocal},
                                                                         {"tweenValue", {9, 9, 9}}})})));
        engine::Transform& t = object("L1").transform();
        t.set_local_position({1, 2, 3});
        t.set_local_euler_angles({0, 0, 30});
        t.set_local_scale({2, 3, 4});
        auto& p = component<Injection::ITweenPlay>("Parent/Mover");
        // The scene-binding form, with the target object as its argument.
        p.call("SetCurrentValuesAsTarget", engine::ObjectRef(&object("L1")));
        EXPECT_TRUE(near(p.tweenValue, c.expected, 0.01f)) << c.tweenType;
        p.tweenValue = {9, 9, 9};
        p.SetCurrentValuesAsTarget(t);
        EXPECT_TRUE(near(p.tweenValue, c.expected, 0.01f)) << c.tweenType;
    }
    // Without a target it reads its own object.
    ASSERT_TRUE(sim.load_json(scene({player("Injection.ITweenPlay", {{"callType", 2}, {"tweenType", 0}})})));
    auto& p = component<Injection::ITweenPlay>("Parent/Mover");
    p.SetCurrentValuesAsTarget();
    EXPECT_TRUE(near(p.tweenValue, {1, 0, 0}));
}

TEST_F(TweenPlayers, FootCopyMovesByItsValueAndHasNoReverseForItsAddTypes) {
    ASSERT_TRUE(sim.load_json(
        scene({player("FootSurgery_Module.PlayITween", {{"callType", 2},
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

TEST_F(TweenPlayers, TypesOutsideTheTableDoNothing) {
    ASSERT_TRUE(sim.load_json(scene({player("PlayITween", {{"callType", 2}, {"tweenType", 13}}),
                                     player("Injection.ITweenPlay", {{"callType", 2}, {"tweenType", 20}})})));
    for (auto* p : object("Parent/Mover").get_components<kit::TweenPlayer>()) {
        p->PlayTween();
        p->PlayTweenReverse();
    }
    sim.frames(2);
    EXPECT_EQ(tweens(), 0);
    EXPECT_EQ(sim.errors(), 0);
}

}  // namespace
