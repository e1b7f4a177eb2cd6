/*
 * Builds the arguments of one configured iTween call and starts it, either forward with tweenValue
 * or in reverse with the values captured in Awake. Awake or OnEnable schedules the forward play
 * according to callType; a manual player waits for a caller. Both play methods choose the library
 * call by tweenType and take most argument sets from set_a or set_c. Derived players supply the
 * callbacks and may change the reverse ease. Awake has to run before a restore or a reverse, since
 * both read the captured values.
 */
#include "kit/TweenPlayer.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/iTween.h"

namespace kit {

namespace {
// Indexed by the numeric value of TweenType, so the order must follow the enumeration: 0 is
// "MoveTo" and 12 is "RotateAdd".
constexpr std::array<const char*, 13> kTweenTypeNames = {
    "MoveTo",        "MoveFrom",      "RotateTo",      "RotateFrom", "ScaleTo",
    "ScaleFrom",     "ShakePosition", "ShakeRotation", "ShakeScale", "PunchPosition",
    "PunchRotation", "PunchScale",    "RotateAdd"};
constexpr std::array<const char*, 3> kTriggerNames = {"onstart", "onupdate", "oncomplete"};
// Indexed by DurationType; the entries are the argument keys under which set_a passes the
// duration.
constexpr std::array<const char*, 2> kDurationNames = {"time", "speed"};
}  // namespace

std::string TweenPlayer::tween_type_name(TweenType type) {
    // The cast to an unsigned type turns a negative value into a very large index, so the one
    // upper bound check rejects both ends.
    auto i = static_cast<size_t>(type);
    return i < kTweenTypeNames.size() ? kTweenTypeNames[i] : "";
}

std::string TweenPlayer::callback_trigger_name(CallbackTrigger trigger) {
    auto i = static_cast<size_t>(trigger);
    return i < kTriggerNames.size() ? kTriggerNames[i] : "";
}

// The start values are captured before any play is scheduled, so they hold the transform as it was
// before this player's tween. Both scale fields take the local scale, which is also what
// restore_scale writes.
void TweenPlayer::Awake() {
    engine::Transform& t = transform();
    initialPositionLocal = t.local_position();
    initialRotationLocal = t.local_euler_angles();
    initialScaleLocal = t.local_scale();
    initialPositionWorld = t.position();
    initialRotationWorld = t.euler_angles();
    initialScaleWorld = t.local_scale();
    if (callType == CallType::Created) schedule_with_call_delay("PlayTween");
}

void TweenPlayer::OnEnable() {
    if (callType != CallType::Enabled) return;
    // The restore comes before the scheduling, so the object already stands at its start values
    // during the call delay.
    if (playFromInitialValues) restore_start_values();
    schedule_with_call_delay("PlayTween");
}

void TweenPlayer::schedule_with_call_delay(const char* method) {
    // This delay comes on top of the tween's own `delay`: with callDelayTime 1 and delay 0.5, the
    // motion begins about 1.5 s after the scheduling. Without useCallDelay, callDelayTime is
    // ignored.
    invoke(method, useCallDelay ? callDelayTime : 0);
}

void TweenPlayer::restore_start_values() {
    restore_position();
    restore_rotation();
    restore_scale();
}

void TweenPlayer::restore_position() {
    if (isLocal)
        transform().set_local_position(initialPositionLocal);
    else
        transform().set_position(initialPositionWorld);
}

void TweenPlayer::restore_rotation() {
    if (isLocal)
        transform().set_local_euler_angles(initialRotationLocal);
    else
        transform().set_euler_angles(initialRotationWorld);
}

void TweenPlayer::restore_scale() {
    transform().set_local_scale(isLocal ? initialScaleLocal : initialScaleWorld);
}

void TweenPlayer::add_callback(engine::TweenArgs& args, const CallbackPair& pair) {
    // A trigger outside the enumeration names no key the library knows.
    if (!pair.key.empty()) args.set(pair.key, pair.method);
}

// The caller's property key names what is tweened, and `islocal` tells the library in which space
// to read the value.
engine::TweenArgs TweenPlayer::set_a(const char* property, const engine::Vector3& value,
                                     engine::EaseType ease) const {
    engine::TweenArgs args{{property, value},    {"delay", delay},
                           {"easetype", ease},   {"looptype", loopType},
                           {"islocal", isLocal}, {"ignoretimescale", ignoreTimeScale}};
    auto d = static_cast<size_t>(durationType);
    // The same number is a length in seconds or a rate: for a linear move of 10 units, a duration
    // of 2 takes 2 s as "time" and 5 s as "speed". A value outside the enumeration sets neither
    // key.
    if (d < kDurationNames.size()) args.set(kDurationNames[d], duration);
    return args;
}

// The duration goes in as "time" whatever durationType says, and isLocal is passed as a `space`
// instead of the `islocal` flag of set_a.
engine::TweenArgs TweenPlayer::set_c(engine::EaseType ease) const {
    return engine::TweenArgs{{"amount", tweenValue},
                             {"time", duration},
                             {"delay", delay},
                             {"easetype", ease},
                             {"looptype", loopType},
                             {"space", isLocal ? engine::Space::Self : engine::Space::World},
                             {"ignoretimescale", ignoreTimeScale}};
}

void TweenPlayer::PlayTween() {
    using engine::iTween;
    engine::GameObject& go = game_object();
    // Takes the set by value and returns it, so the callback can be added inside the call
    // expression.
    auto with_forward = [this](engine::TweenArgs args) {
        add_callback(args, forward_callback(false));
        return args;
    };
    switch (tweenType) {
        case TweenType::MoveTo:
            return iTween::move_to(go, with_forward(set_a("position", tweenValue, easeType)));
        case TweenType::MoveFrom:
            return iTween::move_from(go, with_forward(set_a("position", tweenValue, easeType)));
        case TweenType::RotateTo:
            return iTween::rotate_to(go, with_forward(set_a("rotation", tweenValue, easeType)));
        case TweenType::RotateFrom:
            return iTween::rotate_from(go, with_forward(set_a("rotation", tweenValue, easeType)));
        case TweenType::ScaleTo:
            return iTween::scale_to(go, with_forward(set_a("scale", tweenValue, easeType)));
        case TweenType::ScaleFrom:
            return iTween::scale_from(go, with_forward(set_a("scale", tweenValue, easeType)));
        case TweenType::ShakePosition:
        case TweenType::ShakeRotation:
        case TweenType::ShakeScale: {
            // A shake gets no ease, loop type, space or time scale setting, so those fields have
            // no effect on it.
            engine::TweenArgs b{{"amount", tweenValue}, {"time", duration}, {"delay", delay}};
            add_callback(b, forward_callback(true));
            if (tweenType == TweenType::ShakePosition) return iTween::shake_position(go, b);
            if (tweenType == TweenType::ShakeRotation) return iTween::shake_rotation(go, b);
            return iTween::shake_scale(go, b);
        }
        case TweenType::PunchPosition:
            return iTween::punch_position(go, with_forward(set_c(easeType)));
        case TweenType::PunchRotation:
            return iTween::punch_rotation(go, with_forward(set_c(easeType)));
        case TweenType::PunchScale:
            return iTween::punch_scale(go, with_forward(set_c(easeType)));
        case TweenType::RotateAdd:
            return iTween::rotate_add(go, with_forward(set_c(easeType)));
    }
    // Each listed type returns from the switch, so this is reached just for a value outside the
    // enumeration, such as 13.
    play_own_type(static_cast<int>(tweenType));
}

void TweenPlayer::PlayTweenReverse() {
    using engine::iTween;
    engine::GameObject& go = game_object();
    engine::EaseType ease = reverse_ease();
    // isLocal picks the captured value here and also sets `islocal` in set_a, so the value and its
    // space agree. The chosen value stays in reverseTweenValue after the call.
    auto back = [&](const char* property, const engine::Vector3& local, const engine::Vector3& world) {
        reverseTweenValue = isLocal ? local : world;
        engine::TweenArgs args = set_a(property, reverseTweenValue, ease);
        if (auto pair = reverse_callback(false)) add_callback(args, *pair);
        return args;
    };
    // The amount is still tweenValue, as in a forward punch; what can differ is the ease and the
    // callback.
    auto punch = [&] {
        engine::TweenArgs args = set_c(ease);
        if (auto pair = reverse_callback(true)) add_callback(args, *pair);
        return args;
    };
    switch (tweenType) {
        case TweenType::MoveTo:
            return iTween::move_to(go, back("position", initialPositionLocal, initialPositionWorld));
        case TweenType::MoveFrom:
            return iTween::move_from(go, back("position", initialPositionLocal, initialPositionWorld));
        case TweenType::RotateTo:
            return iTween::rotate_to(go, back("rotation", initialRotationLocal, initialRotationWorld));
        case TweenType::RotateFrom:
            return iTween::rotate_from(go, back("rotation", initialRotationLocal, initialRotationWorld));
        case TweenType::ScaleTo:
            return iTween::scale_to(go, back("scale", initialScaleLocal, initialScaleWorld));
        case TweenType::ScaleFrom:
            return iTween::scale_from(go, back("scale", initialScaleLocal, initialScaleWorld));
        // Reverse shakes use the short call with amount and duration, so neither `delay` nor a
        // callback applies to them.
        case TweenType::ShakePosition:
            return iTween::shake_position(go, tweenValue, duration);
        case TweenType::ShakeRotation:
            return iTween::shake_rotation(go, tweenValue, duration);
        case TweenType::ShakeScale:
            return iTween::shake_scale(go, tweenValue, duration);
        case TweenType::PunchPosition:
            return iTween::punch_position(go, punch());
        case TweenType::PunchRotation:
            return iTween::punch_rotation(go, punch());
        case TweenType::PunchScale:
            return iTween::punch_scale(go, punch());
        // An added rotation has no reverse play, and play_own_type is not consulted here.
        case TweenType::RotateAdd:
            return;
    }
}

}  // namespace kit
