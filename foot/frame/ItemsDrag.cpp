/*
 * Drags a plain object and sends it back on release, with one flag choosing between two return
 * rules. Both classes share the hold checks and the kit's return glide.
 */
#include "foot/frame/ItemsDrag.h"

#include "engine/Reflection.h"

namespace FootSurgery_Module {

ItemsDrag::ItemsDrag() : ItemsDrag(false) {}

ItemsDrag::ItemsDrag(bool fromWhereItBegan) : fromWhereItBegan_(fromWhereItBegan) {
    followDepth = 100;
    returnTime = fromWhereItBegan ? 0.25f : 0.1f;
    returnEase = engine::EaseType::Linear;
}

void ItemsDrag::BeginDrag() {
    if (!may_pick_up()) return;
    if (fromWhereItBegan_) {
        // Overwritten at each drag, so the return always leads to the latest starting place.
        home = transform().local_position();
    } else {
        transform().set_as_last_sibling();
        // Sibling order only ranks objects within one parent, so the parent is raised too.
        if (engine::Transform* parent = transform().parent()) parent->set_as_last_sibling();
    }
    pick_up();
}

void ItemsDrag::EndDrag() {
    if (may_let_go()) let_go();
    // Let go whatever the tag says.
    forget_hold();
}

void ItemsDrag::register_type() {
    auto& r = engine::Registry::instance();
    r.add<ItemsDrag>("FootSurgery_Module.ItemsDrag")
        .base<kit::DragTool>()
        .field<engine::Vector3>("FinalPos", &ItemsDrag::home);
    r.add<ItemsDrag1>("FootSurgery_Module.ItemsDrag1").base<kit::DragTool>();
}

}  // namespace FootSurgery_Module
