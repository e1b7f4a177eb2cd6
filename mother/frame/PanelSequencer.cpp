/*
 * Brings one tool at a time onto a sliding panel: enableTool switches the tool on, slides the
 * panel in, waits enableDelay and then starts the derived class's ScaleTools.
 */
#include "mother/frame/PanelSequencer.h"

#include "engine/Reflection.h"

namespace Mother_Module {

engine::Sequence PanelSequencer::enableTool(engine::GameObject* z) {
    engine::Ref<engine::GameObject> tool(z);
    tool->set_active(true);
    Induct(panelTray.get());
    co_await engine::Wait{enableDelay};
    // ScaleTools runs on as a sequence of its own; enableTool ends here without waiting for it.
    start_sequence(ScaleTools(tool.get()));
}

void PanelSequencer::register_type() {
    engine::Registry::instance()
        .add<PanelSequencer>("Mother_Module.PanelSequencer")
        .base<TraySlider>()
        .field("panelTray", &PanelSequencer::panelTray)
        .sequence("enableTool", &PanelSequencer::enableTool)
        .sequence("ScaleTools", &PanelSequencer::ScaleTools);
}

}  // namespace Mother_Module
