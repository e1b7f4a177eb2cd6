/*
 * Hands out the tools of `arrayOfTools` in order, with `toolCount_` as the index of the next one.
 * Awake has the first offered after a short delay; later requests come through the two browse
 * methods, which first ask whether a short level is over. Handing out a tool raises the count and
 * starts the inherited `enableTool`, and `ScaleTools` records the tool that the next
 * `activateTool` hides.
 */
#include "mother/frame/toolRegulatorBrainPanel.h"

#include "engine/Log.h"
#include "engine/Reflection.h"

namespace Mother_Module {

void toolRegulatorBrainPanel::Awake() {
    tweenScaleComplete = true;
    start_sequence("introduceDelay");
}

engine::Sequence toolRegulatorBrainPanel::introduceDelay() {
    co_await engine::Wait{0.4f};
    activateTool(next_tool());
}

void toolRegulatorBrainPanel::log_count() const {
    engine::log_info("toolCount : " + std::to_string(toolCount_) +
                     "----arrayOfTools.Length : " + std::to_string(arrayOfTools.size()));
}

// The count is not moved here, so asking twice gives the same tool; the callers raise it once they
// use the tool.
engine::GameObject* toolRegulatorBrainPanel::next_tool() const {
    if (toolCount_ < static_cast<int>(arrayOfTools.size())) return arrayOfTools[toolCount_].get();
    engine::log_warning("toolRegulatorBrainPanel: no panel tool " + std::to_string(toolCount_) + " to offer");
    return nullptr;
}

void toolRegulatorBrainPanel::activateTool(engine::GameObject* y) {
    log_count();
    tweenScaleComplete = true;
    // The level check comes before the null test, so a short level with an empty list, for which
    // introduceDelay passes null, still opens its popup.
    if (CheckForLevelComplete() || !y) return;
    // Counts whatever object was passed in. While the second tool is up the count is 2, which is
    // already the index of the third.
    ++toolCount_;
    if (currentObject) currentObject->set_active(false);
    start_sequence(enableTool(y));
}

void toolRegulatorBrainPanel::browseTool() {
    // Checked here as well as in activateTool: past the last tool of a short level this stops
    // before next_tool would log a tool that is not there.
    if (!CheckForLevelComplete()) activateTool(next_tool());
}

void toolRegulatorBrainPanel::browseToolWithoutDeactivatingPrevious() {
    if (CheckForLevelComplete()) return;
    engine::GameObject* tool = next_tool();
    if (!tool) return;
    ++toolCount_;
    tweenScaleComplete = true;
    start_sequence(enableTool(tool));
}

// Has no level check and also uses up a place in the list: called at count 1, it leaves 2, so the
// next browseTool offers arrayOfTools[2].
void toolRegulatorBrainPanel::activateToolWithoutDeactivating(engine::GameObject* y) {
    ++toolCount_;
    tweenScaleComplete = true;
    start_sequence(enableTool(y));
}

// More than a question: a true answer has also opened the popup. With three tools the count
// reaches 3 when the third is handed out, so the fourth request ends the level.
bool toolRegulatorBrainPanel::CheckForLevelComplete() {
    log_count();
    if (toolCount_ >= static_cast<int>(arrayOfTools.size()) && IamShortLevel) {
        LevelCompleted();
        return true;
    }
    return false;
}

void toolRegulatorBrainPanel::LevelCompleted() {
    log_count();
    if (FinishPopUp) FinishPopUp->set_active(true);
}

void toolRegulatorBrainPanel::scaleToolsManual(engine::GameObject* x) {
    start_sequence(ScaleTools(x));
}

// No pulse is played, so the tool can be picked at once. The co_return makes this a sequence, as
// the override needs, though it waits for nothing.
engine::Sequence toolRegulatorBrainPanel::ScaleTools(engine::GameObject* image) {
    tweenScaleComplete = true;
    currentObject = image;
    co_return;
}

void toolRegulatorBrainPanel::register_type() {
    engine::Registry::instance()
        .add<toolRegulatorBrainPanel>("Mother_Module.toolRegulatorBrainPanel")
        .base<PanelSequencer>()
        .field("arrayOfTools", &toolRegulatorBrainPanel::arrayOfTools)
        .field("tweenScaleComplete", &toolRegulatorBrainPanel::tweenScaleComplete)
        .field("IamShortLevel", &toolRegulatorBrainPanel::IamShortLevel)
        .field("_CurrentLevel", &toolRegulatorBrainPanel::_CurrentLevel)
        .field("FinishPopUp", &toolRegulatorBrainPanel::FinishPopUp)
        .method("activateTool", &toolRegulatorBrainPanel::activateTool)
        .method("browseTool", &toolRegulatorBrainPanel::browseTool)
        .method("browseToolWithoutDeactivatingPrevious",
                &toolRegulatorBrainPanel::browseToolWithoutDeactivatingPrevious)
        .method("activateToolWithoutDeactivating", &toolRegulatorBrainPanel::activateToolWithoutDeactivating)
        .method("CheckForLevelComplete", &toolRegulatorBrainPanel::CheckForLevelComplete)
        .method("LevelCompleted", &toolRegulatorBrainPanel::LevelCompleted)
        .method("scaleToolsManual", &toolRegulatorBrainPanel::scaleToolsManual)
        .sequence("introduceDelay", &toolRegulatorBrainPanel::introduceDelay);
}

}  // namespace Mother_Module
