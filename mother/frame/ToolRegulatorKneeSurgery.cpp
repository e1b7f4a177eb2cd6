/*
 * Keeps a newly shown tool out of reach until its pulse has ended. on_tool_shown runs last in
 * activateTool and takes back the tweenScaleComplete just set there; ScaleTools, started later by
 * NextToolEnable, opens the gate again.
 */
#include "mother/frame/ToolRegulatorKneeSurgery.h"

#include "engine/Reflection.h"
#include "engine/ui/Image.h"
#include "mother/frame/ToolPulse.h"

namespace Mother_Module {

void ToolRegulatorKneeSurgery::on_tool_shown(engine::GameObject& tool) {
    tweenScaleComplete = false;
    if (auto* image = tool.get_component<engine::Image>()) image->raycast_target = false;
}

engine::Sequence ToolRegulatorKneeSurgery::ScaleTools(engine::GameObject* image) {
    engine::Ref<engine::GameObject> tool(image);
    // The pulse takes about 0.62 s, so the gate opens then and the pointer reaches the tool 0.1 s
    // later.
    co_await tool_pulse(image);
    tweenScaleComplete = true;
    co_await engine::Wait{0.1f};
    if (auto* picture = tool ? tool->get_component<engine::Image>() : nullptr) picture->raycast_target = true;
}

void ToolRegulatorKneeSurgery::register_type() {
    engine::Registry::instance()
        .add<ToolRegulatorKneeSurgery>("Mother_Module.ToolRegulatorKneeSurgery")
        .base<TraySequencer>();
}

}  // namespace Mother_Module
