/*
 * Turns scene JSON into the foot-care tool table and the authored levels, and checks it on the way
 * in. Tool names arrive as integers and pass through one range check, shared by table entries and
 * level steps, because GameManager_Hyper later uses them as indexes into its table. Problems go to
 * the FieldContext with a text that says what was expected. After reading, remap hands the object
 * references of a tool entry to the given function.
 */
#include "levelgames/footcare/FootCareLevels.h"

#include <nlohmann/json.hpp>
#include <string>

namespace levelgames {

const char* Tool_Hyper::side_name(FootSide side) {
    switch (side) {
        case FootSide::Front:
            return "Front";
        case FootSide::Back:
            return "Back";
        case FootSide::Both:
            return "Both";
    }
    // Reached only by a value cast from outside the enumeration.
    return "";
}

}  // namespace levelgames

namespace engine {

using levelgames::Level_Hyper;
using levelgames::Tool_Hyper;

namespace {

// A tool name outside the table would index past it: scene data gets told, not a crash later.
void read_name(const Json& j, Tool_Hyper::ToolName& out, FieldContext& ctx) {
    // The range is tested at 64 bits, before narrowing: 4294967299 cut down to 32 bits would pass
    // as 3, but here it is above 7 and refused.
    if (!j.is_number_integer() || j.get<int64_t>() < -1 || j.get<int64_t>() > 7)
        return ctx.error("expected a tool name, -1 (none) to 7");
    out = static_cast<Tool_Hyper::ToolName>(j.get<int>());
}

}  // namespace

void FieldCodec<Tool_Hyper>::read(const Json& j, Tool_Hyper& out, FieldContext& ctx) {
    if (!j.is_object()) return ctx.error("expected a tool entry (an object)");
    for (auto& [key, value] : j.items()) {
        if (key == "toolName" || key == "preRequisite" || key == "postRequisite") {
            read_name(value,
                      key == "toolName"       ? out.toolName
                      : key == "preRequisite" ? out.preRequisite
                                              : out.postRequisite,
                      ctx);
        } else if (key == "toolObject") {
            FieldCodec<Ref<GameObject>>::read(value, out.toolObject, ctx);
        } else if (key == "regionObject") {
            FieldCodec<Ref<GameObject>>::read(value, out.regionObject, ctx);
        } else if (key == "footSide") {
            if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 2)
                return ctx.error("footSide: expected 0 (front), 1 (back) or 2 (both)");
            out.footSide = static_cast<Tool_Hyper::FootSide>(value.get<int>());
        } else if (key == "progressBarImage") {
            FieldCodec<Sprite>::read(value, out.progressBarImage, ctx);
        } else {
            // Unknown keys are errors, so a misspelt field is reported and does not silently keep
            // its default.
            return ctx.error("a tool entry has no field \"" + key + "\"");
        }
    }
}

void FieldCodec<Tool_Hyper>::remap(Tool_Hyper& t, const RemapFn& fn) {
    FieldCodec<Ref<GameObject>>::remap(t.toolObject, fn);
    FieldCodec<Ref<GameObject>>::remap(t.regionObject, fn);
}

void FieldCodec<Level_Hyper>::read(const Json& j, Level_Hyper& out, FieldContext& ctx) {
    // The contains test has to come before the lookup, because indexing a const JSON object with a
    // missing key is undefined.
    if (!j.is_object() || !j.contains("gameplays") || !j["gameplays"].is_array())
        return ctx.error("expected a level: {\"gameplays\": [tool names]}");
    // Reading into a used level replaces its steps.
    out.gameplays.clear();
    for (const Json& step : j["gameplays"]) {
        Tool_Hyper::ToolName name = Tool_Hyper::ToolName::None;
        read_name(step, name, ctx);
        // -1 passes read_name, since a requisite may be none, but a step must name a tool.
        if (name == Tool_Hyper::ToolName::None) return ctx.error("a level step names no tool");
        out.gameplays.push_back(name);
    }
}

}  // namespace engine
