#pragma once

#include <string>

#include "engine/Arg.h"
#include "engine/Reflection.h"

namespace engine {

// A method called by name on the animated object's components when a clip's time passes `time` seconds.
struct AnimationEvent {
    float time = 0;
    std::string method;
    Arg arg;

    // Reads {"time": seconds, "method": "Name", "arg": constant}; false with the problem in `error`.
    static bool parse(const Json& j, AnimationEvent& out, std::string& error);
};

// A constant argument from scene data: null, a whole number, a number, true/false or a text; false otherwise.
bool arg_from_json(const Json& j, Arg& out);

// Scene data: {"time": 0.5, "method": "Name", "arg": 3}.
template <>
struct FieldCodec<AnimationEvent> {
    static void read(const Json& j, AnimationEvent& out, FieldContext& ctx);
    static void remap(AnimationEvent&, const RemapFn&) {}
};

}  // namespace engine
