/*
 * Holds the parts around the tools: tags, the rules for dragging, a hint tween, marker placement
 * per patient, a follower that leans toward a target, and camera focus and shake. Dragging and
 * following both depend on GameManager being in its InGame state and stop when there is no
 * manager. LookAtObject records its starting place once so that Reset can return to it, and
 * CameraShake publishes itself through Instance when it wakes.
 */
#include "levelgames/injection/ToolFrame.h"

#include <string>

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "levelgames/injection/InjectionGame.h"

namespace Injection {

namespace {

// The layer of the screen's buttons and panels.
constexpr int kUiLayer = 5;

}  // namespace

void AssigneTag::register_type() {
    // The cast yields a member pointer of AssigneTag itself; for an inherited member,
    // &AssigneTag::tags would have the base's type.
    engine::Registry::instance()
        .add<AssigneTag>("Injection.AssigneTag")
        .field("tags", static_cast<InjectionTags AssigneTag::*>(&AssigneTag::tags));
}

bool ToolMovement::may_move() const {
    engine::Ref<GameManager> gm = GameManager::Instance;
    // Without a manager the answer is no. ToolCanMove is the flag ReportManager clears while its
    // card is open.
    return gm && gm->_CurrentGameState == GameManager::GameState::InGame && gm->ToolCanMove;
}

bool ToolMovement::frame_blocked() const {
    engine::Vector3 mouse = engine::Input::mouse_position();
    // One hit on the UI layer is enough, wherever it stands in the list; hits on other layers do
    // not block.
    for (const engine::RaycastResult& hit : engine::EventSystem::raycast_all({mouse.x, mouse.y}))
        if (hit.game_object && hit.game_object->layer() == kUiLayer) return true;
    return false;
}

void ToolMovement::register_type() {
    engine::Registry::instance().add<ToolMovement>("Injection.ToolMovement").base<levelgames::FingerDrag>();
}

void DragHint::Start() {
    if (_itweenPlay && _Target) _itweenPlay->SetCurrentValuesAsTarget(_Target->transform());
    // The target's values are handed over first, then the hint goes to its parent's origin before
    // the tween plays.
    transform().set_local_position({0, 0, 0});
    if (_itweenPlay) _itweenPlay->PlayTween();
}

void DragHint::register_type() {
    engine::Registry::instance()
        .add<DragHint>("Injection.DragHint")
        .field("_Target", &DragHint::_Target)
        .field("_itweenPlay", &DragHint::_itweenPlay);
}

void PositionCollider::SetCollider(int patient) {
    // Copies local position to local position, so marker and object coincide only if their parents
    // share a frame. With two markers, patient 2 is out of range: the error is logged and the
    // object stays put.
    auto place = [patient](const engine::Ref<engine::GameObject>& target,
                           const std::vector<engine::Ref<engine::GameObject>>& markers, const char* what) {
        if (patient < 0 || patient >= static_cast<int>(markers.size()) || !markers[patient]) {
            engine::log_error(std::string("PositionCollider: no ") + what + " marker for patient " +
                              std::to_string(patient));
            return;
        }
        if (target) target->transform().set_local_position(markers[patient]->transform().local_position());
    };
    // The two placements are independent: a missing thermometer marker does not hold back the
    // tablet.
    place(_Thermometer, _ThermometerPostion, "thermometer");
    place(_Tablet, _TabletPostion, "tablet");
}

void PositionCollider::register_type() {
    engine::Registry::instance()
        .add<PositionCollider>("Injection.PositionCollider")
        .field("_Thermometer", &PositionCollider::_Thermometer)
        .field("_ThermometerPostion", &PositionCollider::_ThermometerPostion)
        .field("_Tablet", &PositionCollider::_Tablet)
        .field("_TabletPostion", &PositionCollider::_TabletPostion);
}

void LookAtObject::Start() {
    // Reset may run this before the engine does; the guard then keeps a later Start from recording
    // a moved position as the starting one.
    if (started_) return;
    started_ = true;
    _startingPostion = transform().local_position();
}

void LookAtObject::Update() {
    engine::Ref<GameManager> gm = GameManager::Instance;
    if (!gm || gm->_CurrentGameState != GameManager::GameState::InGame || !_FollowTool || !target) return;
    engine::Transform* parent = transform().parent();
    engine::Vector3 from = parent ? parent->position() : engine::Vector3{};
    // Scales the distance, then caps it: power 0.1 with a target 30 units off gives 3, which a
    // maxDistance of 2 cuts to 2 in the same direction.
    engine::Vector3 offset = (target->position() - from) * power;
    if (offset.magnitude() > maxDistance) offset = offset.normalized() * maxDistance;
    transform().set_local_position(offset);
}

void LookAtObject::Reset() {
    Start();
    // Following must go off too, or the next Update in play would overwrite the restored position.
    _FollowTool = false;
    transform().set_local_position(_startingPostion);
}

void LookAtObject::register_type() {
    engine::Registry::instance()
        .add<LookAtObject>("Injection.LookAtObject")
        .field("power", &LookAtObject::power)
        .field("maxDistance", &LookAtObject::maxDistance)
        .field("target", &LookAtObject::target)
        .field("_FollowTool", &LookAtObject::_FollowTool)
        .method("Reset", &LookAtObject::Reset);
}

void CamFocus2D::SetCamValues(float x, float y, float /*z*/, float orthoSize) {
    // The z argument is dropped and 0 is passed on in its place.
    kit::CamFocus2D::SetCamValues({x, y, 0}, orthoSize);
}

void CamFocus2D::register_type() {
    engine::Registry::instance().add<CamFocus2D>("Injection.CamFocus2D").base<kit::CamFocus2D>();
}

void CameraShake::Awake() {
    Instance = engine::Ref<CameraShake>(this);
}

void CameraShake::ShakeCamera() {
    if (_CameraShake) _CameraShake->PlayTween();
}

void CameraShake::register_type() {
    engine::Registry::instance()
        .add<CameraShake>("Injection.CameraShake")
        .field("_CameraShake", &CameraShake::_CameraShake)
        .method("ShakeCamera", &CameraShake::ShakeCamera);
}

}  // namespace Injection
