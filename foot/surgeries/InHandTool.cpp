/*
 * Gives two kinds of foot tool their behaviour: one swaps its own image for a separate in-hand
 * object, the other moves by fixed steps and fills an image as it is dragged. Both build on
 * FootTool, which decides whether a pick-up or a drag may go on.
 */
#include "foot/surgeries/InHandTool.h"

#include <algorithm>

#include "engine/Reflection.h"

namespace FootSurgery_Module {

InHandTool::InHandTool(const engine::Vector3& finalPos, bool sceneSlot) : FootTool(finalPos) {
    itemPosFromScene = sceneSlot;
    returnToItemPos = sceneSlot;
}

void InHandTool::ToolSpriteChange() {
    // This is a toggle, so calls must come in pairs: a second one brings the tray look back.
    inHand = !inHand;
    showLook(inHand);
}

void InHandTool::showLook(bool in) {
    if (auto* own = get_component<engine::Image>()) own->set_enabled(!in);
    if (handPicture) handPicture->set_active(in);
}

void InHandTool::register_type() {
    auto& r = engine::Registry::instance();
    r.add<InHandTool>("FootSurgery_Module.InHandTool")
        .base<FootTool>()
        .method("ToolSpriteChange", &InHandTool::ToolSpriteChange);
    r.add<FillDrag>("FootSurgery_Module.FillDrag").base<FootTool>().field("fill", &FillDrag::fill);
}

FillDrag::FillDrag(const engine::Vector3& finalPos, float moveStep_, float fillStep_)
    : FootTool(finalPos), moveStep(moveStep_), fillStep(fillStep_) {}

void FillDrag::BeginDrag() {
    if (!may_pick_up()) return;
    // The slot is recorded only once the pick-up is allowed, so a refused one keeps the former
    // ItemPos.
    ItemPos = transform().local_position();
    pick_up();
}

void FillDrag::Drag() {
    if (!may_follow()) return;
    engine::Vector3 p = transform().local_position();
    transform().set_local_position({p.x, p.y + moveStep, 100});
    on_step();
    // Clamping lets the end test work for uneven steps: 0.95 + 0.1 becomes 1 and counts as full,
    // and 0.05 - 0.1 becomes 0 and counts as empty.
    float amount = std::clamp(fill->fill_amount() + fillStep, 0.0f, 1.0f);
    fill->set_fill_amount(amount);
    if (fillStep > 0 ? amount >= 1 : amount <= 0) on_filled();
}

}  // namespace FootSurgery_Module
