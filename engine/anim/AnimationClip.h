#pragma once

#include <string>
#include <vector>

#include "engine/Reflection.h"
#include "engine/anim/AnimationEvent.h"

namespace engine {

// The timing of one animation (there are no curves to play: the art is placeholder): its length, whether it
// loops, its speed and its events, kept in time order.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;

    // Reads {"name", "length", "loop", "speed", "events": [...]}; false with the problem in `error`.
    static bool parse(const Json& j, AnimationClip& out, std::string& error);
};

template <>
struct FieldCodec<AnimationClip> {
    static void read(const Json& j, AnimationClip& out, FieldContext& ctx);
    static void remap(AnimationClip&, const RemapFn&) {}
};

}  // namespace engine
