#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Sequence.h"

namespace engine {

class Engine;

// The timed sequences and delayed calls of behaviours. Each runs at its point of the frame, in the order it
// became due; a sequence or call that becomes due while others run waits for the next pass, so one frame's
// work cannot chase its own tail. An owner that dies takes its sequences and calls with it.
class Scheduler {
  public:
    explicit Scheduler(Engine& engine);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the sequence at once up to its first wait. Only sequences started by name stop by name.
    SequenceHandle start(Behaviour& owner, Sequence seq, std::string name, bool by_name);
    void stop(Behaviour& owner, std::string_view name);
    void stop(Behaviour& owner, SequenceHandle handle);
    void stop_all(Behaviour& owner);
    int running_count() const;

    // A period below zero calls once; zero calls every frame.
    void invoke(Behaviour& owner, std::string_view method, float delay, float period);
    void cancel_invoke(Behaviour& owner, std::optional<std::string_view> method);
    bool is_invoking(const Behaviour& owner, std::optional<std::string_view> method) const;

    // The frame's passes: delayed calls after Update; sequences after Update (phase None), after each fixed
    // step (FixedStep) and at the end of the frame (EndOfFrame).
    void run_delayed_calls();
    void run_sequences(WaitKind phase);
    // Forgets ended sequences and cancelled calls.
    void compact();
    // Ends every sequence without resuming it (engine teardown).
    void clear();

  private:
    struct RunningSequence;
    struct DelayedCall;

    bool resume(RunningSequence& rs);
    bool ready(const RunningSequence& rs, WaitKind phase) const;
    void end(RunningSequence& rs);

    Engine& engine_;
    std::vector<std::unique_ptr<RunningSequence>> sequences_;
    std::vector<std::unique_ptr<DelayedCall>> delayed_;
    uint64_t next_order_ = 1;
    int next_sequence_id_ = 1;
};

}  // namespace engine
