#pragma once

#include "engine/Callbacks.h"
#include "kit/TweenPlayer.h"

namespace Injection {

// The injection levels' tween player: separate forward and reverse listener lists, the ease mirrored for the
// reverse, enabling restores only the driven property, delayed plays, and targets taken from an object.
class ITweenPlay : public kit::TweenPlayer {
  public:
    CallbackTrigger forwardCallbackTrigger = CallbackTrigger::onstart;
    engine::Callbacks forwardEventCallbacks;
    CallbackTrigger reverseCallbackTrigger = CallbackTrigger::onstart;
    engine::Callbacks reverseEventCallbacks;

    void InvokeForwardEventCallback();
    void InvokeReverseEventCallback();
    void PlayTweenWithOriginalDelay();
    void PlayTweenReverseWithOriginalDelay();
    void PlayTweenReverseWithOriginalDelayAlways();
    void SetCurrentValuesAsTarget();
    void SetCurrentValuesAsTarget(engine::Transform& t);
    // The scene-binding form: an object or any component of it; none means this component's own object.
    void SetCurrentValuesAsTargetOf(engine::Object* t);

  protected:
    CallbackPair forward_callback(bool shake) const override;
    std::optional<CallbackPair> reverse_callback(bool punch) const override;
    engine::EaseType reverse_ease() const override;
    void restore_start_values() override;
};

// Plays a tween a scene may leave unset, forward or back.
inline void play(const engine::Ref<ITweenPlay>& t, bool forward = true) {
    if (!t) return;
    if (forward)
        t->PlayTween();
    else
        t->PlayTweenReverse();
}

}  // namespace Injection
