/*
 * Gives the tools their shared answer to a touched target: the trigger callback filters the
 * collider through accepts and passes the target on to the subclass's on_contact. From there a
 * subclass can take hold with lockOn, count finished targets with countOne, and end through a
 * hand-over or levelEnd. Awake finds the controller that both the filter and the lock depend on,
 * so it has to run before a contact can count.
 */
#include "legclinic/tools/LegTool.h"

#include "engine/MissingReference.h"
#include "engine/Reflection.h"
#include "legclinic/frame/LevelFlow.h"
#include "legclinic/tools/Targets.h"

namespace FootSurgery_Module {

void LegTool::Awake() {
    controller_ = get_component_in_parent<MoveTool_Controller>();
    ownCollider_ = get_component<engine::Collider2D>();
}

// countOne counts up from here, so a subclass with its own Start must call this one too.
void LegTool::Start() {
    dirtCount_ = 0;
}

MoveTool_Controller& LegTool::controller() {
    if (!controller_) throw engine::MissingReference(game_object().name() + ": no MoveTool_Controller");
    return *controller_;
}

// A missing controller refuses the contact quietly here, whereas controller() throws; an empty tag
// matches nothing.
bool LegTool::accepts(const engine::Collider2D& other) {
    return !tagtoCheck.empty() && other.compare_tag(tagtoCheck) && controller_ && controller_->isBegin;
}

void LegTool::OnTriggerEnter2D(engine::Collider2D& other) {
    if (accepts(other)) on_contact(other.game_object());
}

void LegTool::mood(const char* message) {
    if (GO_gameplayManager) GO_gameplayManager->send_message(message);
}

void LegTool::voice(void (GamePlayManager::*line)()) {
    if (auto* manager = GamePlayManager::first()) (manager->*line)();
}

void LegTool::collider_off(engine::GameObject& target) {
    if (auto* c = target.get_component<engine::Collider2D>()) c->set_enabled(false);
}

void LegTool::ownColliderOff() {
    if (ownCollider_) ownCollider_->set_enabled(false);
}

// Fetching the controller first lets a missing one throw before target or tool is changed. With
// canMove false, Drag and EndDrag return early, so lifting the finger does not send the tool home;
// the controller's MoveBack later restores canMove and clears isOnDirt.
void LegTool::lockOn(engine::GameObject& target, Hold how) {
    MoveTool_Controller& c = controller();
    if (how.onTop) on_top(target);
    collider_off(target);
    ownColliderOff();
    c.canMove = false;
    if (how.under) putUnder(target);
    if (how.stays) c.isOnDirt = true;
    hint_off(target);
}

void LegTool::placeOn(engine::GameObject& target) {
    if (auto* dirt = target.get_component<ToolDirtSupportScript>()) dirt->SetToolPosition(&game_object());
}

void LegTool::holderOut() {
    if (engine::Transform* holder = transform().parent())
        move_local(holder->game_object(), {-500, 35, 0}, 0.5f);
}

engine::GameObject* LegTool::dirtOf(engine::GameObject& target) {
    engine::Transform* child = target.transform().get_child(0);
    return child ? &child->game_object() : nullptr;
}

void LegTool::handOverIn(float delay) {
    if (auto* next = get_component_in_parent<NextToolScript>()) next->invoke("EnableNextTool", delay);
}

void LegTool::handOverNow() {
    if (auto* next = get_component_in_parent<NextToolScript>()) next->EnableNextTool();
}

void LegTool::levelEnd() {
    if (ManagerLegsSwipe::_instance) ManagerLegsSwipe::_instance->LevelComplete(true);
}

void LegTool::register_type() {
    engine::Registry::instance()
        .add<LegTool>("FootSurgery_Module.LegTool")
        .field("tagtoCheck", &LegTool::tagtoCheck)
        .non_empty()
        // A leg has room for a few targets of a kind (four in the shipped levels); 0 ends at the first.
        .field("numberOfDirtsToRemove", &LegTool::numberOfDirtsToRemove)
        .range(0, 10)
        .field("GO_gameplayManager", &LegTool::GO_gameplayManager);
}

}  // namespace FootSurgery_Module
