/*
 * Gives surgery steps their shared hand-over actions: sliding holders, switching hint pictures off
 * and moving the tray or panel on. Components and sequencers are looked up at the moment of each
 * call and may be absent, so a step can run in a scene that lacks them.
 */
#include "mother/frame/StepActions.h"

#include "engine/Log.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"
#include "mother/frame/ToolRegulator.h"
#include "mother/frame/toolRegulatorBrainPanel.h"

namespace Mother_Module {

void slide(engine::GameObject* holder, bool in) {
    auto* tween = holder ? holder->get_component<engine::TweenPosition>() : nullptr;
    if (!tween) return;
    tween->set_enabled(true);
    tween->play(in);
}

void hide_hint_picture(engine::GameObject* hint) {
    if (auto* picture = hint ? hint->get_component<engine::Image>() : nullptr) picture->set_enabled(false);
}

void tray_next() {
    if (engine::Ref<ToolRegulator> tray = ToolRegulator::Instance())
        tray->SwitchTool();
    else
        engine::log_error("DropTarget: the scene has no tray sequencer for the next tool");
}

void panel_takeback() {
    if (engine::Ref<toolRegulatorBrainPanel> panel = toolRegulatorBrainPanel::Instance())
        panel->takeback(panel->panelTray.get());
}

void panel_browse() {
    if (engine::Ref<toolRegulatorBrainPanel> panel = toolRegulatorBrainPanel::Instance())
        panel->browseTool();
    else
        engine::log_error("DropTarget: the scene has no panel sequencer for the next tool");
}

// Both halves look the panel up for themselves, so no panel reference is held across the wait.
// Without a panel the takeback is silent and the error is logged after `wait`.
engine::Sequence panel_next(float wait) {
    panel_takeback();
    co_await engine::Wait{wait};
    panel_browse();
}

}  // namespace Mother_Module
