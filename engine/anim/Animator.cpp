/*
 * Runs a state machine whose states are clips. Parameter values sit in values_ as floats, one per
 * controller parameter and in the same order; state_ is an index into the states, or -1 for none.
 * An update advances the current state's clip, sends its events, then takes at most one
 * transition. Each reset or entry to a state raises entered_, by which update sees that an event's
 * receiver changed the state.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/AnimationSystem.h"

namespace engine {

namespace {
const char* type_name_of(AnimatorController::ParamType t) {
    switch (t) {
        case AnimatorController::ParamType::Bool:
            return "bool";
        case AnimatorController::ParamType::Int:
            return "int";
        case AnimatorController::ParamType::Float:
            return "float";
        case AnimatorController::ParamType::Trigger:
        default:
            return "trigger";
    }
}
}  // namespace

void Animator::set_controller(AnimatorControllerRef controller) {
    controller_ = std::move(controller);
    reset();
}

// Without a controller, or with one that has no states, state_ stays -1 and update does nothing.
void Animator::reset() {
    values_.clear();
    state_ = -1;
    if (controller_) {
        for (auto& p : controller_->parameters)
            values_.push_back(p.default_value);
        if (!controller_->states.empty()) state_ = controller_->default_state;
    }
    player_.start(0);
    ++entered_;
}

// The controller can be set through its registered field, past set_controller, leaving values_
// unfilled. A mismatch in size resets the state and its time too, not just the values.
void Animator::ensure_values() {
    if (controller_ && values_.size() != controller_->parameters.size()) reset();
}

// Warns once per name, whichever method asked, so a call made each frame does not fill the log.
// The result points into the controller's parameters, and callers subtract the start of that list
// to get the index into values_: the third parameter gives 2.
const AnimatorController::Parameter* Animator::param(std::string_view name, ParamType type, const char* what,
                                                     bool or_trigger) const {
    int i = controller_ ? controller_->parameter_index(name) : -1;
    const AnimatorController::Parameter* p =
        i >= 0 ? &controller_->parameters[static_cast<size_t>(i)] : nullptr;
    bool fits = p && (p->type == type || (or_trigger && p->type == ParamType::Trigger));
    if (fits) return p;
    if (warned_.insert(std::string(name)).second) {
        std::string why = p ? std::string("is a ") + type_name_of(p->type) + ", not a " + type_name_of(type)
                            : std::string("does not exist");
        log_warning("Animator on " + this->name() + ": " + what + ": parameter '" + std::string(name) + "' " +
                    why);
    }
    return nullptr;
}

void Animator::set_bool(std::string_view name, bool value) {
    ensure_values();
    if (auto* p = param(name, ParamType::Bool, "set_bool"))
        values_[static_cast<size_t>(p - controller_->parameters.data())] = value ? 1.0f : 0.0f;
}

// Being const, the getters cannot fill values_, so they fall back to the parameter's default until
// it is filled. Triggers can be read here too.
bool Animator::get_bool(std::string_view name) const {
    auto* p = param(name, ParamType::Bool, "get_bool", true);
    if (!p) return false;
    size_t i = static_cast<size_t>(p - controller_->parameters.data());
    return (i < values_.size() ? values_[i] : p->default_value) != 0;
}

void Animator::set_integer(std::string_view name, int value) {
    ensure_values();
    if (auto* p = param(name, ParamType::Int, "set_integer"))
        values_[static_cast<size_t>(p - controller_->parameters.data())] = static_cast<float>(value);
}

int Animator::get_integer(std::string_view name) const {
    auto* p = param(name, ParamType::Int, "get_integer");
    if (!p) return 0;
    size_t i = static_cast<size_t>(p - controller_->parameters.data());
    return static_cast<int>(i < values_.size() ? values_[i] : p->default_value);
}

void Animator::set_float(std::string_view name, float value) {
    ensure_values();
    if (auto* p = param(name, ParamType::Float, "set_float"))
        values_[static_cast<size_t>(p - controller_->parameters.data())] = value;
}

float Animator::get_float(std::string_view name) const {
    auto* p = param(name, ParamType::Float, "get_float");
    if (!p) return 0;
    size_t i = static_cast<size_t>(p - controller_->parameters.data());
    return i < values_.size() ? values_[i] : p->default_value;
}

// The trigger stays set until a transition with a condition on it is taken, or until reset_trigger
// or reset.
void Animator::set_trigger(std::string_view name) {
    ensure_values();
    if (auto* p = param(name, ParamType::Trigger, "set_trigger"))
        values_[static_cast<size_t>(p - controller_->parameters.data())] = 1.0f;
}

void Animator::reset_trigger(std::string_view name) {
    ensure_values();
    if (auto* p = param(name, ParamType::Trigger, "reset_trigger"))
        values_[static_cast<size_t>(p - controller_->parameters.data())] = 0.0f;
}

void Animator::play(std::string_view state, float normalized_time) {
    ensure_values();
    int i = controller_ ? controller_->state_index(state) : -1;
    if (i < 0) {
        log_warning("Animator on " + name() + ": play: state '" + std::string(state) +
                    "' could not be found");
        return;
    }
    // A NaN or infinite time starts the state at 0; 0.5 of a 2 second state starts it at 1 second.
    float n = std::isfinite(normalized_time) ? normalized_time : 0.0f;
    enter(i, n * controller_->states[static_cast<size_t>(i)].length);
}

void Animator::enter(int state, float time) {
    state_ = state;
    player_.start(time);
    ++entered_;
}

AnimatorStateInfo Animator::current_state() const {
    AnimatorStateInfo info;
    if (!controller_ || state_ < 0) return info;
    const AnimationClip& s = controller_->states[static_cast<size_t>(state_)];
    info.name = s.name;
    info.length = s.length;
    info.loop = s.loop;
    info.speed = s.speed * speed;
    info.normalized_time = player_.normalized_time(s);
    return info;
}

const std::string& Animator::current_state_name() const {
    static const std::string none;
    if (!controller_ || state_ < 0) return none;
    return controller_->states[static_cast<size_t>(state_)].name;
}

bool Animator::condition_holds(const AnimatorController::Condition& c) const {
    float v = values_[static_cast<size_t>(c.param)];
    switch (c.op) {
        case AnimatorController::Op::If:
            return v != 0;
        case AnimatorController::Op::IfNot:
            return v == 0;
        case AnimatorController::Op::Greater:
            return v > c.value;
        case AnimatorController::Op::Less:
            return v < c.value;
        case AnimatorController::Op::Equals:
            return v == c.value;
        case AnimatorController::Op::NotEqual:
        default:
            return v != c.value;
    }
}

// The two times are the state's normalized times on either side of this update's advance. All
// conditions must hold; without an exit time the transition is then ready at once.
bool Animator::transition_ready(const AnimatorController::Transition& t, float before, float after) const {
    for (auto& c : t.conditions)
        if (!condition_holds(c)) return false;
    if (!t.exit_time) return true;
    const AnimationClip& s = controller_->states[static_cast<size_t>(state_)];
    // For a loop with exit time 0.75, going from 1.7 to 1.8 gives floor 1 over floor 0, so it is
    // ready; from 1.8 to 1.9 both are 1, so a condition that comes true late waits for 2.75.
    float e = *t.exit_time;
    if (e <= 0) return true;
    // A looping state offers an exit time below 1 once per pass; otherwise it is a point it must reach.
    if (s.loop && e < 1) return std::floor(after - e) > std::floor(before - e);
    // An exit time of 1.5 waits for one and a half passes of a looping state, but counts as 1 for
    // one that does not loop.
    return after >= (s.loop ? e : std::min(e, 1.0f));
}

void Animator::update(float dt) {
    ensure_values();
    if (!controller_ || state_ < 0) return;
    AnimatorControllerRef ctrl = controller_;  // events may swap the controller
    const AnimationClip& st = ctrl->states[static_cast<size_t>(state_)];
    float before = player_.normalized_time(st);
    ClipPlayer::Step step = player_.advance(st, dt * speed * st.speed);
    uint64_t entry = entered_;
    for (auto& e : step.events) {
        game_object().send_message(e.method, e.arg, true);
        // A receiver played a state, reset the animator or swapped the controller, so the
        // remaining events and the transitions of the old state are dropped.
        if (entered_ != entry || controller_ != ctrl) return;
    }
    float after = player_.normalized_time(st);
    // Transitions with from -1 apply in any state and are tried first, so they win over those of
    // the current state wherever they are listed; within a pass the first ready one wins.
    for (int pass = 0; pass < 2; ++pass)
        for (auto& t : ctrl->transitions) {
            if (pass == 0 ? t.from != -1 : t.from != state_) continue;
            // Without this, a bool that stays true would re-enter the state at every update and
            // hold it at its start.
            if (t.from == -1 && t.to == state_ && !t.can_transition_to_self) continue;
            if (!transition_ready(t, before, after)) continue;
            // Only the triggers of the transition taken are used up; others stay set for a later
            // update.
            for (auto& c : t.conditions)
                if (ctrl->parameters[static_cast<size_t>(c.param)].type == ParamType::Trigger)
                    values_[static_cast<size_t>(c.param)] = 0;
            enter(t.to, 0);
            return;
        }
}

void Animator::animate(const TimeState& time) {
    update(unscaled_time ? time.unscaled_delta_time : time.delta_time);
}

void Animator::OnEnable() {
    AnimationSystem::ensure(game_object().engine()).add(*this, *this);
    // The first enabling always resets, so values set before it are lost. Later ones keep
    // parameters, state and time if keep_state_on_disable is set.
    if (!started_ || !keep_state_on_disable) reset();
    started_ = true;
}

void Animator::OnDisable() {
    if (auto* s = game_object().engine().system<AnimationSystem>()) s->remove(*this);
}

void Animator::register_type() {
    Registry::instance()
        .add<Animator>("Animator")
        .field("controller", &Animator::controller_)
        .field("speed", &Animator::speed)
        .field("unscaled_time", &Animator::unscaled_time)
        .field("keep_state_on_disable", &Animator::keep_state_on_disable);
}

}  // namespace engine
