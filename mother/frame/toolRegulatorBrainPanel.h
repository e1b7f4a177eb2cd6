#pragma once

#include <vector>

#include "mother/MotherSingleton.h"
#include "mother/frame/PanelSequencer.h"

namespace Mother_Module {

// The surgery panel of the brain, chin, nose and skin surgeries: `arrayOfTools` offered one by one, each step
// ending with takeback(panelTray) and, a moment later, browseTool. A short level ends with its finish popup
// at the first request after the last tool.
class toolRegulatorBrainPanel : public Mother_Module::Singleton<toolRegulatorBrainPanel, PanelSequencer> {
  public:
    using TraySlider::takeback;
    std::vector<engine::Ref<engine::GameObject>> arrayOfTools;
    // The panel tools' pick-up gate: true from the start and at every activation.
    bool tweenScaleComplete = true;
    bool IamShortLevel = false;
    int _CurrentLevel = 0;
    engine::Ref<engine::GameObject> FinishPopUp;

    void Awake() override;

    void activateTool(engine::GameObject* y);
    void browseTool();
    void browseToolWithoutDeactivatingPrevious();
    void activateToolWithoutDeactivating(engine::GameObject* y);
    bool CheckForLevelComplete();
    void LevelCompleted();
    void scaleToolsManual(engine::GameObject* x);

    engine::Sequence introduceDelay();
    engine::Sequence ScaleTools(engine::GameObject* image) override;

    int toolCount() const { return toolCount_; }
    // Whether this scene is the short level `level`.
    bool is_short_level(int level) const { return IamShortLevel && level == _CurrentLevel; }

    static void register_type();

  private:
    void log_count() const;
    // The next tool of the list; null, logged, when a step asks past the end of a level that is not short.
    engine::GameObject* next_tool() const;

    int toolCount_ = 0;
};

}  // namespace Mother_Module
