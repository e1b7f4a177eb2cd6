#pragma once

#include <optional>
#include <string_view>

#include "engine/Reflection.h"

namespace engine {

// How a library tween repeats, in the library's order (scene data stores the number).
enum class LoopType { None, Loop, PingPong };

// "none", "loop", "pingPong" (letter case, '_' and '-' ignored).
std::optional<LoopType> parse_loop_type(std::string_view name);

template <>
struct FieldCodec<LoopType> {
    static void read(const Json& j, LoopType& out, FieldContext& ctx);
    static void remap(LoopType&, const RemapFn&) {}
};

}  // namespace engine
