/*
 * Reads one timed method call from JSON, where only the method is required. Fields go straight
 * into the caller's event, so after a failure it may be partly filled and is to be discarded, as
 * the clip parser does with its local one.
 */
#include "engine/anim/AnimationEvent.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

// Whole numbers are tested before numbers in general, which include them: 3 becomes an int, 3.0 a
// float. A list or an object is refused and leaves the output unchanged.
bool arg_from_json(const Json& j, Arg& out) {
    if (j.is_null())
        out = std::monostate{};
    else if (j.is_boolean())
        out = j.get<bool>();
    else if (j.is_number_integer())
        out = j.get<int>();
    else if (j.is_number())
        out = j.get<float>();
    else if (j.is_string())
        out = j.get<std::string>();
    else
        return false;
    return true;
}

bool AnimationEvent::parse(const Json& j, AnimationEvent& out, std::string& error) {
    if (!j.is_object() || !j.contains("method") || !j["method"].is_string()) {
        error = "an event needs {\"time\": seconds, \"method\": \"Name\"}";
        return false;
    }
    out.method = j["method"].get<std::string>();
    if (j.contains("time")) {
        if (!j["time"].is_number() || !std::isfinite(j["time"].get<float>()) || j["time"].get<float>() < 0) {
            error = "event " + out.method + ": time must be a number of seconds, 0 or more";
            return false;
        }
        out.time = j["time"].get<float>();
    }
    if (j.contains("arg")) {
        if (!arg_from_json(j["arg"], out.arg)) {
            error = "event " + out.method + ": arg must be a number, true/false or a text";
            return false;
        }
    }
    return true;
}

void FieldCodec<AnimationEvent>::read(const Json& j, AnimationEvent& out, FieldContext& ctx) {
    std::string error;
    if (!AnimationEvent::parse(j, out, error)) ctx.error(error);
}

}  // namespace engine
