#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/anim/Animated.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/ClipPlayer.h"

namespace engine {

// Runs an animator state machine: states with a length and events, parameters, and transitions taken when
// their conditions hold. Each frame it advances the current state by speed × the state's speed, fires the
// events passed (as messages to its object's components, by method name), then takes at most one transition:
// from "any" first, then from the current state, in their order; the triggers a transition tests are used up.
// Enabling it again starts over from the default state and default parameters, unless keep_state_on_disable.
class Animator : public Behaviour, public Animated {
  public:
    float speed = 1.0f;
    bool unscaled_time = false;
    bool keep_state_on_disable = false;

    const AnimatorControllerRef& controller() const { return controller_; }
    // Starts over with the new controller's default state and parameters.
    void set_controller(AnimatorControllerRef controller);

    // Unknown names (or the wrong type) log a warning once per name and change nothing; gets then read
    // 0/false.
    void set_bool(std::string_view name, bool value);
    bool get_bool(std::string_view name) const;
    void set_integer(std::string_view name, int value);
    int get_integer(std::string_view name) const;
    void set_float(std::string_view name, float value);
    float get_float(std::string_view name) const;
    void set_trigger(std::string_view name);
    void reset_trigger(std::string_view name);

    // Jumps to a state at once (normalized time 0..1 into it); an unknown state logs a warning.
    void play(std::string_view state, float normalized_time = 0);
    AnimatorStateInfo current_state() const;
    const std::string& current_state_name() const;

    // One step of `dt` seconds (before speed), as the frame does.
    void update(float dt);
    void animate(const TimeState& time) override;

    void OnEnable() override;
    void OnDisable() override;

    static void register_type();

  private:
    using ParamType = AnimatorController::ParamType;
    const AnimatorController::Parameter* param(std::string_view name, ParamType type, const char* what,
                                               bool or_trigger = false) const;
    void reset();
    // Parameters set before the animator first ran start from the controller's defaults.
    void ensure_values();
    void enter(int state, float time);
    bool condition_holds(const AnimatorController::Condition& c) const;
    bool transition_ready(const AnimatorController::Transition& t, float before, float after) const;

    AnimatorControllerRef controller_;
    std::vector<float> values_;
    int state_ = -1;
    ClipPlayer player_;
    uint64_t entered_ = 0;  // counts state entries, so events can tell a jump made by an earlier event
    bool started_ = false;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
