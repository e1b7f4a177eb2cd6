/*
 * Connects a station tool to its pictures, its tray slot and the scene's controllers, and answers
 * the drag base's hooks with them. The hint hooks go through _manager, so the lookup has to run
 * before the first hint. A tool that reaches its target goes through attachTo, which ends its
 * dragging.
 */
#include "heart/StationTool.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenScale.h"
#include "heart/Lookup.h"

StationTool::StationTool() {
    followOffset = {-150, 150};
    lockedTag = "Untagged";
    // This is 0.01 s longer than the glide home, so the tray picture returns once the tool is back
    // in its slot.
    pictureBackDelay = 0.26f;
}

void StationTool::Awake() {
    findParts();
}

// The parent is read while the tool still sits in its slot; after attachTo it would be the target.
void StationTool::findParts() {
    trayPicture = get_component<engine::Image>();
    handPicture = &heart::child(game_object(), 0);
    bottom_tray = &heart::parent(game_object());
    _manager = engine::find_object_of_type<SP_Manager>();
    _sc = engine::find_object_of_type<SoundController>();
}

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

void StationTool::set_pulse(bool on) {
    heart::need<engine::TweenScale>(game_object()).set_enabled(on);
}

// Once locked, may_follow and may_let_go both refuse, so later drag events leave the tool where it
// is.
void StationTool::attachTo(engine::GameObject& target) {
    lock();
    move_under(target);
    setColliderEnabled(false);
}

void StationTool::setColliderEnabled(bool on) {
    heart::need<engine::BoxCollider2D>(game_object()).set_enabled(on);
}

void StationTool::startPop(engine::GameObject& obj) {
    _manager->start_sequence("Pop", engine::ObjectRef(&obj));
}

void StationTool::register_type() {
    engine::Registry::instance()
        .add<StationTool>("heart.StationTool")
        .base<kit::DragTool>()
        .field<engine::Vector3>("returnPosition", &StationTool::home)
        .field("HintObject", &StationTool::HintObject)
        .method("HintDhekaDO", &StationTool::HintDhekaDO)
        .method<void>("ChangeImages", &StationTool::ShowTrayPicture);
}
