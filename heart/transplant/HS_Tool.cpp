/*
 * Supplies what the transplant tools share: Awake finds the scene's manager, and pop and
 * finishParticles pass their work on to it, so neither may run before Awake.
 */
#include "heart/transplant/HS_Tool.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "heart/Lookup.h"
#include "heart/transplant/HS_Tools.h"

namespace heart {

HS_Tool::HS_Tool() {
    pictureBackDelay = 0.21f;
}

void HS_Tool::Awake() {
    findParts();
    _manager = engine::find_object_of_type<HS_Tools>();
}

void HS_Tool::on_pick_up() {
    // An empty optional keeps the current scale; the tongs store {-1, 1, 1} here to be picked up
    // mirrored.
    if (pickUpScale) transform().set_local_scale(*pickUpScale);
    hideHandHint();
}

engine::GameObject& HS_Tool::moving() const {
    // Valid only for a tool that has a hand picture.
    return *handPicture;
}

void HS_Tool::pop(engine::GameObject& target) {
    _manager->start_sequence("Pop", engine::ObjectRef(&target));
}

void HS_Tool::finishParticles(engine::GameObject& under, const engine::Vector3& at) {
    _manager->PlayFinishParticles(&under, at);
}

void HS_Tool::comeBackAndLeave(float pictureAfter) {
    returnToSlot();
    invoke("ChangeImages", pictureAfter);
    slideOut();
}

void HS_Tool::register_type() {
    engine::Registry::instance().add<HS_Tool>("heart.HS_Tool").base<HeartTool>();
}

}  // namespace heart
