#pragma once

#include "engine/Callbacks.h"
#include "kit/TweenPlayer.h"

namespace kit {

// The tween players with one listener list, called through the message "InvokeEventCallback" at the
// configured moment of a forward play or of a reverse punch.
class EventTweenPlayer : public TweenPlayer {
  public:
    CallbackTrigger callbackTrigger = CallbackTrigger::onstart;
    engine::Callbacks eventCallbacks;

    void InvokeEventCallback();

  protected:
    EventTweenPlayer() = default;

    CallbackPair forward_callback(bool shake) const override;
    std::optional<CallbackPair> reverse_callback(bool punch) const override;
};

}  // namespace kit
