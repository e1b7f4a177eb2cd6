/*
 * Adapts the shared drag to a piece with one picture: picking it up can hide its hint, and the
 * reset waits 0.3 s, can bring the hint back and only then lets the piece be touched again.
 */
#include "mother/frame/PlacedPieceDrag.h"

#include "engine/Reflection.h"

namespace Mother_Module {

PlacedPieceDrag::PlacedPieceDrag() {
    singleImage = true;
    homeFromStart = true;
    resetWaits = {0.3f};
}

void PlacedPieceDrag::on_pick_up() {
    ToolDrag::on_pick_up();
    if (hidesHintOnPickUp && Hint) Hint->set_active(false);
}

engine::Sequence PlacedPieceDrag::reset() {
    co_await engine::Wait{0.3f};
    if (hintBackOnReset && Hint) Hint->set_active(true);
    set_raycast(true);
}

void PlacedPieceDrag::register_type() {
    engine::Registry::instance()
        .add<PlacedPieceDrag>("Mother_Module.PlacedPieceDrag")
        .base<ToolDrag>()
        .field("Hint", &PlacedPieceDrag::Hint);
}

}  // namespace Mother_Module
