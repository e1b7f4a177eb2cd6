/*
 * Turns a JSON description of a state machine into a checked, read-only controller in which states
 * and parameters are referred to by index. Parsing runs in a fixed order, parameters and states
 * before the default state and transitions, because these name earlier entries that must already
 * be in the lists to be resolved. The first problem stops the parse, and its text passes up
 * through `error`, gaining context on the way. Loading by name goes through a cache shared by all
 * callers, while inline definitions are parsed afresh at each read.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/RunStatics.h"
#include "engine/render/AssetName.h"

namespace engine {

namespace {

using Ctrl = AnimatorController;

// Each entry's type is taken from the JSON type of its default. Values are stored as float
// whatever the type, so a bool becomes 1 or 0, and a trigger keeps the initial 0, meaning not set.
bool parse_parameters(const Json& j, Ctrl& c, std::string& error) {
    if (!j.is_object()) {
        error = "parameters: expected {\"Name\": default, ...}";
        return false;
    }
    for (auto& [name, value] : j.items()) {
        Ctrl::Parameter p;
        p.name = name;
        if (value.is_boolean()) {
            p.type = Ctrl::ParamType::Bool;
            p.default_value = value.get<bool>() ? 1.0f : 0.0f;
        } else if (value.is_number_integer()) {
            // Tested before is_number(), which is also true for whole numbers: 3 gives an Int
            // parameter, 3.0 a Float.
            p.type = Ctrl::ParamType::Int;
            p.default_value = static_cast<float>(value.get<int>());
        } else if (value.is_number()) {
            p.type = Ctrl::ParamType::Float;
            p.default_value = value.get<float>();
        } else if (value == "trigger") {
            p.type = Ctrl::ParamType::Trigger;
        } else {
            error = "parameter " + name + ": the default must be true/false, a number or \"trigger\"";
            return false;
        }
        c.parameters.push_back(p);
    }
    return true;
}

// Leaves `op` as it was when the text is not a known operator or not text at all.
bool parse_op(const Json& j, Ctrl::Op& op) {
    static const std::map<std::string, Ctrl::Op> ops = {{"if", Ctrl::Op::If},     {"ifnot", Ctrl::Op::IfNot},
                                                        {">", Ctrl::Op::Greater}, {"<", Ctrl::Op::Less},
                                                        {"==", Ctrl::Op::Equals}, {"!=", Ctrl::Op::NotEqual}};
    if (!j.is_string()) return false;
    auto it = ops.find(j.get<std::string>());
    if (it == ops.end()) return false;
    op = it->second;
    return true;
}

// Resolves the parameter's name to its index, so the controller's parameters must have been parsed
// already. The parameter's type then decides which operators are accepted.
bool parse_condition(const Json& j, const Ctrl& c, Ctrl::Condition& out, std::string& error) {
    if (!j.is_object() || !j.contains("param") || !j["param"].is_string()) {
        error = "a condition needs {\"param\": name, \"op\": ..., \"value\": ...}";
        return false;
    }
    std::string name = j["param"].get<std::string>();
    out.param = c.parameter_index(name);
    if (out.param < 0) {
        error = "condition on unknown parameter " + name;
        return false;
    }
    Ctrl::ParamType type = c.parameters[static_cast<size_t>(out.param)].type;
    bool flag = type == Ctrl::ParamType::Bool || type == Ctrl::ParamType::Trigger;
    // Enough for {"param": "Smile"} on a trigger. On a number parameter, a value without an op
    // keeps this If and is turned down by the type check at the end.
    out.op = Ctrl::Op::If;
    if (j.contains("op") && !parse_op(j["op"], out.op)) {
        error = "condition on " + name + ": op must be if, ifnot, >, <, == or !=";
        return false;
    }
    if (j.contains("value")) {
        const Json& v = j["value"];
        if (v.is_boolean())
            out.value = v.get<bool>() ? 1.0f : 0.0f;
        else if (v.is_number())
            out.value = v.get<float>();
        else {
            error = "condition on " + name + ": value must be a number or true/false";
            return false;
        }
        // A bool compared with == / != reads as if / ifnot.
        if (flag && (out.op == Ctrl::Op::Equals || out.op == Ctrl::Op::NotEqual)) {
            // True when the condition asks for the flag to be set. "== false" gives (false) ==
            // (true), so false and IfNot; "!= false" gives (false) == (false), so true and If.
            bool want = (out.value != 0) == (out.op == Ctrl::Op::Equals);
            out.op = want ? Ctrl::Op::If : Ctrl::Op::IfNot;
        }
    } else if (!flag) {
        error = "condition on " + name + ": a number parameter needs an op and a value";
        return false;
    }
    // Flags take only If and IfNot, numbers only the comparisons. A trigger takes only If, so "==
    // true" on it passes, while "== false" has become IfNot above and fails. A flag compared with
    // == but given no value also fails here, as its op was never rewritten.
    if (flag != (out.op == Ctrl::Op::If || out.op == Ctrl::Op::IfNot) ||
        (type == Ctrl::ParamType::Trigger && out.op != Ctrl::Op::If)) {
        error = "condition on " + name + ": op does not suit the parameter's type";
        return false;
    }
    return true;
}

// Needs the complete state and parameter lists in `c`, since it stores indexes into them. On
// failure `t` may be half filled, and the caller drops it.
bool parse_transition(const Json& j, const Ctrl& c, Ctrl::Transition& t, std::string& error) {
    if (!j.is_object() || !j.contains("to") || !j["to"].is_string()) {
        error = "a transition needs {\"from\": state or \"any\", \"to\": state, ...}";
        return false;
    }
    if (j.contains("from") && !j["from"].is_string()) {
        error = "a transition's from must be a state name or \"any\"";
        return false;
    }
    std::string from = j.contains("from") ? j["from"].get<std::string>() : "any";
    std::string to = j["to"].get<std::string>();
    // A missing "from" means the same as "any", stored as -1.
    t.from = from == "any" ? -1 : c.state_index(from);
    t.to = c.state_index(to);
    // state_index also returns -1 for an unknown name, the same value that stands for "any". The
    // text of `from` has to be tested too, or a misspelt source would turn into a transition from
    // every state.
    if ((from != "any" && t.from < 0) || t.to < 0) {
        error = "transition " + from + " -> " + to + ": unknown state";
        return false;
    }
    if (j.contains("conditions")) {
        if (!j["conditions"].is_array()) {
            error = "transition " + from + " -> " + to + ": conditions: expected a list";
            return false;
        }
        for (auto& cj : j["conditions"]) {
            Ctrl::Condition cond;
            if (!parse_condition(cj, c, cond, error)) {
                // Puts the transition in front of the condition's own message, as in "transition
                // Idle -> Run: condition on unknown parameter Count".
                error = "transition " + from + " -> " + to + ": " + error;
                return false;
            }
            t.conditions.push_back(cond);
        }
    }
    if (j.contains("exit_time")) {
        // JSON text has no infinity, but a number too large for a float can become one when
        // converted.
        if (!j["exit_time"].is_number() || !std::isfinite(j["exit_time"].get<float>())) {
            error = "transition " + from + " -> " + to + ": exit_time: expected a number";
            return false;
        }
        t.exit_time = j["exit_time"].get<float>();
    }
    // An empty "conditions" list counts as none. Such a transition would have nothing to hold it
    // back.
    if (t.conditions.empty() && !t.exit_time) {
        error = "transition " + from + " -> " + to + ": needs conditions or an exit_time";
        return false;
    }
    if (j.contains("can_transition_to_self")) {
        if (!j["can_transition_to_self"].is_boolean()) {
            error = "transition " + from + " -> " + to + ": can_transition_to_self: expected true or false";
            return false;
        }
        t.can_transition_to_self = j["can_transition_to_self"].get<bool>();
    }
    return true;
}

// The transparent std::less<> lets a string_view be looked up without building a string. The first
// call also hands RunStatics a function that empties the map; the comma expression makes this
// happen once, as part of initializing a static. Controllers already handed out survive the
// clearing through their shared pointers.
std::map<std::string, std::shared_ptr<const Ctrl>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const Ctrl>, std::less<>> c;
    static bool registered = (RunStatics::add("engine::AnimatorController", [] { c.clear(); }), true);
    (void)registered;
    return c;
}

}  // namespace

// Exact, case-sensitive match, or -1. parse() refuses duplicate state names, so at most one state
// of a parsed controller can match.
int AnimatorController::state_index(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

int AnimatorController::parameter_index(std::string_view param) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == param) return static_cast<int>(i);
    return -1;
}

// Builds into a private object and returns it only when every part has passed, so callers never
// see a half-read controller. Every section is optional. Without "default" the index stays 0, the
// first state, and it does so even when the state list is empty.
std::shared_ptr<const AnimatorController> AnimatorController::parse(const Json& j, std::string& error) {
    if (!j.is_object()) {
        error = "expected an animator controller {\"states\": [...], ...}";
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    if (j.contains("name")) {
        if (!j["name"].is_string()) {
            error = "name: expected a text";
            return nullptr;
        }
        c->name = j["name"].get<std::string>();
    }
    if (j.contains("parameters") && !parse_parameters(j["parameters"], *c, error)) return nullptr;
    if (j.contains("states")) {
        if (!j["states"].is_array()) {
            error = "states: expected a list";
            return nullptr;
        }
        for (auto& s : j["states"]) {
            AnimationClip clip;
            if (!AnimationClip::parse(s, clip, error)) {
                error = "state " + error;
                return nullptr;
            }
            // Transitions find states by name and the search stops at the first match, so a second
            // state of that name could never be reached.
            if (c->state_index(clip.name) >= 0) {
                error = "state " + clip.name + " is defined twice";
                return nullptr;
            }
            c->states.push_back(std::move(clip));
        }
    }
    if (j.contains("default")) {
        // A default that is not text gets -1 as well, and so shares the error for an unknown
        // state.
        c->default_state = j["default"].is_string() ? c->state_index(j["default"].get<std::string>()) : -1;
        if (c->default_state < 0) {
            error = "default: not one of the states";
            return nullptr;
        }
    }
    if (j.contains("transitions")) {
        if (!j["transitions"].is_array()) {
            error = "transitions: expected a list";
            return nullptr;
        }
        // List order is kept, because the animator tries transitions in that order.
        for (auto& tj : j["transitions"]) {
            Transition t;
            if (!parse_transition(tj, *c, t, error)) return nullptr;
            c->transitions.push_back(std::move(t));
        }
    }
    return c;
}

// Only successes are cached. A name that failed is looked up on disk again at the next call, so a
// file added or corrected meanwhile is picked up.
std::shared_ptr<const AnimatorController> AnimatorController::load(std::string_view name,
                                                                   std::string& error) {
    auto& c = cache();
    if (auto it = c.find(name); it != c.end()) return it->second;
    // The name becomes part of a file path below, so this test has to come before the path is
    // built.
    if (!is_plain_asset_name(name)) {
        error = "animator controller name \"" + std::string(name) + "\" is not a plain name";
        return nullptr;
    }
    Engine* e = Engine::current_or_null();
    std::string root = e ? e->assets().root() : Assets::default_root();
    std::string file = root + "/assets/animators/" + std::string(name) + ".json";
    auto text = read_text_file(file);
    if (!text) {
        error = "no animator controller " + file;
        return nullptr;
    }
    // The arguments mean no callback, no exceptions and comments allowed. Bad text therefore
    // yields a discarded value, tested next, instead of a throw.
    Json doc = Json::parse(*text, nullptr, false, true);
    if (doc.is_discarded()) {
        error = file + ": not valid JSON";
        return nullptr;
    }
    auto ctrl = parse(doc, error);
    if (!ctrl) {
        error = file + ": " + error;
        return nullptr;
    }
    // A name inside the file wins; otherwise the asset name is used. The parsed controller is
    // const, so it is copied to fill the name in.
    if (ctrl->name.empty()) {
        auto named = std::make_shared<AnimatorController>(*ctrl);
        named->name = std::string(name);
        ctrl = named;
    }
    // Keyed by the name asked for, which can differ from the name written in the file.
    c.emplace(std::string(name), ctrl);
    return ctrl;
}

// Null clears the field. On an error `out` keeps its earlier value and the problem is reported
// through `ctx`.
void FieldCodec<AnimatorControllerRef>::read(const Json& j, AnimatorControllerRef& out, FieldContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    std::string error;
    AnimatorControllerRef ctrl = j.is_string() ? AnimatorController::load(j.get<std::string>(), error)
                                               : AnimatorController::parse(j, error);
    if (!ctrl) return ctx.error(error);
    out = std::move(ctrl);
}

}  // namespace engine
