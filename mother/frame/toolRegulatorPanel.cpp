/*
 * Swaps the finger panel's tools and keeps a new one from taking touches while it is announced.
 * `activateTool` hides the current tool, blocks the new one's image and starts `enableTool`;
 * `ScaleTools` plays the pulse and then unblocks it.
 */
#include "mother/frame/toolRegulatorPanel.h"

#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "mother/frame/ToolPulse.h"

namespace Mother_Module {

void toolRegulatorPanel::Start() {
    engine::Input::set_multi_touch_enabled(false);
    // Set first, so the call below hides the cell joiner even if the scene left it visible.
    currentObject = cellJoiner;
    activateTool(cellJoiner.get());
}

void toolRegulatorPanel::activateTool(engine::GameObject* tool) {
    if (!tool) return;
    if (currentObject) currentObject->set_active(false);
    if (auto* image = tool->get_component<engine::Image>()) image->raycast_target = false;
    start_sequence(enableTool(tool));
}

engine::Sequence toolRegulatorPanel::ScaleTools(engine::GameObject* image) {
    engine::Ref<engine::GameObject> tool(image);
    co_await tool_pulse(image);
    // Until the pulse has ended, another activation would still hide the previous tool, not this
    // one.
    currentObject = tool;
    if (auto* picture = tool->get_component<engine::Image>()) picture->raycast_target = true;
}

void toolRegulatorPanel::register_type() {
    engine::Registry::instance()
        .add<toolRegulatorPanel>("Mother_Module.toolRegulatorPanel")
        .base<PanelSequencer>()
        .field("cellJoiner", &toolRegulatorPanel::cellJoiner)
        .field("laser", &toolRegulatorPanel::laser)
        .method("activateTool", &toolRegulatorPanel::activateTool);
}

}  // namespace Mother_Module
