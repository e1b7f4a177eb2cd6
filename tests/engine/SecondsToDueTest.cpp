/*
 * Checks how long the engine reports that it can stay idle before timed work falls due, as a table
 * of situations run through one parameterised test. Each case lets a fresh simulation settle for a
 * frame, sets up its work through a callback, then asks for the answer without running the due
 * work. Infinity stands for no timed work at all, and zero for work that the very next frame must
 * do.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/Time.h"
#include "engine/testing/Sim.h"
#include "tests/engine/Probe.h"

using engine::testing::Sim;
using probe::Probe;

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

engine::Sequence every_frame() {
    for (;;)
        co_await engine::NextFrame{};
}
engine::Sequence until_never() {
    co_await engine::Until{[] { return false; }};
}
engine::Sequence realtime(float s) {
    co_await engine::WaitRealtime{s};
}

// What a still window may sleep through: the game's own timed work, in real seconds.
struct DueCase {
    std::string name;
    std::function<void(Sim&, Probe&)> set_up;
    double seconds;
};

class SecondsToDue : public ::testing::TestWithParam<DueCase> {};

TEST_P(SecondsToDue, IsTheFirstTimedWorkInRealSeconds) {
    Probe::register_type();
    Sim sim;
    Probe& p = sim.engine().create_object("Due").add_component<Probe>();
    // Uses up the probe's own pending start. As the last case shows, a component that has not
    // started makes the answer 0, which would hide what set_up schedules.
    sim.frames(1);
    GetParam().set_up(sim, p);
    double due = sim.engine().seconds_to_due();
    // Infinity minus infinity is not a number, so a tolerance can't judge it and the endless case
    // needs exact equality.
    if (GetParam().seconds == kNever)
        EXPECT_EQ(due, kNever);
    else
        EXPECT_NEAR(due, GetParam().seconds, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, SecondsToDue,
    ::testing::Values(
        DueCase{"Nothing", [](Sim&, Probe&) {}, kNever},
        DueCase{"DelayedCall", [](Sim&, Probe& p) { p.invoke("Ping", 0.5f); }, 0.5},
        DueCase{"EarliestOfTwo",
                [](Sim&, Probe& p) {
                    p.invoke("Ping", 0.5f);
                    p.start_sequence("Waiter", 0.2f);
                },
                0.2},
        DueCase{"HalfTimeScaleTakesTwice",
                [](Sim&, Probe& p) {
                    // One game second at half speed lasts 1.0 / 0.5 = 2.0 real seconds.
                    engine::Time::set_time_scale(0.5f);
                    p.start_sequence("Waiter", 1.0f);
                },
                2.0},
        DueCase{"TimeScaleZeroStopsGameTime",
                [](Sim&, Probe& p) {
                    engine::Time::set_time_scale(0);
                    p.start_sequence("Waiter", 1.0f);
                },
                kNever},
        DueCase{"RealtimeWaitIgnoresTimeScale",
                [](Sim&, Probe& p) {
                    engine::Time::set_time_scale(0);
                    p.start_sequence(realtime(0.3f));
                },
                0.3},
        DueCase{"PartlyWaited",
                [](Sim& sim, Probe& p) {
                    p.start_sequence("Waiter", 0.5f);
                    // Six frames at 60 a second use up 0.1 s of the 0.5 s wait, leaving 0.4.
                    sim.frames(6);
                },
                0.4},
        DueCase{"DelayedDestroy", [](Sim& sim, Probe& p) { sim.engine().destroy(&p.game_object(), 0.25f); },
                0.25},
        DueCase{"ARepeatEveryFrame",
                [](Sim& sim, Probe& p) {
                    p.invoke_repeating("Count", 0.5f, 0);
                    // Runs past the first call at 0.5 s; from then on the zero interval makes the
                    // next call due at once.
                    sim.run(0.6);
                },
                0},
        DueCase{"ASequenceWaitingAFrame", [](Sim&, Probe& p) { p.start_sequence(every_frame()); }, 0},
        DueCase{"AConditionIsNoTime", [](Sim&, Probe& p) { p.start_sequence(until_never()); }, kNever},
        DueCase{"ASceneLoadWaitsForTheFrameEnd", [](Sim& sim, Probe&) { sim.engine().load_scene("Nowhere"); },
                0},
        DueCase{"AStartWaitsForTheNextFrame",
                [](Sim& sim, Probe&) { sim.engine().create_object("Late").add_component<Probe>(); }, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
