#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenArgs.h"

namespace kit {

// The common design of the scene-configured tween players: one library tween of a configured kind, played
// when the component is created, each time it is enabled, or on call, and back to the values captured at
// creation. Each named player differs only in its callbacks, its reverse ease and what its enabling restores.
class TweenPlayer : public engine::Behaviour {
  public:
    enum class CallType { Created = 0, Enabled = 1, Manual = 2 };
    enum class TweenType {
        MoveTo = 0,
        MoveFrom = 1,
        RotateTo = 2,
        RotateFrom = 3,
        ScaleTo = 4,
        ScaleFrom = 5,
        ShakePosition = 6,
        ShakeRotation = 7,
        ShakeScale = 8,
        PunchPosition = 9,
        PunchRotation = 10,
        PunchScale = 11,
        RotateAdd = 12,
    };
    enum class DurationType { time = 0, speed = 1 };
    enum class CallbackTrigger { onstart = 0, onupdate = 1, oncomplete = 2 };

    CallType callType = CallType::Created;
    bool useCallDelay = false;
    float callDelayTime = 0;
    bool playFromInitialValues = false;
    TweenType tweenType = TweenType::MoveTo;
    engine::Vector3 tweenValue;
    DurationType durationType = DurationType::time;
    float duration = 0;
    float delay = 0;
    engine::EaseType easeType = engine::EaseType::EaseInQuad;
    engine::LoopType loopType = engine::LoopType::None;
    bool isLocal = true;
    bool ignoreTimeScale = false;

    void Awake() override;
    void OnEnable() override;

    void PlayTween();
    void PlayTweenReverse();

    // The enumeration member's name, as the game's text rules read it ("" for a value outside the
    // enumeration).
    static std::string tween_type_name(TweenType type);
    static std::string callback_trigger_name(CallbackTrigger trigger);

  protected:
    TweenPlayer() = default;

    struct CallbackPair {
        std::string key;     // "onstart", "onupdate" or "oncomplete"
        std::string method;  // "" names no method
    };

    // The callback pair of a forward play (`shake`: of a forward shake).
    virtual CallbackPair forward_callback(bool shake) const = 0;
    // The callback pair of a reverse move, rotation or scale, or of a reverse punch; none for no callback.
    virtual std::optional<CallbackPair> reverse_callback(bool punch) const = 0;
    virtual engine::EaseType reverse_ease() const { return easeType; }
    // What enabling a player of call type 1 with playFromInitialValues puts back.
    virtual void restore_start_values();
    // Tween types past the shared table (none but the foot copy has any).
    virtual void play_own_type(int /*type*/) {}
    // Schedules "PlayTween" (or another method) after the call delay when useCallDelay is set, else at once.
    void schedule_with_call_delay(const char* method);

    // Parameter set A (moves, rotations, scales).
    engine::TweenArgs set_a(const char* property, const engine::Vector3& value, engine::EaseType ease) const;
    // Parameter set C (punches, added rotation and move), without its callback pair.
    engine::TweenArgs set_c(engine::EaseType ease) const;
    static void add_callback(engine::TweenArgs& args, const CallbackPair& pair);
    // Puts one property back on its start value, local or world by isLocal.

    engine::Vector3 initialPositionLocal;
    engine::Vector3 initialRotationLocal;
    engine::Vector3 initialScaleLocal;
    engine::Vector3 initialPositionWorld;
    engine::Vector3 initialRotationWorld;
    engine::Vector3 initialScaleWorld;
    engine::Vector3 reverseTweenValue;

    void restore_position();
    void restore_rotation();
    void restore_scale();
};

}  // namespace kit
