/*
 * Exercises coroutine sequences and delayed calls on a probe object, and the random whole-number
 * range. Tests start work on the probe, step the simulation at 60 frames a second, and compare the
 * event log, frame numbers or counters with what should have happened. The log is not part of the
 * fixture, which therefore empties it before each test. Coroutines that take references write into
 * locals of the test, which must stay alive while frames run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/testing/Sim.h"
#include "tests/engine/Probe.h"

using engine::testing::Sim;
using probe::events;
using probe::Probe;

namespace {

class Sequences : public ::testing::Test {
  protected:
    void SetUp() override {
        Probe::register_type();
        events().clear();
        probe_ = &sim.engine().create_object("Seq").add_component<Probe>();
        sim.frames(1);
        // Drops whatever the probe noted while it was added and had its first frame, so tests see
        // just the events they cause.
        events().clear();
    }
    int frame() const { return engine::Time::frame_count(); }
    Sim sim;
    Probe* probe_ = nullptr;
};

struct WaitCase {
    float seconds;
    int frames_until_resume;  // at 60 frames a second
};

// Sequences already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class WaitTiming : public Sequences, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTiming, ResumesAtFirstFrameWhoseAccumulatedTimeReachesTheWait) {
    int start = frame();
    probe_->start_sequence("Waiter", GetParam().seconds);
    // Two frames more than needed, so a late or repeated resume would show in the frame number or
    // the event count.
    sim.frames(GetParam().frames_until_resume + 2);
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0], "p.waited " + std::to_string(start + GetParam().frames_until_resume));
}

// Waits round up to whole frames and take at least one: 0.02 s is 1.2 frames, so it resumes on the
// second, and 0 s still resumes on the next frame.
INSTANTIATE_TEST_SUITE_P(Waits, WaitTiming,
                         ::testing::Values(WaitCase{0.0f, 1}, WaitCase{0.0001f, 1}, WaitCase{1.0f / 60.0f, 1},
                                           WaitCase{0.02f, 2}, WaitCase{0.1f, 6}, WaitCase{0.5f, 30},
                                           WaitCase{1.0f, 60}),
                         [](const auto& info) {
                             // Test names can't hold a decimal point, so 0.02 s becomes
                             // Wait20000us.
                             return "Wait" + std::to_string(std::lround(info.param.seconds * 1e6f)) + "us";
                         });

engine::Sequence accumulate(std::vector<int>& at) {
    for (int i = 0; i < 3; ++i) {
        co_await engine::Wait{0.25f};
        at.push_back(engine::Time::frame_count());
    }
}

TEST_F(Sequences, WaitsAccumulateAndStandStillAtTimeScaleZero) {
    std::vector<int> at;
    int start = frame();
    probe_->start_sequence(accumulate(at));
    sim.frames(15);
    engine::Time::set_time_scale(0);
    sim.frames(100);
    EXPECT_EQ(at, (std::vector<int>{start + 15}));
    engine::Time::set_time_scale(1);
    sim.frames(30);
    // Frames still count while game time stands still: the second wait ends 15 frames after the
    // 100 frozen ones, at 15 + 100 + 15 = 130.
    EXPECT_EQ(at, (std::vector<int>{start + 15, start + 130, start + 145}));
}

engine::Sequence realtime(bool& done) {
    co_await engine::WaitRealtime{0.5f};
    done = true;
}

TEST_F(Sequences, RealtimeWaitsRunAtTimeScaleZero) {
    bool done = false;
    engine::Time::set_time_scale(0);
    probe_->start_sequence(realtime(done));
    sim.run(0.55);
    EXPECT_TRUE(done);
}

TEST_F(Sequences, StopByNameStopsOnlyThoseStartedByName) {
    probe_->start_sequence("Steps");
    probe_->start_sequence(probe_->Steps());
    probe_->stop_sequence("Steps");
    sim.run(1.1);
    // Both runs note their beginning at once, on starting; a single middle and end then show that
    // the run started from a sequence object survived.
    EXPECT_EQ(events(),
              (std::vector<std::string>{"p.steps begin", "p.steps begin", "p.steps middle", "p.steps end"}));
}

TEST_F(Sequences, DeactivationEndsSequencesButNotDelayedCalls) {
    probe_->start_sequence("Steps");
    probe_->invoke("Ping", 0.2f);
    probe_->game_object().set_active(false);
    sim.run(1.2);
    EXPECT_EQ(events(), (std::vector<std::string>{"p.steps begin", "p.OnDisable", "p.Ping"}));
}

TEST_F(Sequences, DestroyEndsSequencesAndDelayedCalls) {
    probe_->start_sequence("Steps");
    probe_->invoke("Ping", 0.2f);
    sim.engine().destroy(&probe_->game_object());
    sim.run(1.2);
    EXPECT_EQ(events(), (std::vector<std::string>{"p.steps begin", "p.OnDisable", "p.OnDestroy"}));
}

engine::Sequence deactivate_self(Probe& p) {
    p.game_object().set_active(false);
    probe::note("after deactivate");
    // The inactive object gets no further resume, so the body ends for good at this wait.
    co_await engine::NextFrame{};
    probe::note("never");
}

TEST_F(Sequences, SequenceThatDeactivatesItsOwnObjectRunsToItsNextWait) {
    probe_->start_sequence(deactivate_self(*probe_));
    sim.frames(3);
    EXPECT_EQ(events(), (std::vector<std::string>{"p.OnDisable", "after deactivate"}));
}

TEST_F(Sequences, RepeatingCallsCountDeterministicallyAndCancel) {
    probe_->invoke_repeating("Count", 0.5f, 0.25f);
    EXPECT_TRUE(probe_->is_invoking("Count"));
    sim.run(2.0);  // at 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0
    // (2.0 - 0.5) / 0.25 + 1 = 7: the call due exactly at the end of the run counts too.
    EXPECT_EQ(probe_->count, 7);
    probe_->cancel_invoke("Count");
    EXPECT_FALSE(probe_->is_invoking());
    sim.run(1.0);
    EXPECT_EQ(probe_->count, 7);
}

TEST_F(Sequences, DelayedCallOfZeroRunsAfterTheCurrentStepAndUnknownNamesDoNothing) {
    probe_->invoke("Ping", 0);
    probe_->invoke("NoSuchMethod", 0);
    EXPECT_TRUE(events().empty());
    sim.frames(1);
    EXPECT_EQ(events(), (std::vector<std::string>{"p.Ping"}));
    EXPECT_EQ(sim.errors(), 0);
    EXPECT_FALSE(probe_->start_sequence("NoSuchSequence"));
}

engine::Sequence inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await engine::Wait{0.1f};
    log.push_back("inner end");
}

engine::Sequence outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    co_await inner(log);
    log.push_back("outer end");
    // The log reaches four entries, so this never comes true and the sequence stays alive for the
    // running count.
    co_await engine::Until{[&log] { return log.size() > 10; }};
}

TEST_F(Sequences, AwaitingAnotherSequenceRunsItInline) {
    std::vector<std::string> log;
    probe_->start_sequence(outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    sim.run(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
    EXPECT_EQ(sim.engine().running_sequence_count(), 1);  // waiting on its predicate
}

engine::Sequence throws_missing(engine::Ref<engine::GameObject> empty, bool& after) {
    // Puts the failure inside a later engine frame rather than inside the start_sequence call.
    co_await engine::NextFrame{};
    empty->set_name("x");
    after = true;
}

TEST_F(Sequences, MissingReferenceEndsTheSequenceAndIsLogged) {
    bool after = false;
    probe_->start_sequence(throws_missing({}, after));
    sim.frames(3);
    EXPECT_FALSE(after);
    EXPECT_TRUE(sim.logged("MissingReference", engine::LogLevel::Error));
    EXPECT_EQ(sim.engine().running_sequence_count(), 0);
}

TEST_F(Sequences, SameFrameCallsAndSequencesRunInScheduleOrder) {
    probe_->invoke("Ping", 0.1f);
    probe_->start_sequence("Waiter", 0.1f);
    probe_->invoke("Count", 0.1f);
    sim.run(0.2);
    EXPECT_EQ(events().front(), "p.Ping");
    EXPECT_EQ(probe_->count, 1);
}

TEST(Random, WholeNumbersExcludeTheUpperBound) {
    engine::Random::seed(7);
    bool seen[3] = {};
    for (int i = 0; i < 1000; ++i) {
        int v = engine::Random::range(1, 3);
        // Stops the test before a stray value could index outside seen, whose slot 0 stays unused.
        ASSERT_TRUE(v == 1 || v == 2) << v;
        seen[v] = true;
    }
    EXPECT_TRUE(seen[1] && seen[2]);
    EXPECT_EQ(engine::Random::range(5, 5), 5);
}

}  // namespace
