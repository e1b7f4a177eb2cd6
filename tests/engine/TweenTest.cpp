/*
 * Tests tweening: easing curves and their names, the iTween calls that launch tweens on an object,
 * and the tween components that run by being enabled. The fixture builds one object carrying a
 * listener whose methods are registered by name, since launches can refer to callbacks as strings.
 * A test launches a tween, steps the simulation at 60 frames a second, then reads the transform,
 * tint, recorded messages or number of live tweens. Expected values are therefore fractions of
 * frames: 15 frames of a 0.5 s linear tween are half way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Colorable.h"
#include "engine/Time.h"
#include "engine/testing/Sim.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/iTween.h"
#include "tests/CaseName.h"

using engine::Color;
using engine::EaseType;
using engine::GameObject;
using engine::iTween;
using engine::LoopType;
using engine::TweenArgs;
using engine::Vector3;
using engine::testing::Sim;

namespace {

// Writes down the tween messages it receives, with the frame they came in.
class Listener : public engine::Behaviour {
  public:
    std::vector<std::string> calls;
    std::vector<float> values;
    void Done() { calls.push_back("Done@" + std::to_string(engine::Time::frame_count())); }
    void Begun() { calls.push_back("Begun@" + std::to_string(engine::Time::frame_count())); }
    void Value(float v) { values.push_back(v); }
    void Say(std::string s) { calls.push_back(s); }
    // Matches by prefix, so count("Done") takes in completions whatever their frame, while
    // "Done@30" would also match "Done@300".
    int count(const std::string& prefix) const {
        int n = 0;
        for (auto& c : calls)
            n += c.starts_with(prefix);
        return n;
    }
};

// Keeps the colour just as it is set, without clamping, so a test can see an alpha above 1 from an
// overshooting ease.
class Tint : public engine::Component, public engine::Colorable {
  public:
    Color tint;
    Color color() const override { return tint; }
    void set_color(const Color& c) override { tint = c; }
};

class Tweens : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::register_tween_types();
        engine::Registry::instance()
            .add<Listener>("TweenTest.Listener")
            .method("Done", &Listener::Done)
            .method("Begun", &Listener::Begun)
            .method("Value", &Listener::Value)
            .method("Say", &Listener::Say);
        engine::Registry::instance().add<Tint>("TweenTest.Tint");
        obj = &sim.engine().create_object("Obj");
        listener = &obj->add_component<Listener>();
    }
    Vector3 pos() const { return obj->transform().position(); }
    Vector3 scale() const { return obj->transform().local_scale(); }
    int frame() const { return engine::Time::frame_count(); }

    Sim sim;
    // obj and listener point into the engine owned by sim; a destroy or a scene load takes them
    // away, and tests must not use them afterwards.
    GameObject* obj = nullptr;
    Listener* listener = nullptr;
};

void expect_near(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// ---- eases

struct EaseCase {
    EaseType type;
    // Values of the curve from 0 to 1 at t = 0, 0.5 and 1. Overshooting curves leave that range,
    // as EaseInBack does with -0.0876975 at the middle.
    float at0, at_half, at1;
};

class Eases : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Eases, MatchTheClassicCurvesAtStartMiddleAndEnd) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(engine::ease(c.type, 0, 1, 0), c.at0, 1e-4f) << engine::ease_name(c.type);
    EXPECT_NEAR(engine::ease(c.type, 0, 1, 0.5f), c.at_half, 1e-4f) << engine::ease_name(c.type);
    EXPECT_NEAR(engine::ease(c.type, 0, 1, 1), c.at1, 1e-4f) << engine::ease_name(c.type);
    // The curve scales with the change and shifts with the start.
    EXPECT_NEAR(engine::ease(c.type, 2, -6, 0.5f), 2 - 8 * c.at_half, 1e-3f) << engine::ease_name(c.type);
}

// The Expo curves don't quite touch their ends: EaseInExpo starts at 2^-10 = 0.000977, and
// EaseOutExpo ends at 1 - 0.000977 = 0.999023. At the middle an Out curve is 1 minus its In
// partner, so 0.13397 for EaseInCirc pairs with 0.86603 for EaseOutCirc. Punch goes out and
// returns to 0.
INSTANTIATE_TEST_SUITE_P(
    AllCurves, Eases,
    ::testing::Values(
        EaseCase{EaseType::Linear, 0, 0.5f, 1}, EaseCase{EaseType::Spring, 0, 1.05106f, 1},
        EaseCase{EaseType::EaseInQuad, 0, 0.25f, 1}, EaseCase{EaseType::EaseOutQuad, 0, 0.75f, 1},
        EaseCase{EaseType::EaseInOutQuad, 0, 0.5f, 1}, EaseCase{EaseType::EaseInCubic, 0, 0.125f, 1},
        EaseCase{EaseType::EaseOutCubic, 0, 0.875f, 1}, EaseCase{EaseType::EaseInOutCubic, 0, 0.5f, 1},
        EaseCase{EaseType::EaseInQuart, 0, 0.0625f, 1}, EaseCase{EaseType::EaseOutQuart, 0, 0.9375f, 1},
        EaseCase{EaseType::EaseInOutQuart, 0, 0.5f, 1}, EaseCase{EaseType::EaseInQuint, 0, 0.03125f, 1},
        EaseCase{EaseType::EaseOutQuint, 0, 0.96875f, 1}, EaseCase{EaseType::EaseInOutQuint, 0, 0.5f, 1},
        EaseCase{EaseType::EaseInSine, 0, 0.29289f, 1}, EaseCase{EaseType::EaseOutSine, 0, 0.70711f, 1},
        EaseCase{EaseType::EaseInOutSine, 0, 0.5f, 1}, EaseCase{EaseType::EaseInExpo, 0.000977f, 0.03125f, 1},
        EaseCase{EaseType::EaseOutExpo, 0, 0.96875f, 0.999023f},
        EaseCase{EaseType::EaseInOutExpo, 0.000488f, 0.5f, 0.999512f},
        EaseCase{EaseType::EaseInCirc, 0, 0.13397f, 1}, EaseCase{EaseType::EaseOutCirc, 0, 0.86603f, 1},
        EaseCase{EaseType::EaseInOutCirc, 0, 0.5f, 1}, EaseCase{EaseType::EaseInBounce, 0, 0.234375f, 1},
        EaseCase{EaseType::EaseOutBounce, 0, 0.765625f, 1}, EaseCase{EaseType::EaseInOutBounce, 0, 0.5f, 1},
        EaseCase{EaseType::EaseInBack, 0, -0.0876975f, 1}, EaseCase{EaseType::EaseOutBack, 0, 1.0876975f, 1},
        EaseCase{EaseType::EaseInOutBack, 0, 0.5f, 1}, EaseCase{EaseType::EaseInElastic, 0, -0.015625f, 1},
        EaseCase{EaseType::EaseOutElastic, 0, 1.015625f, 1}, EaseCase{EaseType::EaseInOutElastic, 0, 0.5f, 1},
        EaseCase{EaseType::Punch, 0, -0.0270633f, 0}),
    [](const auto& info) { return std::string(engine::ease_name(info.param.type)); });

TEST(EaseNames, ParseIgnoringCaseAndPrefixAndMirrorInAndOut) {
    struct Case {
        const char* name;
        std::optional<EaseType> type;
    };
    // Letter case, the "ease" prefix and underscores don't matter; an unknown name yields an empty
    // optional, so the caller can tell it from a real curve.
    for (const Case& c :
         {Case{"easeOutExpo", EaseType::EaseOutExpo}, Case{"EaseOutExpo", EaseType::EaseOutExpo},
          Case{"easeinoutsine", EaseType::EaseInOutSine}, Case{"ease_in_quad", EaseType::EaseInQuad},
          Case{"OutBack", EaseType::EaseOutBack}, Case{"linear", EaseType::Linear},
          Case{"Spring", EaseType::Spring}, Case{"punch", EaseType::Punch},
          Case{"easeOutWobble", std::nullopt}, Case{"", std::nullopt}})
        EXPECT_EQ(engine::parse_ease(c.name), c.type) << c.name;
    EXPECT_EQ(engine::parse_ease("nonsense", engine::kDefaultEase), EaseType::EaseOutExpo);

    struct Mirror {
        EaseType forward, reverse;
    };
    // In and Out swap; curves that are symmetric or have no partner map to themselves.
    for (const Mirror& m :
         {Mirror{EaseType::EaseInBack, EaseType::EaseOutBack},
          Mirror{EaseType::EaseOutExpo, EaseType::EaseInExpo},
          Mirror{EaseType::EaseInBounce, EaseType::EaseOutBounce},
          Mirror{EaseType::EaseInOutSine, EaseType::EaseInOutSine},
          Mirror{EaseType::Linear, EaseType::Linear}, Mirror{EaseType::Spring, EaseType::Spring},
          Mirror{EaseType::Punch, EaseType::Punch}})
        EXPECT_EQ(engine::reverse_ease(m.forward), m.reverse) << engine::ease_name(m.forward);
    // The name rule is the game's own: case-sensitive, so a lower-case name is left alone.
    EXPECT_EQ(engine::reverse_ease(std::string_view("easeInElastic")), "easeOutElastic");
    EXPECT_EQ(engine::reverse_ease(std::string_view("easeinquad")), "easeinquad");
}

// ---- library tweens

TEST_F(Tweens, MoveToReachesItsTargetOnTimeAndCompletesOnce) {
    iTween::move_to(*obj, {{"position", Vector3{3, 6, 0}},
                           {"time", 0.5f},
                           {"easetype", "linear"},
                           {"onstart", "Begun"},
                           {"oncomplete", "Done"}});
    // No frame has run since the launch, so this is the frame the tween counts from: its first
    // step comes at start + 1 and its last at start + 30.
    int start = frame();
    sim.frames(15);
    expect_near(pos(), {1.5f, 3, 0});
    EXPECT_EQ(listener->calls, std::vector<std::string>{"Begun@" + std::to_string(start + 1)});
    sim.frames(15);
    EXPECT_EQ(pos(), (Vector3{3, 6, 0}));
    EXPECT_EQ(listener->count("Done@" + std::to_string(start + 30)), 1);
    sim.frames(30);
    EXPECT_EQ(listener->count("Done"), 1);
    EXPECT_EQ(iTween::count(*obj), 0);
}

TEST_F(Tweens, DefaultsAreOneSecondOutExpoInWorldSpace) {
    GameObject& parent = sim.engine().create_object("Parent");
    parent.transform().set_position({10, 0, 0});
    obj->transform().set_parent(&parent.transform());  // stays at world 0
    iTween::move_to(*obj, Vector3{20, 0, 0}, 1);
    sim.frames(30);
    // The target counts in world space: the object starts at world 0, which is local -10, and half
    // way the out-expo curve has covered 0.96875 of the 20.
    EXPECT_NEAR(pos().x, 20 * 0.96875f, 1e-3f);
    sim.frames(30);
    // The curve itself ends at 0.999023, which would leave x at about 19.98, so the tween has to
    // set the target itself at its end.
    EXPECT_EQ(pos(), (Vector3{20, 0, 0}));

    iTween::move_to(*obj, {{"position", Vector3{1, 0, 0}}, {"islocal", true}, {"time", 0.1f}});
    sim.frames(6);
    EXPECT_EQ(obj->transform().local_position(), (Vector3{1, 0, 0}));
    EXPECT_EQ(pos(), (Vector3{11, 0, 0}));
}

TEST_F(Tweens, SpeedSetsTheTimeFromTheDistance) {
    // No time is given: distance 4 at speed 2 makes 2 s, or 120 frames, so x is 2 after the first
    // 60.
    iTween::move_to(*obj,
                    {{"x", 4.0f}, {"speed", 2.0f}, {"easetype", EaseType::Linear}, {"oncomplete", "Done"}});
    sim.frames(60);
    EXPECT_NEAR(pos().x, 2, 1e-3f);
    EXPECT_EQ(pos().y, 0);  // axes left out keep their value
    sim.frames(60);
    EXPECT_EQ(listener->count("Done"), 1);
}

// launch starts the tween and may check what happens before a frame runs; check looks at the
// object once the tween has ended. Both are plain function pointers, so the lambdas in the table
// can't capture and get the object as an argument.
struct KindCase {
    const char* name;
    void (*launch)(GameObject&);
    void (*check)(GameObject&);
};

class TweenKinds : public Tweens, public ::testing::WithParamInterface<KindCase> {};

TEST_P(TweenKinds, EndOnTheirTarget) {
    // Start values other than 1 and 0 tell adding from multiplying, and 350 degrees makes the
    // rotations cross the full turn.
    obj->transform().set_local_scale({2, 2, 2});
    obj->transform().set_local_euler_angles({0, 0, 350});
    GetParam().launch(*obj);
    // Each tween here lasts 1 s, given or by default, which is 60 frames; one more lets it be
    // gone.
    sim.frames(61);
    EXPECT_EQ(iTween::count(*obj), 0);
    GetParam().check(*obj);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TweenKinds,
    ::testing::Values(
        KindCase{"MoveAddInSelfSpace",
                 [](GameObject& o) {
                     iTween::move_add(o, Vector3{1, 0, 0}, 1);
                 },
                 // Self space follows the object's turn (350 degrees).
                 [](GameObject& o) {
                     expect_near(o.transform().position(),
                                 {std::cos(-10 * engine::kDeg2Rad), std::sin(-10 * engine::kDeg2Rad), 0});
                 }},
        KindCase{"MoveByInWorldSpace",
                 [](GameObject& o) {
                     iTween::move_by(o, {{"amount", Vector3{0, 2, 0}}, {"space", "world"}});
                 },
                 [](GameObject& o) {
                     expect_near(o.transform().position(), {0, 2, 0});
                 }},
        KindCase{"RotateToTakesTheShortWay",
                 [](GameObject& o) {
                     // The short way from 350 to 10 is +20, and the local angle isn't wrapped, so
                     // it ends at 370; the long way would end at 10.
                     iTween::rotate_to(o, {{"rotation", Vector3{0, 0, 10}}, {"islocal", true}, {"time", 1}});
                 },
                 [](GameObject& o) { EXPECT_NEAR(o.transform().local_euler_angles().z, 370, 1e-3f); }},
        KindCase{"RotateAddTurnsByDegrees",
                 [](GameObject& o) {
                     // 350 + 20 = 370, which the world angle reports wrapped, as 10.
                     iTween::rotate_add(o, Vector3{0, 0, 20}, 1);
                 },
                 [](GameObject& o) { EXPECT_NEAR(o.transform().euler_angles().z, 10, 1e-2f); }},
        KindCase{"RotateByTurnsByWholeTurns",
                 [](GameObject& o) {
                     // The amount is in whole turns: 0.25 is 90 degrees, and 350 + 90 = 440 reads
                     // as 80.
                     iTween::rotate_by(o, Vector3{0, 0, 0.25f}, 1);
                 },
                 [](GameObject& o) { EXPECT_NEAR(o.transform().euler_angles().z, 80, 1e-2f); }},
        KindCase{"ScaleAddAddsToTheScale",
                 [](GameObject& o) {
                     iTween::scale_add(o, Vector3{1, 0, 0}, 1);
                 },
                 [](GameObject& o) {
                     EXPECT_EQ(o.transform().local_scale(), (Vector3{3, 2, 2}));
                 }},
        KindCase{"ScaleByMultipliesTheScale",
                 [](GameObject& o) {
                     iTween::scale_by(o, {{"y", 3.0f}});
                 },
                 [](GameObject& o) {
                     EXPECT_EQ(o.transform().local_scale(), (Vector3{2, 6, 2}));
                 }},
        KindCase{"ScaleFromJumpsThenReturns",
                 [](GameObject& o) {
                     iTween::scale_from(o, Vector3{0, 0, 0}, 1);
                     // Checked before any frame runs: the jump belongs to the call itself, and the
                     // tween then leads back to the scale found at launch.
                     EXPECT_EQ(o.transform().local_scale(), (Vector3{0, 0, 0}));
                 },
                 [](GameObject& o) {
                     EXPECT_EQ(o.transform().local_scale(), (Vector3{2, 2, 2}));
                 }},
        KindCase{"MoveFromJumpsThenReturns",
                 [](GameObject& o) {
                     iTween::move_from(o, Vector3{5, 5, 0}, 1);
                     EXPECT_EQ(o.transform().position(), (Vector3{5, 5, 0}));
                 },
                 [](GameObject& o) {
                     EXPECT_EQ(o.transform().position(), (Vector3{0, 0, 0}));
                 }},
        KindCase{"PunchPositionEndsWhereItBegan",
                 [](GameObject& o) {
                     iTween::punch_position(o, Vector3{2, -1, 0}, 1);
                 },
                 [](GameObject& o) {
                     expect_near(o.transform().position(), {0, 0, 0});
                 }},
        KindCase{"PunchRotationEndsWhereItBegan",
                 [](GameObject& o) {
                     iTween::punch_rotation(o, Vector3{0, 0, 30}, 1);
                 },
                 [](GameObject& o) { EXPECT_NEAR(o.transform().euler_angles().z, 350, 1e-2f); }},
        KindCase{"PunchScaleEndsWhereItBegan",
                 [](GameObject& o) {
                     iTween::punch_scale(o, Vector3{0, -0.3f, 0}, 1);
                 },
                 [](GameObject& o) {
                     EXPECT_EQ(o.transform().local_scale(), (Vector3{2, 2, 2}));
                 }},
        KindCase{"ShakePositionEndsWhereItBegan",
                 [](GameObject& o) {
                     iTween::shake_position(o, Vector3{1, 1, 0}, 1);
                 },
                 [](GameObject& o) {
                     EXPECT_EQ(o.transform().position(), (Vector3{0, 0, 0}));
                 }},
        KindCase{"ShakeScaleEndsWhereItBegan",
                 [](GameObject& o) {
                     iTween::shake_scale(o, Vector3{1, 1, 0}, 1);
                 },
                 [](GameObject& o) {
                     EXPECT_EQ(o.transform().local_scale(), (Vector3{2, 2, 2}));
                 }}),
    case_name::ByName());

TEST_F(Tweens, PunchMovesTheObjectOnTheWay) {
    iTween::punch_scale(*obj, Vector3{1, 1, 0}, 1);
    float widest = 0;
    // Looks after every frame, since the end state alone can't tell a punch from no tween at all;
    // an amount of 1 has to swing the scale more than 0.3 off its start.
    for (int i = 0; i < 60; ++i) {
        sim.frames(1);
        widest = std::max(widest, std::fabs(scale().x - 1));
    }
    EXPECT_GT(widest, 0.3f);
    EXPECT_EQ(scale(), Vector3::one());
}

TEST_F(Tweens, DelayedTweenReplacesTheRunningOneOnlyWhenItBegins) {
    iTween::scale_to(
        *obj, {{"scale", Vector3{2, 2, 2}}, {"time", 1}, {"easetype", "linear"}, {"oncomplete", "Done"}});
    iTween::scale_to(*obj,
                     {{"scale", Vector3{5, 5, 5}}, {"time", 1}, {"delay", 0.5f}, {"easetype", "linear"}});
    sim.frames(29);
    EXPECT_NEAR(scale().x, 1 + 29 / 60.0f, 1e-4f);
    EXPECT_EQ(iTween::count(*obj), 2);
    sim.frames(1);  // the second begins and takes over from where the first left the object
    EXPECT_EQ(iTween::count(*obj), 1);
    sim.frames(30);
    // The first tween reaches 1.5 in the frame the second begins, and half of the way from there
    // to 5 is 1.5 + 1.75 = 3.25; a start taken at launch would give 3.
    EXPECT_NEAR(scale().x, 1.5f + 3.5f * 0.5f, 1e-3f);
    sim.frames(30);
    EXPECT_EQ(scale(), (Vector3{5, 5, 5}));
    EXPECT_EQ(listener->count("Done"), 0);  // a replaced tween never completes
}

// Kinds are told apart by more than the property they act on: moveto and moveadd live side by
// side, and so do scaleto and punchscale.
TEST_F(Tweens, ReplaceOnlyTheSameKindAndKeepAnIdenticalRepeat) {
    TweenArgs right{{"position", Vector3{6, 0, 0}}, {"time", 1}, {"easetype", "linear"}};
    iTween::move_to(*obj, right);
    iTween::scale_to(*obj, Vector3{3, 3, 3}, 1);
    iTween::punch_scale(*obj, Vector3{1, 0, 0}, 1);
    iTween::move_add(*obj, Vector3{0, 1, 0}, 1);
    sim.frames(1);
    EXPECT_EQ(iTween::count(*obj), 4);

    // Restarting the very same move every frame does not restart it.
    for (int i = 0; i < 29; ++i) {
        // With 30 frames run in all, x = 6 * 30 / 60 = 3 holds only if these repeats leave the
        // running tween alone.
        iTween::move_to(*obj, right);
        sim.frames(1);
    }
    EXPECT_NEAR(pos().x, 3, 1e-3f);

    // A different move takes over from where the object stands when it begins: the old one still makes its
    // step of that frame (to 3.1), then the new one runs from there.
    iTween::move_to(*obj, {{"position", Vector3{0, 0, 0}}, {"time", 0.5f}, {"easetype", "linear"}});
    sim.frames(15);
    // 15 of the new tween's 30 frames take x from 3.1 half way to 0, which is 1.55; a start fixed
    // at the call would give 1.5.
    EXPECT_NEAR(pos().x, 3.1f * 15 / 30, 1e-3f);
    EXPECT_EQ(iTween::count(*obj, "moveto"), 1);
    EXPECT_EQ(iTween::count(*obj, "moveadd"), 1);
}

TEST_F(Tweens, ValueTweensNeverReplaceEachOther) {
    iTween::value_to(*obj, {{"from", 0.0f}, {"to", 1.0f}, {"onupdate", "Value"}});
    iTween::value_to(*obj, {{"from", 5.0f}, {"to", 6.0f}, {"onupdate", "Value"}});
    sim.frames(2);
    EXPECT_EQ(iTween::count(*obj, "value"), 2);
}

struct LoopCase {
    const char* name;
    LoopType loop;
    float delay;
    std::vector<float> x_every_quarter;  // after each 0.25 s
    int completes;
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it, the raw bytes
// of the struct would be dumped.
void PrintTo(const LoopCase& c, std::ostream* os) {
    *os << c.name;
}

class Loops : public Tweens, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, RepeatAndCompleteEachCycle) {
    const LoopCase& c = GetParam();
    iTween::move_to(*obj, {{"x", 1.0f},
                           {"time", 0.5f},
                           {"delay", c.delay},
                           {"easetype", "linear"},
                           {"looptype", c.loop},
                           {"oncomplete", "Done"}});
    for (size_t i = 0; i < c.x_every_quarter.size(); ++i) {
        sim.frames(15);
        EXPECT_NEAR(pos().x, c.x_every_quarter[i], 1e-3f) << "after " << (i + 1) * 0.25 << " s";
    }
    EXPECT_EQ(listener->count("Done"), c.completes);
}

// A cycle of 0.5 s ends with the second quarter. Loop jumps back in that same frame, so the sample
// there reads 0, not 1. PingPong counts each leg as a completion, so 1.5 s make 3. With a 0.25 s
// delay the cycle takes 0.75 s: waiting (0), half way (0.5), jumped back (0), twice over, with 2
// completions.
INSTANTIATE_TEST_SUITE_P(
    LoopTypes, Loops,
    ::testing::Values(LoopCase{"None", LoopType::None, 0, {0.5f, 1, 1, 1}, 1},
                      LoopCase{"Loop", LoopType::Loop, 0, {0.5f, 0, 0.5f, 0, 0.5f}, 2},
                      LoopCase{"PingPong", LoopType::PingPong, 0, {0.5f, 1, 0.5f, 0, 0.5f, 1}, 3},
                      // Each cycle waits the delay again.
                      LoopCase{"LoopWithDelay", LoopType::Loop, 0.25f, {0, 0.5f, 0, 0, 0.5f, 0}, 2}),
    case_name::ByName());

TEST_F(Tweens, IgnoreTimeScaleRunsOnRealTime) {
    GameObject& other = sim.engine().create_object("Other");
    engine::Time::set_time_scale(0);
    // Apart from the callback, the two tweens differ only in ignoretimescale, so with game time
    // stopped the other object shows what it changes: 12 frames are 0.2 real seconds, enough for
    // this one alone to finish.
    iTween::scale_to(*obj, {{"scale", Vector3{0, 0, 0}},
                            {"time", 0.2f},
                            {"easetype", "linear"},
                            {"ignoretimescale", true},
                            {"oncomplete", "Done"}});
    iTween::scale_to(other, Vector3{0, 0, 0}, 0.2f);
    sim.frames(12);
    EXPECT_EQ(scale(), Vector3::zero());
    EXPECT_EQ(listener->count("Done"), 1);
    EXPECT_EQ(other.transform().local_scale(), Vector3::one());
}

TEST_F(Tweens, ValueToDeliversEachValueToOnUpdate) {
    iTween::value_to(*obj, {{"from", 0.0f},
                            {"to", 10.0f},
                            {"time", 0.1f},
                            {"easetype", "linear"},
                            {"onupdate", "Value"},
                            {"oncomplete", "Done"}});
    sim.frames(10);
    // 0.1 s is 6 frames, with one value each: 1.667, 3.333 and so on up to exactly 10. The start
    // value is not delivered, and the 4 frames left over add nothing.
    ASSERT_EQ(listener->values.size(), 6u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(listener->values[i], 10 * (i + 1) / 6.0f, 1e-3f);
    EXPECT_EQ(listener->values.back(), 10);
    EXPECT_EQ(listener->count("Done"), 1);

    std::vector<Color> tints;
    // The callable writes to tints by reference, so the tween has to end, after 30 frames, before
    // tints goes out of scope.
    iTween::value_to(*obj, {{"from", Color{0, 0, 0, 0}},
                            {"to", Color{1, 1, 1, 1}},
                            {"time", 0.5f},
                            {"onupdate", [&](const engine::TweenValue& v) { tints.push_back(*v.color()); }}});
    sim.frames(31);
    ASSERT_FALSE(tints.empty());
    EXPECT_EQ(tints.back(), (Color{1, 1, 1, 1}));

    iTween::value_to(*obj, {{"from", 0.0f}, {"to", 1.0f}});
    EXPECT_TRUE(sim.logged("needs an \"onupdate\""));
    EXPECT_EQ(iTween::count(*obj), 0);
}

TEST_F(Tweens, CallbacksGoToTheirTargetWithTheirParams) {
    GameObject& other = sim.engine().create_object("Other");
    auto& far = other.add_component<Listener>();
    // Both objects carry a Listener with Say; the target decides which one hears the call, and the
    // params string becomes its argument.
    iTween::move_to(*obj, {{"x", 1.0f},
                           {"time", 0.1f},
                           {"oncomplete", "Say"},
                           {"oncompletetarget", &other},
                           {"oncompleteparams", "finished"}});
    iTween::scale_to(*obj, {{"scale", Vector3{2, 2, 2}}, {"time", 0.1f}, {"oncomplete", [&] {
                                                                              engine::Ref<GameObject> gone;
                                                                              gone->set_name("never");
                                                                          }}});
    sim.frames(7);
    EXPECT_EQ(far.calls, std::vector<std::string>{"finished"});
    EXPECT_TRUE(listener->calls.empty());
    EXPECT_TRUE(
        sim.logged("MissingReference"));  // a callback that reaches through an empty handle is survived
}

TEST_F(Tweens, StopAndCountByObjectTypeAndName) {
    iTween::move_to(*obj, {{"x", 5.0f}, {"oncomplete", "Done"}});
    iTween::scale_to(*obj, Vector3{2, 2, 2}, 1);
    iTween::punch_scale(*obj, Vector3{1, 1, 1}, 1);
    iTween::rotate_to(*obj, {{"z", 90.0f}, {"delay", 5.0f}, {"name", "spin"}});
    GameObject& other = sim.engine().create_object("Other");
    iTween::move_to(other, Vector3{1, 1, 1}, 1);
    sim.frames(2);
    EXPECT_EQ(iTween::count(*obj), 4);
    // "scale" finds the scaleto but not the punchscale, so the filter isn't a search anywhere in
    // the kind, and "PUNCH" shows that case doesn't matter.
    EXPECT_EQ(iTween::count(*obj, "scale"), 1);
    EXPECT_EQ(iTween::count(*obj, "PUNCH"), 1);
    EXPECT_EQ(iTween::count(), 5);

    iTween::stop(*obj, "move");
    Vector3 stopped = pos();
    iTween::stop_by_name("spin");
    EXPECT_EQ(iTween::count(*obj), 2);
    sim.frames(10);
    EXPECT_EQ(pos(), stopped);
    iTween::stop(*obj);
    EXPECT_EQ(iTween::count(*obj), 0);
    EXPECT_EQ(iTween::count(other), 1);
    sim.frames(60);
    EXPECT_EQ(listener->count("Done"), 0);
    EXPECT_EQ(obj->transform().euler_angles().z, 0);
}

TEST_F(Tweens, PauseWhileInactiveAndEndSilentlyWithTheObject) {
    iTween::move_to(*obj, {{"x", 1.0f}, {"time", 0.5f}, {"easetype", "linear"}, {"oncomplete", "Done"}});
    sim.frames(15);
    obj->set_active(false);
    // Time spent inactive is not caught up: 15 frames before the pause and 15 after it make up the
    // 0.5 s.
    sim.frames(30);
    EXPECT_NEAR(pos().x, 0.5f, 1e-3f);
    obj->set_active(true);
    sim.frames(15);
    EXPECT_EQ(pos().x, 1);
    EXPECT_EQ(listener->count("Done"), 1);

    iTween::move_to(*obj, {{"x", 5.0f}, {"oncomplete", "Done"}});
    sim.frames(2);
    // Takes the listener with it, so the checks ask the total count and the error log instead of
    // obj or listener.
    sim.engine().destroy(obj);
    sim.frames(70);
    EXPECT_EQ(iTween::count(), 0);
    EXPECT_EQ(sim.errors(), 0);
}

TEST_F(Tweens, PersistentObjectsKeepTheirTweensAcrossSceneLoads) {
    GameObject& keeper = sim.engine().create_object("Keeper");
    sim.engine().dont_destroy_on_load(keeper);
    iTween::move_to(keeper, {{"x", 2.0f}, {"time", 1}, {"easetype", "linear"}});
    iTween::move_to(*obj, {{"x", 2.0f}, {"time", 1}});
    sim.frames(30);
    // The new scene replaces obj and ends its tween, while keeper has run 30 of its 60 frames and
    // does the rest in the next scene. From here on obj and listener are gone.
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"name": "Fresh"}]})", "Next"));
    sim.frames(30);
    EXPECT_EQ(keeper.transform().position().x, 2);
    EXPECT_EQ(iTween::count(), 0);
}

TEST_F(Tweens, ColourAndFadeTweensTintEveryColorableBelow) {
    auto& own = obj->add_component<Tint>();
    GameObject& child = sim.engine().create_object("Child", &obj->transform());
    auto& below = child.add_component<Tint>();
    iTween::color_to(*obj, {{"color", Color{1, 0, 0, 1}}, {"time", 0.5f}});
    sim.frames(30);
    EXPECT_EQ(own.tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(below.tint, (Color{1, 0, 0, 1}));

    iTween::fade_to(*obj, {{"alpha", 0.0f}, {"time", 0.5f}, {"includechildren", false}});
    sim.frames(30);
    EXPECT_EQ(own.tint, (Color{1, 0, 0, 0}));
    EXPECT_EQ(below.tint.a, 1);

    // Both tints jump to 0.5 within the call. They then run to the object's own alpha of 0, the
    // child's too, though it was 1 before.
    iTween::fade_from(*obj, 0.5f, 0.5f);
    EXPECT_EQ(own.tint.a, 0.5f);
    EXPECT_EQ(below.tint.a, 0.5f);
    sim.frames(30);
    EXPECT_EQ(own.tint.a, 0);
    EXPECT_EQ(below.tint.a, 0);
}

TEST_F(Tweens, BadValuesAreWarnedAndDefaulted) {
    // Each bad value falls back by itself: the position stays where it is, the time becomes 1 s
    // and there is no loop. The complaints are not logged as errors, so the error count stays 0.
    iTween::move_to(*obj, {{"position", 3.0f}, {"time", "soon"}, {"easetype", "wobbly"}, {"looptype", 7}});
    sim.frames(61);
    EXPECT_TRUE(sim.logged("\"position\" of a moveto tween on Obj should be a Vector3"));
    EXPECT_TRUE(sim.logged("\"easetype\""));
    EXPECT_EQ(iTween::count(*obj), 0);  // default time, no loop
    EXPECT_EQ(pos(), Vector3::zero());
    EXPECT_EQ(sim.errors(), 0);
}

// ---- tween components

class TweenComponents : public Tweens {
  protected:
    // The component plays by itself once added, so its values are set here before a frame runs.
    // The returned tween belongs to obj, and finished goes up when a run finishes.
    engine::TweenPosition& slide(float duration = 1) {
        auto& t = obj->add_component<engine::TweenPosition>();
        t.from = {0, 0, 0};
        t.to = {10, 0, 0};
        t.duration = duration;
        t.on_finished.add_listener([this] { ++finished; });
        return t;
    }
    int finished = 0;
};

TEST_F(TweenComponents, EnablingPlaysForwardAndReverseRunsFromTheCurrentProgress) {
    auto& t = slide();
    sim.frames(30);
    EXPECT_NEAR(pos().x, 5, 1e-3f);
    // Turns round where it stands, at factor 0.5; the way back takes 30 frames, so the first 15
    // lead to 0.25.
    t.play_reverse();
    sim.frames(15);
    EXPECT_NEAR(pos().x, 2.5f, 1e-3f);
    EXPECT_NEAR(t.tween_factor(), 0.25f, 1e-4f);
    sim.frames(15);
    EXPECT_EQ(pos().x, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(t.enabled());

    t.play_forward();
    sim.frames(60);
    EXPECT_EQ(pos().x, 10);
    EXPECT_EQ(finished, 2);
    t.set_enabled(true);  // already enabled and finished: stays put
    sim.frames(10);
    EXPECT_EQ(pos().x, 10);

    t.set_enabled(false);
    t.set_enabled(true);  // a fresh enable starts again from `from`
    sim.frames(1);
    EXPECT_NEAR(pos().x, 10 / 60.0f, 1e-3f);
}

TEST_F(TweenComponents, DelayStyleResetAndTimeScale) {
    auto& t = slide(0.5f);
    // Adding the component enabled it; switching it off lets the test place the object and set
    // delay and style before play_forward starts it again.
    t.set_enabled(false);
    obj->transform().set_position({7, 0, 0});
    t.delay = 0.25f;
    t.style = engine::TweenStyle::PingPong;
    t.ease = EaseType::Linear;
    t.play_forward();
    sim.frames(14);
    EXPECT_EQ(pos().x, 7);  // untouched while the delay runs
    // 14 + 16 = 30 frames, or 0.5 s: 0.25 s of delay and 0.25 s of the 0.5 s run, so half way.
    sim.frames(16);
    EXPECT_NEAR(pos().x, 5, 1e-3f);
    sim.frames(30);
    EXPECT_NEAR(pos().x, 5, 1e-3f);  // there and half way back
    EXPECT_FALSE(t.playing_forward());
    EXPECT_EQ(finished, 0);

    t.reset_to_beginning();
    EXPECT_EQ(pos().x, 10);  // the beginning of the backward run
    engine::Time::set_time_scale(0);
    sim.frames(30);
    EXPECT_EQ(pos().x, 10);
    t.ignore_time_scale = true;
    sim.frames(30);
    // The reset brings the delay back: of these 30 frames 15 wait and 15 run, which takes x from
    // 10 to 5 rather than to 0. The frames at time scale zero used up none of it.
    EXPECT_NEAR(pos().x, 5, 1e-3f);
}

TEST_F(TweenComponents, AddedAndRemovedAtRunTimeAndBuiltFromSceneData) {
    auto& t = slide(0.5f);
    sim.frames(10);
    // Removal waits for the end of the next frame, in which the tween still makes its 11th step; t
    // must not be used after that.
    sim.engine().destroy(&t);
    sim.frames(20);
    EXPECT_NEAR(pos().x, 10 * 11 / 30.0f, 1e-3f);  // stops where it was when removed at the end of the frame

    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Panel", "components": [
            {"type": "TweenTest.Listener"},
            {"type": "TweenTest.Tint"},
            {"type": "TweenAlpha", "from": 0, "to": 1, "duration": 0.5, "ease": "easeOutBack",
             "on_finished": [{"target": {"ref": "Panel"}, "method": "Say", "string": "shown"}]},
            {"type": "TweenScale", "from": [1, 1, 1], "to": [2, 2, 2], "duration": 0.25, "style": "pingPong"}]}]})",
                              "Panel"));
    GameObject* panel = sim.find("Panel");
    ASSERT_NE(panel, nullptr);
    // After 15 frames the alpha is half way, where easeOutBack stands at about 1.0877, and the
    // 0.25 s scale has just reached its far end.
    sim.frames(15);
    EXPECT_GT(panel->get_component<Tint>()->tint.a, 1);  // out-back overshoots
    expect_near(panel->transform().local_scale(), {2, 2, 2});
    sim.frames(15);
    EXPECT_EQ(panel->get_component<Tint>()->tint.a, 1);
    EXPECT_EQ(panel->get_component<Listener>()->calls, std::vector<std::string>{"shown"});
    expect_near(panel->transform().local_scale(), Vector3::one());

    // The scene lists no component called Tweener, so the lookup has to succeed through TweenAlpha
    // or TweenScale, and the method is called by its name.
    EXPECT_TRUE(panel->get_component("Tweener")->call("PlayReverse"));
}

}  // namespace
