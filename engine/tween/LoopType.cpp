/*
 * Reads a loop type from scene data, given as its number or as a name that is folded before it is
 * compared.
 */
#include "engine/tween/LoopType.h"

#include <nlohmann/json.hpp>

#include "engine/tween/FoldName.h"

namespace engine {

std::optional<LoopType> parse_loop_type(std::string_view name) {
    std::string key = fold_name(name);
    if (key == "none") return LoopType::None;
    if (key == "loop") return LoopType::Loop;
    if (key == "pingpong") return LoopType::PingPong;
    return std::nullopt;
}

// On an error `out` keeps the value it had.
void FieldCodec<LoopType>::read(const Json& j, LoopType& out, FieldContext& ctx) {
    if (j.is_number_integer()) {
        int v = j.get<int>();
        // PingPong serves as the upper bound, so it has to stay the last value of the enum.
        if (v < 0 || v > static_cast<int>(LoopType::PingPong))
            return ctx.error("loop type " + std::to_string(v) + " is out of range");
        out = static_cast<LoopType>(v);
        return;
    }
    if (j.is_string()) {
        if (auto l = parse_loop_type(j.get<std::string>())) {
            out = *l;
            return;
        }
        return ctx.error("unknown loop type '" + j.get<std::string>() + "'");
    }
    ctx.error("expected a loop type name or number");
}

}  // namespace engine
