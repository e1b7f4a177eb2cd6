#include "kit/EventTweenPlayer.h"

namespace kit {

void EventTweenPlayer::InvokeEventCallback() {
    eventCallbacks.invoke();
}

TweenPlayer::CallbackPair EventTweenPlayer::forward_callback(bool shake) const {
    // Shakes always name the callback, even with nobody listening.
    bool named = shake || !eventCallbacks.bindings.empty();
    return {callback_trigger_name(callbackTrigger), named ? "InvokeEventCallback" : ""};
}

std::optional<TweenPlayer::CallbackPair> EventTweenPlayer::reverse_callback(bool punch) const {
    if (!punch) return std::nullopt;
    return forward_callback(false);
}

}  // namespace kit
