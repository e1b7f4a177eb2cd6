#pragma once

#include "mother/MotherSingleton.h"
#include "mother/frame/PanelSequencer.h"

namespace Mother_Module {

// The finger's cell panel: the panel sequencer with two tools that steps alternate. A new tool is announced
// by a short pulse and cannot be picked until the pulse has ended.
class toolRegulatorPanel : public Mother_Module::Singleton<toolRegulatorPanel, PanelSequencer> {
  public:
    engine::Ref<engine::GameObject> cellJoiner;
    engine::Ref<engine::GameObject> laser;

    toolRegulatorPanel() { enableDelay = 0.4f; }

    void Start() override;
    void activateTool(engine::GameObject* tool);
    engine::Sequence ScaleTools(engine::GameObject* image) override;

    static void register_type();
};

}  // namespace Mother_Module
