#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "kit/RunState.h"
#include "platform/Clock.h"

namespace services {

// The date gate of the level-end interstitials: open once the device date is past a fixed day. Persistent;
// the first one wins for the whole run.
class DateChecker : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<DateChecker> instance;
    };
    inline static engine::Ref<DateChecker>& instance = kit::RunState::of<RunValues>().instance;
    // No lookup: the gate must sit in the first scene.
    static engine::Ref<DateChecker> Instance() { return instance; }

    // 26 January 2024 00:00 on the device's wall clock.
    platform::Clock::TimePoint targetDate;
    // Decided once, when the gate starts.
    bool isAhead = false;

    DateChecker();
    bool isDateAhead() const;

    void Awake() override;
    void Start() override;

    static void register_type();
};

}  // namespace services
