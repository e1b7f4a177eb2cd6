#pragma once

#include "mother/MotherSingleton.h"
#include "mother/frame/TraySequencer.h"

namespace Mother_Module {

// The tray sequencer of every surgery scene's pre-operation. A short level ends with its finish popup once
// every tray tool has been offered.
class ToolRegulator : public Mother_Module::Singleton<ToolRegulator, TraySequencer> {
  public:
    using TraySequencer::SwitchTool;
    using TraySlider::Induct;
    using TraySlider::takeback;
    // The scene's intro (tweenBGAtStart) slides the tray in and shows the first tool instead.
    bool isSixthScene = false;
    bool IamShortLevel = false;
    int _CurrentLevel = 0;
    engine::Ref<engine::GameObject> FinishPopUp;

    // Whether this scene is the short level `level`.
    bool is_short_level(int level) const { return IamShortLevel && level == _CurrentLevel; }

    static void register_type();

  protected:
    bool runs_own_intro() const override { return !isSixthScene; }
    void past_last_tool() override;
};

}  // namespace Mother_Module
