/*
 * Adapts the shared tween player to separate forward and reverse listeners, delayed plays and
 * targets copied from live objects. The base player asks the overrides for callback names, reverse
 * ease and what to restore. Delayed plays and callbacks go by method name, so renaming those
 * methods breaks them.
 */
#include "levelgames/ITweenPlay.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Injection {

void ITweenPlay::InvokeForwardEventCallback() {
    forwardEventCallbacks.invoke();
}
void ITweenPlay::InvokeReverseEventCallback() {
    reverseEventCallbacks.invoke();
}

void ITweenPlay::PlayTweenWithOriginalDelay() {
    schedule_with_call_delay("PlayTween");
}
void ITweenPlay::PlayTweenReverseWithOriginalDelay() {
    schedule_with_call_delay("PlayTweenReverse");
}
// Calls invoke directly with callDelayTime instead of going through schedule_with_call_delay as
// the other two do.
void ITweenPlay::PlayTweenReverseWithOriginalDelayAlways() {
    invoke("PlayTweenReverse", callDelayTime);
}

void ITweenPlay::SetCurrentValuesAsTarget() {
    SetCurrentValuesAsTarget(transform());
}

// Copies the property the tween type drives, in the space isLocal selects. Scale is always local,
// and other types leave tweenValue unchanged.
void ITweenPlay::SetCurrentValuesAsTarget(engine::Transform& t) {
    switch (tweenType) {
        case TweenType::MoveTo:
        case TweenType::MoveFrom:
            tweenValue = isLocal ? t.local_position() : t.position();
            break;
        case TweenType::RotateTo:
        case TweenType::RotateFrom:
            tweenValue = isLocal ? t.local_euler_angles() : t.euler_angles();
            break;
        case TweenType::ScaleTo:
        case TweenType::ScaleFrom:
            tweenValue = t.local_scale();
            break;
        default:
            break;
    }
}

// A null or unrelated object fails both casts and falls through to this component's own transform.
void ITweenPlay::SetCurrentValuesAsTargetOf(engine::Object* t) {
    if (auto* go = dynamic_cast<engine::GameObject*>(t)) return SetCurrentValuesAsTarget(go->transform());
    if (auto* c = dynamic_cast<engine::Component*>(t)) return SetCurrentValuesAsTarget(c->transform());
    SetCurrentValuesAsTarget();
}

kit::TweenPlayer::CallbackPair ITweenPlay::forward_callback(bool) const {
    // With no listeners the method name is empty, though the trigger name is still given.
    return {callback_trigger_name(forwardCallbackTrigger),
            forwardEventCallbacks.bindings.empty() ? "" : "InvokeForwardEventCallback"};
}

std::optional<kit::TweenPlayer::CallbackPair> ITweenPlay::reverse_callback(bool) const {
    return CallbackPair{callback_trigger_name(reverseCallbackTrigger),
                        reverseEventCallbacks.bindings.empty() ? "" : "InvokeReverseEventCallback"};
}

engine::EaseType ITweenPlay::reverse_ease() const {
    return engine::parse_ease(engine::reverse_ease(engine::ease_name(easeType)), easeType);
}

void ITweenPlay::restore_start_values() {
    // Matches on the type's name, so every move variant restores position alone, leaving rotation
    // and scale as they are. A name with none of these words restores nothing.
    std::string name = tween_type_name(tweenType);
    auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
    if (has("Move") || has("Position"))
        restore_position();
    else if (has("Rotate") || has("Rotation"))
        restore_rotation();
    else if (has("Scale"))
        restore_scale();
}

}  // namespace Injection
