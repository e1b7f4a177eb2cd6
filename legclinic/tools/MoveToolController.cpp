/*
 * Moves a tool with the pointer and brings it home again through tweens and timed sequences. In
 * the main controller CanInteract unlocks the tool, BeginDrag marks it as held, Drag follows the
 * pointer, and EndDrag starts a glide whose last steps reset the flags for the next drag. isBegin,
 * canMove, isOnDirt and isMovingBack together decide which of these calls take effect, and the
 * tool scripts read and set some of them as well. The variants further down share the fields and
 * tween helpers but replace the drag steps, and they heed fewer of the flags or none.
 */
#include "legclinic/tools/MoveToolController.h"

#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/iTween.h"

namespace FootSurgery_Module {

using engine::EaseType;
using engine::iTween;
using engine::Vector3;

void move_local(engine::GameObject& o, const Vector3& to, float time) {
    iTween::move_to(o, {{"position", to}, {"time", time}, {"easetype", EaseType::Linear}, {"islocal", true}});
}

void turn_local(engine::GameObject& o, float angle, float time, bool outBack) {
    iTween::rotate_to(o, {{"rotation", Vector3{0, 0, angle}},
                          {"time", time},
                          {"easetype", outBack ? EaseType::EaseOutBack : EaseType::Linear},
                          {"islocal", true}});
}

void turn_world(engine::GameObject& o, float angle, float time, bool outBack) {
    iTween::rotate_to(o, {{"rotation", Vector3{0, 0, angle}},
                          {"time", time},
                          {"easetype", outBack ? EaseType::EaseOutBack : EaseType::Linear},
                          {"islocal", false}});
}

// Without a main camera the result is the world origin, so a dragged tool lands there.
Vector3 pointer_world() {
    engine::Camera* camera = engine::Camera::main();
    Vector3 p = engine::Input::mouse_position();
    return camera ? camera->screen_to_world_point({p.x, p.y, 10}) : Vector3{};
}

// ---- MoveTool_Controller

void MoveTool_Controller::Awake() {
    // References set in the scene win; the tool's own components fill in where a field was left
    // empty.
    if (!handCollider) handCollider = get_component<engine::Collider2D>();
    if (!trayPicture) trayPicture = get_component<engine::Image>();
    lockedTag.clear();  // locked by its flags, never by a tag
}

void MoveTool_Controller::Start() {
    // Replaces the scene's value with the angle the tool stands at when it starts, so BeginDrag
    // turns it back to that pose after a glide has left it at endingRotation.
    startingRotation = transform().euler_angles().z;
}

// Hides just the image component of the tray picture, not its object, so a controller on the same
// object stays active during the drag.
void MoveTool_Controller::ShowHandPicture() {
    if (!hasMoveAbleSprite || !GO_movingSpriteObject) return;
    GO_movingSpriteObject->set_active(true);
    if (trayPicture) trayPicture->set_enabled(false);
}

void MoveTool_Controller::ShowTrayPicture() {
    ChangeImages();
}

void MoveTool_Controller::ChangeImages() {
    if (!hasMoveAbleSprite || !GO_movingSpriteObject) return;
    GO_movingSpriteObject->set_active(false);
    if (trayPicture) trayPicture->set_enabled(true);
}

// A second begin during a drag, or one during the glide home, is ignored, so the pointer and the
// tween do not fight over the position. The collider goes on here because EndDrag and the tool
// scripts switch it off.
void MoveTool_Controller::BeginDrag() {
    if (isMovingBack || !canMove || isBegin) return;
    isBegin = true;
    if (hints) hints->set_active(true);
    set_pulse(false);
    if (engine::Collider2D* c = dragCollider()) c->set_enabled(true);
    ShowHandPicture();
    mover().transform().set_position(pointer_world());
    SetStartingRotation();
}

void MoveTool_Controller::Drag() {
    if (isMovingBack || !isBegin || !canMove) return;
    mover().transform().set_position(pointer_world());
}

void MoveTool_Controller::EndDrag() {
    // A tool locked by canMove or lying on a target stays where it is. Otherwise its collider goes
    // off before the glide: isBegin remains true until the glide ends, so a target brushed on the
    // way home would still count as a contact.
    if (isMovingBack || !isBegin || !canMove || isOnDirt) return;
    if (engine::Collider2D* c = dragCollider()) c->set_enabled(false);
    onDrop();
    MoveBack();
}

void MoveTool_Controller::onDrop() {
    if (GO_gameplayManager) GO_gameplayManager->send_message("CharacterIsNormal");
}

void MoveTool_Controller::CanInteract() {
    set_pulse(true);
    canMove = true;
}

// A glide home still under way sets canMove to true again when it ends, so call this after the
// glide's 0.5 s have passed.
void MoveTool_Controller::ToolIsOver() {
    // The hand-over must not stop here when a scene gives the tool no pulse.
    set_pulse(false);
    canMove = false;
}

void MoveTool_Controller::isNotMoving() {
    isBegin = false;
    canMove = true;
}

// The flag is set before the sequence starts and cleared as its last step, so a repeated call
// during the glide is dropped and two routines do not overlap.
void MoveTool_Controller::MoveBack() {
    if (isMovingBack) return;
    isMovingBack = true;
    start_sequence(MoveBackRoutine());
}

engine::Sequence MoveTool_Controller::MoveBackRoutine() {
    engine::GameObject& m = mover();
    // A tool script may have put the tool under its target. `home` is a local position, so the
    // tray parent must be restored before the tween starts; keeping the world place makes the
    // glide begin where the tool is seen.
    if (GO_stationaryParent) m.transform().set_parent(&GO_stationaryParent->transform(), true);
    move_local(m, home, 0.5f);
    turn_local(m, endingRotation, 0.5f);
    // Matches the length of both tweens above; change the three together, or the tool unlocks
    // before it has arrived or stays locked after it.
    co_await engine::Wait{0.5f};
    set_pulse(true);
    if (hints) hints->set_active(false);
    isNotMoving();
    if (hasToChangeImageOnEndDrag) ChangeImages();
    isOnDirt = false;
    isMovingBack = false;
}

void MoveTool_Controller::MoveOut() {
    start_sequence(MoveOutRoutine());
}

// Moves the tool's own object, not mover(). MoveOut does not wait for the slide, so a caller that
// needs the tool gone has to time it on its own.
engine::Sequence MoveTool_Controller::MoveOutRoutine() {
    move_local(game_object(), {-500, 35, 0}, 0.5f);
    co_await engine::Wait{0.55f};
}

void MoveTool_Controller::MoveIn() {
    start_sequence(MoveInRoutine());
}

// The pulse starts while the tool is still sliding in. canMove is not touched, so a tool locked by
// ToolIsOver still needs CanInteract before it can be dragged.
engine::Sequence MoveTool_Controller::MoveInRoutine() {
    move_local(game_object(), home, 0.5f);
    set_pulse(true);
    co_await engine::Wait{0.55f};
}

// Turns to a world angle, so a rotated parent does not change the pose, while the glide home turns
// to endingRotation in local space.
void MoveTool_Controller::SetStartingRotation() {
    turn_world(game_object(), startingRotation, 0.5f, true);
}

void MoveTool_Controller::SetEndingRotation() {
    turn_world(game_object(), endingRotation, 0.5f, true);
}

// The strings are the names that scene data and calls by name use, and several differ from the
// members, as ObjectBeginDrag does for BeginDrag. Members can be renamed freely; the strings
// cannot.
void MoveTool_Controller::register_type() {
    engine::Registry::instance()
        .add<MoveTool_Controller>("FootSurgery_Module.MoveTool_Controller")
        .base<kit::DragTool>()
        .field("isBegin", &MoveTool_Controller::isBegin)
        .field("canMove", &MoveTool_Controller::canMove)
        .field("hasMoveAbleSprite", &MoveTool_Controller::hasMoveAbleSprite)
        .field("isOnDirt", &MoveTool_Controller::isOnDirt)
        .field("hasToChangeImageOnEndDrag", &MoveTool_Controller::hasToChangeImageOnEndDrag)
        .field("GO_movingSpriteObject", &MoveTool_Controller::GO_movingSpriteObject)
        .field("GO_stationaryParent", &MoveTool_Controller::GO_stationaryParent)
        .field("hints", &MoveTool_Controller::hints)
        .field("GO_gameplayManager", &MoveTool_Controller::GO_gameplayManager)
        .field("startingRotation", &MoveTool_Controller::startingRotation)
        .field("endingRotation", &MoveTool_Controller::endingRotation)
        .field<Vector3>("stationaryPosition", &MoveTool_Controller::home)
        .field<engine::Ref<engine::TweenScale>>("thisGameobjectTweenScale", &MoveTool_Controller::pulse)
        .method("ObjectBeginDrag", &MoveTool_Controller::BeginDrag)
        .method("ObjectDrag", &MoveTool_Controller::Drag)
        .method("ObjectEndDrag", &MoveTool_Controller::EndDrag)
        .method("ObjectPointerDown", &MoveTool_Controller::ObjectPointerDown)
        .method("CanInteract", &MoveTool_Controller::CanInteract)
        .method("ToolIsOver", &MoveTool_Controller::ToolIsOver)
        .method("isNotMoving", &MoveTool_Controller::isNotMoving)
        .method("MoveBack", &MoveTool_Controller::MoveBack)
        .method("MoveOut", &MoveTool_Controller::MoveOut)
        .method("MoveIn", &MoveTool_Controller::MoveIn)
        .method("ChangeImages", &MoveTool_Controller::ChangeImages)
        .method("SetStartingRotation", &MoveTool_Controller::SetStartingRotation)
        .method("SetEndingRotation", &MoveTool_Controller::SetEndingRotation);
}

// ---- MoveTool_Controller_2

engine::GameObject& MoveTool_Controller_2::mover() {
    return GO_movingSpriteObject ? *GO_movingSpriteObject : game_object();
}

// There is no fallback to the tool's own collider: without a moving picture the result is null and
// the drag switches no collider.
engine::Collider2D* MoveTool_Controller_2::dragCollider() {
    return GO_movingSpriteObject ? GO_movingSpriteObject->get_component<engine::Collider2D>() : nullptr;
}

void MoveTool_Controller_2::register_type() {
    engine::Registry::instance()
        .add<MoveTool_Controller_2>("FootSurgery_Module.MoveTool_Controller_2")
        .base<MoveTool_Controller>();
}

// ---- ToolsEventController

void ToolsEventController::BeginDrag() {
    // Stands before the lock test, so a locked tool gets its collider too; isBegin is not set in
    // that case, and LegTool::accepts relies on it.
    if (handCollider) handCollider->set_enabled(true);
    if (!canMove) return;
    if (hasMoveAbleSprite && GO_movingSpriteObject) {
        if (auto* own = get_component<engine::Image>()) own->set_enabled(false);
        GO_movingSpriteObject->set_active(true);
    }
    isBegin = true;
    set_pulse(false);
    transform().set_position(pointer_world());
    turn_world(game_object(), startingRotation, 0.5f, true);
}

void ToolsEventController::Drag() {
    if (canMove && isBegin) transform().set_position(pointer_world());
}

// Tests canMove alone, so a tap that moved nothing also starts the glide, and a locked tool stays
// where it is.
void ToolsEventController::ObjectPointerup() {
    if (canMove) MoveToolBack();
}

void ToolsEventController::MoveToolBack() {
    start_sequence(GlideHome());
}

// With a moving picture the tray image returns at 0.5 s, while the 0.9 s glide has 0.4 s left, and
// the turn then runs until 1.0 s. Without one there is no wait, so the turn starts and isBegin
// clears as soon as the glide begins.
engine::Sequence ToolsEventController::GlideHome() {
    if (handCollider) handCollider->set_enabled(false);
    // 0.9 s whatever the distance.
    move_local(game_object(), home, 0.9f);
    if (GO_movingSpriteObject) {
        co_await engine::Wait{0.5f};
        if (auto* own = get_component<engine::Image>()) {
            // The sprite is set before the image is shown, so the previous one does not flash up.
            own->sprite = stationarySprite;
            own->set_enabled(true);
        }
        GO_movingSpriteObject->set_active(false);
    }
    turn_world(game_object(), endingRotation, 0.5f, true);
    isBegin = false;
}

void ToolsEventController::register_type() {
    using Ref = engine::Ref<engine::GameObject>;
    engine::Registry::instance()
        .add<ToolsEventController>("FootSurgery_Module.ToolsEventController")
        .base<MoveTool_Controller>()
        .field<Ref>("moveableSpriteObject", &ToolsEventController::GO_movingSpriteObject)
        .field("stationarySprite", &ToolsEventController::stationarySprite)
        .field<engine::Ref<engine::Collider2D>>("toolCollider", &ToolsEventController::handCollider)
        .field<engine::Ref<engine::TweenScale>>("thisTweenScale", &ToolsEventController::pulse)
        .field<float>("startingAngle", &ToolsEventController::startingRotation)
        .field<float>("endingAgnle", &ToolsEventController::endingRotation)
        .method("EnableTool", &ToolsEventController::EnableTool)
        .method("ObjectPointerup", &ToolsEventController::ObjectPointerup)
        .method("MoveToolBack", &ToolsEventController::MoveToolBack);
}

// ---- MoveTool

void MoveTool::Start() {
    // A first child replaces the scene's `movingTool`; with no child the scene's reference stays.
    // The base Start is not called, so startingRotation keeps the value of `beginRot`.
    if (transform().child_count() > 0) GO_movingSpriteObject = &transform().get_child(0)->game_object();
}

void MoveTool::BeginDrag() {
    if (GO_movingSpriteObject) GO_movingSpriteObject->set_active(true);
    if (auto* own = get_component<engine::Image>()) own->set_enabled(false);
    turn_world(game_object(), startingRotation, 0.5f, true);
    // Drawn above the other tools.
    if (engine::Transform* parent = transform().parent()) parent->set_as_last_sibling();
}

void MoveTool::Drag() {
    transform().set_position(pointer_world());
}

// The picture changes back at 0.5 s, as the turn ends, so the tray picture covers the last 0.3 s
// of the 0.8 s glide. The invoked name is the one register_type binds to ShowPictureInTray.
void MoveTool::EndDrag() {
    move_local(game_object(), home, 0.8f);
    turn_local(game_object(), endingRotation, 0.5f, true);
    invoke("ChangeImages", 0.5f);
}

void MoveTool::ShowPictureInTray() {
    if (GO_movingSpriteObject) GO_movingSpriteObject->set_active(false);
    if (auto* own = get_component<engine::Image>()) own->set_enabled(true);
}

void MoveTool::register_type() {
    engine::Registry::instance()
        .add<MoveTool>("FootSurgery_Module.MoveTool")
        .base<MoveTool_Controller>()
        .field<Vector3>("returnPosition", &MoveTool::home)
        .field<float>("beginRot", &MoveTool::startingRotation)
        .field<float>("endRot", &MoveTool::endingRotation)
        .field<engine::Ref<engine::GameObject>>("movingTool", &MoveTool::GO_movingSpriteObject)
        .method("BeingDrag", &MoveTool::BeginDrag)
        .method("Drag", &MoveTool::Drag)
        .method("EndDrag", &MoveTool::EndDrag)
        .method("ChangeImages", &MoveTool::ShowPictureInTray);
}

// ---- Move_Tool

void Move_Tool::register_type() {
    // Here `returnPosition` fills a field of its own, whereas MoveTool binds the same name to
    // `home`.
    engine::Registry::instance()
        .add<Move_Tool>("FootSurgery_Module.Move_Tool")
        .base<MoveTool_Controller>()
        .field("returnPosition", &Move_Tool::returnPosition);
}

}  // namespace FootSurgery_Module
