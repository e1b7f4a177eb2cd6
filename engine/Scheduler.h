#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/TimeState.h"

namespace engine {

// The timed sequences and delayed calls of behaviours. Each runs at its point of the frame, in the order it
// became due; a sequence or call that becomes due while others run waits for the next pass, so one frame's
// work cannot chase its own tail. An owner that dies takes its sequences and calls with it. The engine owns
// one and hands it the behaviours' requests; the scheduler knows owners only as objects that can die.
class Scheduler {
  public:
    // Runs `fn` for `owner` (null once it is gone), catching and reporting what escapes.
    using Guard = std::function<void(Object* owner, const char* what, const std::function<void()>& fn)>;
    // Calls the owner's method by name (a delayed call falling due).
    using Call = std::function<void(Object& owner, const std::string& method)>;

    Scheduler(const TimeState& time, Guard guard, Call call);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the sequence at once up to its first wait. Only sequences started by name stop by name.
    SequenceHandle start(Object& owner, Sequence seq, std::string name, bool by_name);
    void stop(Object& owner, std::string_view name);
    void stop(Object& owner, SequenceHandle handle);
    void stop_all(Object& owner);
    int running_count() const;

    // A period below zero calls once; zero calls every frame.
    void invoke(Object& owner, std::string_view method, float delay, float period);
    void cancel_invoke(Object& owner, std::optional<std::string_view> method);
    bool is_invoking(const Object& owner, std::optional<std::string_view> method) const;

    // The frame's passes: delayed calls after Update; sequences after Update (phase None), after each fixed
    // step (FixedStep) and at the end of the frame (EndOfFrame).
    void run_delayed_calls();
    void run_sequences(WaitKind phase);
    // Forgets ended sequences and cancelled calls.
    void compact();
    // Ends every sequence without resuming it (engine teardown).
    void clear();

    // How far off the next timed work is, in game and in unscaled seconds (infinity for none); both zero
    // when a sequence waits for the next frame, a fixed step or the end of the frame, or a call repeats
    // every frame. Conditions are not counted: what they watch is no time.
    struct NextDue {
        double game;
        double unscaled;
    };
    NextDue next_due() const;

  private:
    struct RunningSequence;
    struct DelayedCall;

    // A sequence waiting for a time, by the time it falls due (a min-heap).
    struct Timed {
        double due;
        RunningSequence* rs;
        bool operator>(const Timed& o) const { return due > o.due; }
    };

    bool resume(RunningSequence& rs);
    void wait(RunningSequence& rs);
    bool ready(const RunningSequence& rs) const;
    void end(RunningSequence& rs);
    void take_due(std::vector<Timed>& heap, double now, uint64_t horizon, std::vector<RunningSequence*>& due);

    const TimeState& time_;
    Guard guard_;
    Call call_;
    std::vector<std::unique_ptr<RunningSequence>> sequences_;
    // Each owner's sequences in start order, so that stopping them does not scan everyone's.
    std::unordered_map<const Object*, std::vector<RunningSequence*>> by_owner_;
    // Waiting sequences by what they wait for, so that a pass looks only at those that may go on.
    std::vector<RunningSequence*> fixed_waits_;
    std::vector<RunningSequence*> end_waits_;
    std::vector<RunningSequence*> frame_waits_;  // the next frame or a condition
    std::vector<Timed> timed_;                   // game time
    std::vector<Timed> realtime_;                // unscaled time
    std::vector<std::unique_ptr<DelayedCall>> delayed_;
    uint64_t next_order_ = 1;
    int next_sequence_id_ = 1;
};

}  // namespace engine
