#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Reflection.h"
#include "engine/anim/AnimationClip.h"

namespace engine {

// An animator's state machine, from scene data or assets/animators/<name>.json:
//   {"name": "Face", "default": "Normal",
//    "parameters": {"Play": false, "Count": 0, "Speed": 1.0, "Smile": "trigger"},
//    "states": [{"name": "Normal", "length": 1, "loop": true, "speed": 1, "events": [{"time": 0.5, "method":
//    "M"}]}], "transitions": [{"from": "any", "to": "Smile", "conditions": [{"param": "Smile"}]},
//                    {"from": "Smile", "to": "Normal", "exit_time": 1.0},
//                    {"from": "Idle", "to": "Run", "conditions": [{"param": "Count", "op": ">", "value":
//                    2}]}]}
// A parameter's type follows its default (true/false, a whole number, a number with a point, "trigger").
// Condition ops: "if" / "ifnot" (bools and triggers; "if" is the default), ">", "<", "==", "!=".
// exit_time is in normalized time; a transition needs conditions or an exit_time.
class AnimatorController {
  public:
    enum class ParamType { Bool, Int, Float, Trigger };
    enum class Op { If, IfNot, Greater, Less, Equals, NotEqual };

    struct Parameter {
        std::string name;
        ParamType type = ParamType::Bool;
        float default_value = 0;
    };
    struct Condition {
        int param = 0;
        Op op = Op::If;
        float value = 0;
    };
    struct Transition {
        int from = -1;  // -1: from any state
        int to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exit_time;
        bool can_transition_to_self = false;
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<AnimationClip> states;
    std::vector<Transition> transitions;
    int default_state = 0;

    int state_index(std::string_view state) const;
    int parameter_index(std::string_view param) const;

    // Null with the problem in `error` for a bad definition.
    static std::shared_ptr<const AnimatorController> parse(const Json& j, std::string& error);
    // From assets/animators/<name>.json, read once per run.
    static std::shared_ptr<const AnimatorController> load(std::string_view name, std::string& error);
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

// Scene data: null, a controller name (assets/animators/<name>.json), or an inline definition.
template <>
struct FieldCodec<AnimatorControllerRef> {
    static void read(const Json& j, AnimatorControllerRef& out, FieldContext& ctx);
    static void remap(AnimatorControllerRef&, const RemapFn&) {}
};

}  // namespace engine
