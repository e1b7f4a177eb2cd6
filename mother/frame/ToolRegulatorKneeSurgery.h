#pragma once

#include "mother/MotherSingleton.h"
#include "mother/frame/TraySequencer.h"

namespace Mother_Module {

// The knee scene's twin of the tray sequencer: its tray does not slide in at the start, a shown tool cannot
// be picked until a short scale pulse has ended, and there is no finish popup.
class ToolRegulatorKneeSurgery : public Mother_Module::Singleton<ToolRegulatorKneeSurgery, TraySequencer> {
  public:
    engine::Sequence ScaleTools(engine::GameObject* image) override;

    static void register_type();

  protected:
    bool slides_tray_at_start() const override { return false; }
    void on_tool_shown(engine::GameObject& tool) override;
};

}  // namespace Mother_Module
