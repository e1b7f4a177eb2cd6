/*
 * Adapts the common tool so that a drag and the glide home move just the needle, and shows the
 * hints that fit the current turn.
 */
#include "heart/transplant/HS_Sew.h"

#include "engine/Reflection.h"
#include "heart/HeartTween.h"

namespace heart {

HS_Sew::HS_Sew() {
    // With no pick-up scale set, the needle keeps its size when taken.
    pickUpScale.reset();
}

void HS_Sew::Drag() {
    if (may_follow()) hang_under_finger(moving().transform(), followOffset, followDepth);
}

void HS_Sew::glide_home() {
    heart::move_local(moving(), home, returnTime);
}

void HS_Sew::showHints(bool on) {
    std::vector<engine::Ref<engine::GameObject>>* hints = turn == 0   ? &vein_hints
                                                          : turn == 1 ? &cut_hints
                                                                      : nullptr;
    // A turn other than 0 or 1 has no hints. Otherwise the list needs 4 or 7 entries, or at()
    // throws.
    if (!hints) return;
    size_t used = turn == 0 ? 4 : 7;
    for (size_t i = 0; i < used; ++i)
        hints->at(i)->set_active(on);
}

void HS_Sew::register_type() {
    engine::Registry::instance()
        .add<HS_Sew>("HS_Sew")
        .base<HS_Tool>()
        .field("vein_hints", &HS_Sew::vein_hints)
        .field("cut_hints", &HS_Sew::cut_hints)
        .field("turn", &HS_Sew::turn);
}

}  // namespace heart
