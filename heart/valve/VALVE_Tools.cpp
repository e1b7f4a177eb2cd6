/*
 * Steps the valve popup through its tools by index: EnableTool activates one, sends the one before
 * it off to the right and starts Enable, which glides the new one in after a pause. Hints come
 * from one list, also by index. ChangeScene leaves the closing to the popup manager, which Start
 * must have looked up first.
 */
#include "heart/valve/VALVE_Tools.h"

#include "engine/Engine.h"
#include "engine/MissingReference.h"
#include "engine/Reflection.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "heart/transplant/HS_PopupManager.h"

namespace heart {

namespace {

constexpr int kNeedle = 5;

}  // namespace

void VALVE_Tools::Start() {
    EnableTool(0);
    _popupManager = engine::find_object_of_type<HS_PopupManager>();
}

void VALVE_Tools::EnableTool(int tool_no) {
    activate(tool_no, slot(tool_no), "Move");
    // The patch stays where it was set: it is part of the valve now.
    if (tool_no != 0 && tool_no != kNeedle) {
        engine::GameObject& previous = slot(tool_no - 1);
        float y = previous.transform().local_position().y;
        // The 0.26 s delay lets a dropped tool finish its 0.25 s glide home; keeping y makes the
        // exit level.
        heart::move_local(previous, {500, y, 0}, 0.3f, engine::EaseType::EaseInBack, 0.26f);
    }
    start_sequence(Enable(tool_no));
}

engine::Sequence VALVE_Tools::Enable(int num) {
    // The previous tool leaves from 0.26 to 0.56 s, so the new one sets off at 0.5 s while that
    // exit is ending.
    co_await engine::Wait{0.5f};
    float y = tool->transform().local_position().y;
    heart::move_local(*tool, {0, y, 0}, 0.3f, engine::EaseType::EaseOutBack);
    showReady(*tool, num == kNeedle ? heart::child(*tool, 0) : *tool, false);
}

engine::GameObject& VALVE_Tools::hint(int i) const {
    // A negative index or one past the list throws, and DisbaleHint then never reaches Drag_Hint.
    if (i < 0 || i >= static_cast<int>(hints.size())) engine::throw_missing_reference("valve hint");
    return *hints[static_cast<size_t>(i)];
}

void VALVE_Tools::ShowHint(int i) {
    hint(i).set_active(true);
}

void VALVE_Tools::DisbaleHint(int i) {
    hint(i).set_active(false);
    Drag_Hint->set_active(false);
}

void VALVE_Tools::PlayFinishParticles(engine::GameObject* target) {
    playFinishParticles(*target, target->transform().local_position(), false);
}

void VALVE_Tools::ChangeScene() {
    _popupManager->start_sequence("CloseHeartAorta");
}

void VALVE_Tools::register_type() {
    engine::Registry::instance()
        .add<VALVE_Tools>("VALVE_Tools")
        .base<ToolSequencer>()
        .field("hints", &VALVE_Tools::hints)
        .method("EnableTool", &VALVE_Tools::EnableTool)
        .method("ShowHint", &VALVE_Tools::ShowHint)
        .method("DisbaleHint", &VALVE_Tools::DisbaleHint)
        .method("PlayFinishParticles", &VALVE_Tools::PlayFinishParticles)
        .method("ChangeScene", &VALVE_Tools::ChangeScene)
        .sequence("Enable", &VALVE_Tools::Enable);
}

}  // namespace heart
