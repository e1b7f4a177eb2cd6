/*
 * Brings tools in two timed steps, EnableTool and then Enable, and slides finished ones away.
 */
#include "heart/heartblock/HB_Manager.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"

namespace heart {

void HB_Manager::Awake() {
    _sc = engine::find_object_of_type<SoundController>();
}

void HB_Manager::EnableTool() {
    activate(tool_no, heart::child(slot(tool_no), 0), "MoveToolTag");
    // Enable runs half a second later; after an artery tap that puts the slide-in at about 1 s.
    invoke("Enable", 0.5f);
}

void HB_Manager::Enable() {
    heart::move_local(*tool, {0, 0, 0}, 0.4f, engine::EaseType::EaseOutBack);
    showReady(*tool, *tool, true);
    // Raised last, so both steps work on the same number: 0 for the first tool, then 1.
    ++tool_no;
}

void HB_Manager::ToolBack(engine::GameObject* t) {
    heart::move_local(*t, {600, 0, 0}, 0.5f, engine::EaseType::EaseOutBack, 0.3f);
}

void HB_Manager::register_type() {
    engine::Registry::instance()
        .add<HB_Manager>("HB_Manager")
        .base<ToolSequencer>()
        .field("tool_no", &HB_Manager::tool_no)
        .method("EnableTool", &HB_Manager::EnableTool)
        .method("Enable", &HB_Manager::Enable)
        .method("ToolBack", &HB_Manager::ToolBack);
}

}  // namespace heart
