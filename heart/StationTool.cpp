#include "heart/StationTool.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenScale.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"

void StationTool::Awake() {
    tray_img = get_component<engine::Image>();
    moving_tool = &heart::child(game_object(), 0);
    bottom_tray = &heart::parent(game_object());
    _manager = engine::find_object_of_type<SP_Manager>();
    _sc = engine::find_object_of_type<SoundController>();
}

void StationTool::BeginDrag() {
    if (!dragAllowed()) return;
    pickUp();
    _manager->ShowHint(hintNumber());
    HintDhekaDO();
}

void StationTool::Drag() {
    if (dragAllowed() && canMove) followPointer(-150, 150);
}

void StationTool::EndDrag() {
    if (dragAllowed()) {
        letGo();
        _manager->DisbaleHint(hintNumber());
    }
    hideGhostOnEndDrag();
}

void StationTool::hideGhostOnEndDrag() {
    HintObject->set_active(false);
}

void StationTool::ChangeImages() {
    tray_img->set_enabled(true);
    moving_tool->set_active(false);
}

void StationTool::setPulse(bool on) {
    heart::need<engine::TweenScale>(game_object()).set_enabled(on);
}

void StationTool::pickUp() {
    tray_img->set_enabled(false);
    moving_tool->set_active(true);
    canMove = true;
    setPulse(false);
}

void StationTool::followPointer(float dx, float dy) {
    engine::Vector3 pointer = engine::Input::mouse_position();
    transform().set_position(
        engine::Camera::main()->screen_to_world_point({pointer.x + dx, pointer.y + dy, 10}));
}

void StationTool::letGo() {
    heart::move_local(game_object(), returnPosition, 0.25f);
    invoke("ChangeImages", 0.26f);
    setPulse(true);
}

void StationTool::attachTo(engine::GameObject& target) {
    game_object().set_tag("Untagged");
    transform().set_parent(&target.transform());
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
        .field("returnPosition", &StationTool::returnPosition)
        .field("HintObject", &StationTool::HintObject)
        .method("BeginDrag", &StationTool::BeginDrag)
        .method("Drag", &StationTool::Drag)
        .method("EndDrag", &StationTool::EndDrag)
        .method("HintDhekaDO", &StationTool::HintDhekaDO)
        .method("ChangeImages", &StationTool::ChangeImages);
}
