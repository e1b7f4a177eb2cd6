#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/Sprite.h"

namespace levelgames {

// One entry of a foot-care manager's tool table, and an authored level (its steps, as tool names).
struct Tool_Hyper {
    enum class ToolName {
        None = -1,
        Trimmer = 0,
        Tweezer = 1,
        NailCutter = 2,
        Scrubber = 3,
        Soap = 4,
        Water = 5,
        Glass = 6,
        Pin = 7
    };
    enum class FootSide { Front = 0, Back = 1, Both = 2 };

    ToolName toolName = ToolName::None;
    engine::Ref<engine::GameObject> toolObject;
    engine::Ref<engine::GameObject> regionObject;
    ToolName preRequisite = ToolName::None;
    ToolName postRequisite = ToolName::None;
    FootSide footSide = FootSide::Front;
    engine::Sprite progressBarImage;

    static const char* side_name(FootSide side);
};

struct Level_Hyper {
    std::vector<Tool_Hyper::ToolName> gameplays;
};

}  // namespace levelgames

namespace engine {

// Scene data: {"toolName": 3, "toolObject": {"ref": ...}, "regionObject": ..., "preRequisite": -1, ...}.
template <>
struct FieldCodec<levelgames::Tool_Hyper> {
    static void read(const Json& j, levelgames::Tool_Hyper& out, FieldContext& ctx);
    static void remap(levelgames::Tool_Hyper& t, const RemapFn& fn);
};

// Scene data: {"gameplays": [3, 4, 5]}.
template <>
struct FieldCodec<levelgames::Level_Hyper> {
    static void read(const Json& j, levelgames::Level_Hyper& out, FieldContext& ctx);
    static void remap(levelgames::Level_Hyper&, const RemapFn&) {}
};

}  // namespace engine
