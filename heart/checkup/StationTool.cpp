/*
 * Connects a heart tray tool with the station's manager: hints go to it under the number that the
 * concrete tool returns from hintNumber.
 */
#include "heart/checkup/StationTool.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"

namespace heart {

StationTool::StationTool() {
    pictureBackDelay = 0.26f;
}

void StationTool::Awake() {
    findParts();
}

// The base lookup runs first, then the manager is found in the scene; show_hint, hide_hint and
// startPop need it.
void StationTool::findParts() {
    HeartTool::findParts();
    _manager = engine::find_object_of_type<SP_Manager>();
}

// Calls kit::DragTool's version by name, so an EndDrag override in HeartTool would be passed over.
void StationTool::EndDrag() {
    kit::DragTool::EndDrag();
    hideGhostOnEndDrag();
}

void StationTool::show_hint() {
    _manager->ShowHint(hintNumber());
    HintDhekaDO();
}

void StationTool::hide_hint() {
    _manager->DisbaleHint(hintNumber());
}

void StationTool::hideGhostOnEndDrag() {
    HintObject->set_active(false);
}

void StationTool::startPop(engine::GameObject& obj) {
    _manager->start_sequence("Pop", engine::ObjectRef(&obj));
}

void StationTool::register_type() {
    engine::Registry::instance()
        .add<StationTool>("heart.StationTool")
        .base<HeartTool>()
        .field("HintObject", &StationTool::HintObject)
        .method("HintDhekaDO", &StationTool::HintDhekaDO);
}

}  // namespace heart
