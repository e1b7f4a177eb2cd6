/*
 * Changes the shared tool behaviour so that dragging, showing and returning act on the object from
 * moving() while the tool's own object stays where it is.
 */
#include "heart/transplant/HS_Clips.h"

#include "engine/Reflection.h"
#include "engine/ui/Image.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"

namespace heart {

HS_Clips::HS_Clips() {
    // This tool has no pick-up scale of its own.
    pickUpScale.reset();
}

void HS_Clips::Drag() {
    if (may_follow()) hang_under_finger(moving().transform(), followOffset, followDepth);
}

void HS_Clips::ShowHandPicture() {
    heart::need<engine::Image>(moving()).set_enabled(true);
}

// The tray picture and the moving clip swap places here, so only one of them shows.
void HS_Clips::ShowTrayPicture() {
    trayPicture->set_enabled(true);
    heart::need<engine::Image>(moving()).set_enabled(false);
}

void HS_Clips::glide_home() {
    heart::move_local(moving(), home, returnTime);
}

void HS_Clips::showHints(bool on) {
    // The at() call throws if fewer than eleven hints are set.
    for (int i = 0; i < 11; ++i)
        clip_hints.at(static_cast<size_t>(i))->set_active(on);
}

void HS_Clips::register_type() {
    engine::Registry::instance()
        .add<HS_Clips>("HS_Clips")
        .base<HS_Tool>()
        .field("clip_hints", &HS_Clips::clip_hints);
}

}  // namespace heart
