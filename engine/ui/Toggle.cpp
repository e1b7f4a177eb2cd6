/*
 * Keeps a toggle's state, its group and its check mark in step, with clicks and setters both
 * ending in set.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::OnEnable() {
    if (ToggleGroup* g = group.get()) {
        g->register_toggle(*this);
        if (is_on_) g->notify_toggle_on(*this, false);
    }
    show_state();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group.get()) g->unregister_toggle(*this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (is_active_and_enabled() && is_interactable()) set_is_on(!is_on_);
}

void Toggle::set(bool on, bool send_callback) {
    if (is_on_ == on) return;
    is_on_ = on;
    ToggleGroup* g = group.get();
    if (g && g->is_active_and_enabled() && is_active_and_enabled()) {
        // is_on_ is already false here when switching off, so any_toggles_on counts only the
        // others. If none is on and the group forbids that, the toggle goes back on.
        if (is_on_ || (!g->any_toggles_on() && !g->allow_switch_off)) {
            is_on_ = true;
            g->notify_toggle_on(*this, send_callback);
        }
    }
    show_state();
    if (send_callback) on_value_changed.invoke(is_on_);
}

void Toggle::show_state() {
    if (Graphic* g = graphic.get()) g->cross_fade_alpha(is_on_ ? 1.0f : 0.0f, 0, true);
}

}  // namespace engine
