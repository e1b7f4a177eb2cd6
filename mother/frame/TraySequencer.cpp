/*
 * Slides a tray in and out and offers its tools one after another. globalLockNo is the shared
 * position: activateTool shows the tool at that index, and NextToolEnable then lights it and moves
 * the index on, so the two must be called in that order. introduceDelay does this for the first
 * tool and switchTool for later ones, with the tray sliding out and in around the swap. ToolDrag's
 * tray gate reads the tweenScaleComplete set here.
 */
#include "mother/frame/TraySequencer.h"

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"

namespace Mother_Module {

engine::TweenPosition* TraySlider::slide_of(engine::GameObject* o) const {
    engine::TweenPosition* tween = o ? o->get_component<engine::TweenPosition>() : nullptr;
    // A missing slide is an error only where slideExpected is set; otherwise callers just skip the
    // move.
    if (!tween && slideExpected)
        engine::log_error("Mother tray: " + (o ? o->name() : std::string("nothing")) + " has no slide");
    return tween;
}

void TraySlider::Induct(engine::GameObject* tobeInducted) {
    if (engine::TweenPosition* tween = slide_of(tobeInducted)) {
        tween->set_enabled(true);
        tween->play_forward();
    }
}

void TraySlider::takeback(engine::GameObject* tobereturned) {
    if (engine::TweenPosition* tween = slide_of(tobereturned)) {
        tween->set_enabled(true);
        tween->play_reverse();
        // A negative delay leaves the tween enabled after the slide out.
        if (takebackDisableDelay >= 0) start_sequence(delayTweenPositionDisable(tobereturned));
    }
}

engine::Sequence TraySlider::delayTweenPositionDisable(engine::GameObject* tobereturned) {
    engine::Ref<engine::GameObject> object(tobereturned);
    // switchTool slides the tray in again 0.5 s after its takeback, so a longer delay would switch
    // the tween off during that slide.
    co_await engine::Wait{takebackDisableDelay};
    if (auto* tween = object ? object->get_component<engine::TweenPosition>() : nullptr)
        tween->set_enabled(false);
}

void TraySlider::register_type() {
    engine::Registry::instance()
        .add<TraySlider>("Mother_Module.TraySlider")
        .method("Induct", &TraySlider::Induct)
        .method("takeback", &TraySlider::takeback)
        .sequence("delayTweenPositionDisable", &TraySlider::delayTweenPositionDisable);
}

void TraySequencer::Start() {
    // Set before the early return below, so scenes with their own intro also allow one finger
    // only.
    engine::Input::set_multi_touch_enabled(false);
    currentObject.reset();
    // From here on, showing and enabling the first tool is left to the scene's intro.
    if (!runs_own_intro()) return;
    if (slides_tray_at_start()) Induct(Tray.get());
    start_sequence("introduceDelay");
}

engine::Sequence TraySequencer::introduceDelay() {
    // The first tool appears at 0.65 s and is offered at 1.35 s.
    co_await engine::Wait{0.65f};
    activateTool();
    co_await engine::Wait{0.7f};
    NextToolEnable();
}

void TraySequencer::activateTool() {
    // A step that asks past the last tool changes nothing rather than stopping in the middle.
    if (globalLockNo < 0 || globalLockNo >= static_cast<int>(trayTools.size())) {
        engine::log_warning("Mother tray: no tray tool " + std::to_string(globalLockNo) + " to show");
        return;
    }
    // Empty for the first tool, since Start clears it.
    if (currentObject) currentObject->set_active(false);
    currentObject = trayTools[globalLockNo];
    engine::log_info(currentObject->name());
    currentObject->set_active(true);
    tweenScaleComplete = true;
    // Called last so that an override can undo what was set above, as the knee tray does with
    // tweenScaleComplete.
    on_tool_shown(*currentObject);
}

void TraySequencer::NextToolEnable() {
    engine::log_info(" IN NEXT TOOL ");
    if (globalLockNo < static_cast<int>(trayTools.size())) {
        engine::GameObject& tool = *trayTools[globalLockNo];
        if (auto* image = tool.get_component<engine::Image>()) image->set_color({1, 1, 1, 1});
        // Takes the tool before the index moves on, so the sequence works on the one activateTool
        // has shown.
        start_sequence("ScaleTools", engine::ObjectRef(&tool));
        ++globalLockNo;
        return;
    }
    // With three tools the index stands at 3 after the third is offered. The next switch then
    // leaves that tool shown, logs a warning and ends up here.
    past_last_tool();
}

void TraySequencer::SwitchTool() {
    // Returns at once; the work is done by the sequence whose name differs only in its first
    // letter.
    start_sequence("switchTool");
}

// The tool is swapped 0.3 s into the slide out, the tray starts back at 0.5 s, and the new tool is
// offered at 1.35 s.
engine::Sequence TraySequencer::switchTool() {
    takeback(Tray.get());
    co_await engine::Wait{0.3f};
    activateTool();
    co_await engine::Wait{0.2f};
    Induct(Tray.get());
    co_await engine::Wait{0.85f};
    NextToolEnable();
}

engine::Sequence TraySequencer::ScaleTools(engine::GameObject* image) {
    // Held as a Ref and tested after the wait, because the tool may be gone by then.
    engine::Ref<engine::GameObject> tool(image);
    co_await engine::Wait{0.1f};
    if (auto* picture = tool ? tool->get_component<engine::Image>() : nullptr) picture->raycast_target = true;
}

// introduceDelay, switchTool and ScaleTools are started by these names, so a rename here must be
// matched in the start_sequence calls.
void TraySequencer::register_type() {
    engine::Registry::instance()
        .add<TraySequencer>("Mother_Module.TraySequencer")
        .base<TraySlider>()
        .field("globalLockNo", &TraySequencer::globalLockNo)
        .field("trayTools", &TraySequencer::trayTools)
        .field("Tray", &TraySequencer::Tray)
        .field("holderPlate", &TraySequencer::holderPlate)
        .field("tweenScaleComplete", &TraySequencer::tweenScaleComplete)
        .method("activateTool", &TraySequencer::activateTool)
        .method("NextToolEnable", &TraySequencer::NextToolEnable)
        .method("SwitchTool", &TraySequencer::SwitchTool)
        .sequence("ScaleTools", &TraySequencer::ScaleTools)
        .sequence("introduceDelay", &TraySequencer::introduceDelay)
        .sequence("switchTool", &TraySequencer::switchTool);
}

}  // namespace Mother_Module
