/*
 * Swaps the hints of a stroke tool as it snaps onto its target and returns to the tray.
 */
#include "heart/transplant/HS_StrokeTool.h"

#include "engine/Reflection.h"

namespace heart {

void HS_StrokeTool::snapOnto(engine::GameObject& target) {
    // Without a pointer hint the stroke hint is left as it was, and the tool still attaches.
    if (Hint_Pointer) {
        Hint_Pointer->set_active(false);
        hint->set_active(true);
    }
    attachTo(target);
}

void HS_StrokeTool::ShowTrayPicture() {
    HS_Tool::ShowTrayPicture();
    hint->set_active(false);
}

void HS_StrokeTool::register_type() {
    engine::Registry::instance()
        .add<HS_StrokeTool>("HS_StrokeTool")
        .base<HS_Tool>()
        .field("hint", &HS_StrokeTool::hint)
        .field("Hint_Pointer", &HS_StrokeTool::Hint_Pointer);
}

}  // namespace heart
