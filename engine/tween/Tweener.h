#pragma once

#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class TweenStyle { Once, Loop, PingPong };

template <>
struct FieldCodec<TweenStyle> {
    static void read(const Json& j, TweenStyle& out, FieldContext& ctx);
    static void remap(TweenStyle&, const RemapFn&) {}
};

// A tween component: drives one property of its own object from `from` to `to`. Enabling it plays forward
// from `from`; play_forward and play_reverse run on from the current progress. A finished once-style tween
// stays enabled and idle, so enabling it again changes nothing while play_reverse takes it back.
class Tweener : public Behaviour {
  public:
    float duration = 1;
    float delay = 0;  // waited at every new play
    TweenStyle style = TweenStyle::Once;
    EaseType ease = EaseType::Linear;
    bool ignore_time_scale = false;
    Callbacks on_finished;  // once style only, at either end

    void play_forward() { play(true); }
    void play_reverse() { play(false); }
    void play(bool forward);
    // Back to the start of the current direction, at once; the delay is waited again.
    void reset_to_beginning();
    // Progress from `from` (0) to `to` (1), before easing.
    float tween_factor() const { return factor_; }
    bool playing_forward() const { return direction_ > 0; }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Puts the property at eased fraction `f` between from and to (outside 0..1 for overshooting curves).
    virtual void sample(float f) = 0;

  private:
    friend class TweenSystem;
    void advance(const TimeState& time);
    void arm();
    void apply();

    float factor_ = 0;
    int direction_ = 1;
    float delay_left_ = 0;
    int armed_frame_ = 0;
    bool finished_ = false;
    bool resuming_ = false;
    int registration_ = 0;
};

}  // namespace engine
