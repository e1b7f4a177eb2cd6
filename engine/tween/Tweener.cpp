/*
 * Moves a progress factor between 0 and 1 by frame time, eases it and hands the result to the
 * subclass's sample(). Enabling arms the tween, as does play() after a finish, and arming restarts
 * the delay. advance() spends that delay, moves the factor and applies the style's rule at the
 * ends. Tweeners join TweenSystem when enabled and leave it when disabled.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/tween/FoldName.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {
constexpr float kEpsilon = 1e-5f;
}

void FieldCodec<TweenStyle>::read(const Json& j, TweenStyle& out, FieldContext& ctx) {
    if (j.is_number_integer()) {
        int v = j.get<int>();
        if (v < 0 || v > static_cast<int>(TweenStyle::PingPong))
            return ctx.error("tween style " + std::to_string(v) + " is out of range");
        out = static_cast<TweenStyle>(v);
        return;
    }
    if (j.is_string()) {
        std::string key = fold_name(j.get<std::string>());
        if (key == "once")
            out = TweenStyle::Once;
        else if (key == "loop")
            out = TweenStyle::Loop;
        else if (key == "pingpong")
            out = TweenStyle::PingPong;
        else
            ctx.error("unknown tween style '" + j.get<std::string>() + "'");
        return;
    }
    ctx.error("expected a tween style: once, loop or pingPong");
}

void Tweener::OnEnable() {
    // play() raises resuming_ around set_enabled(true), so the direction it chose and the old
    // progress survive; a plain enable restarts forward from 0.
    if (!resuming_) {
        factor_ = 0;
        direction_ = 1;
    }
    arm();
    TweenSystem::of(game_object().engine()).add_tweener(*this);
}

void Tweener::OnDisable() {
    if (auto* s = game_object().engine().system<TweenSystem>()) s->remove_tweener(*this);
}

void Tweener::arm() {
    delay_left_ = delay;
    armed_frame_ = game_object().engine().time().frame_count;
    finished_ = false;
}

void Tweener::play(bool forward) {
    direction_ = forward ? 1 : -1;
    if (!enabled()) {
        resuming_ = true;
        set_enabled(true);
        resuming_ = false;
    } else if (finished_) {
        // Only a finished tween waits its delay again; a running one just turns round.
        arm();
    }
}

void Tweener::reset_to_beginning() {
    factor_ = direction_ < 0 ? 1.0f : 0.0f;
    arm();
    apply();
}

void Tweener::apply() {
    sample(engine::ease(ease, 0, 1, factor_));
}

void Tweener::advance(const TimeState& time) {
    if (finished_) return;
    // A play gets no time in the frame it was started, as a wait does.
    float dt = time.frame_count == armed_frame_ ? 0
               : ignore_time_scale              ? time.unscaled_delta_time
                                                : time.delta_time;
    if (delay_left_ > 0) {
        delay_left_ -= dt;
        if (delay_left_ > kEpsilon) return;
        // Time left over from the delay moves the factor: 0.1 s left and a 0.25 s frame give a dt
        // of 0.15.
        dt = std::max(0.0f, -delay_left_);
        delay_left_ = 0;
    }
    // Without a duration the factor goes a whole step, 1 or -1, in a single call.
    factor_ += duration > 0 ? direction_ * dt / duration : static_cast<float>(direction_);
    switch (style) {
        case TweenStyle::Once:
            if (direction_ > 0 ? factor_ + kEpsilon >= 1 : factor_ - kEpsilon <= 0) {
                factor_ = direction_ > 0 ? 1.0f : 0.0f;
                apply();
                // Set before the listeners run, so one that calls play_reverse() finds the tween
                // finished and arms it anew.
                finished_ = true;
                on_finished.invoke();
                return;
            }
            break;
        case TweenStyle::Loop:
            // Wraps reverse play too: -0.25 becomes 0.75.
            factor_ -= std::floor(factor_);
            break;
        case TweenStyle::PingPong:
            // Folds back at the ends, turning at each fold: 1.25 becomes 0.75, and 2.5 becomes
            // -0.5, then 0.5.
            while (factor_ > 1 || factor_ < 0) {
                factor_ = factor_ > 1 ? 2 - factor_ : -factor_;
                direction_ = -direction_;
            }
            break;
    }
    apply();
}

}  // namespace engine
