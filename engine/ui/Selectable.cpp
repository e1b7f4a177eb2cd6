/*
 * Derives a control's visual state and tint on demand from two flags that the pointer handlers
 * set. No state is stored, so a change to interactable or to a canvas group shows at the next
 * query without any notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::is_interactable() const {
    return interactable && CanvasGroup::effect_on(game_object()).interactable;
}

Selectable::State Selectable::state() const {
    if (!is_interactable()) return State::Disabled;
    // Needs both flags: sliding off while holding gives Normal, and sliding back gives Pressed
    // again.
    if (pointer_down_ && pointer_inside_) return State::Pressed;
    if (pointer_inside_) return State::Highlighted;
    return State::Normal;
}

Color Selectable::state_tint() const {
    if (transition != Transition::ColorTint) return Color::white();
    switch (state()) {
        case State::Disabled:
            return disabled_color;
        case State::Pressed:
            return pressed_color;
        case State::Highlighted:
            return highlighted_color;
        case State::Normal:
            break;
    }
    return normal_color;
}

Graphic* Selectable::tinted_graphic() const {
    if (Graphic* g = target_graphic.get()) return g;
    return default_target();
}

Graphic* Selectable::default_target() const {
    return game_object().get_component<Graphic>();
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A disabled control does not take the selection, but the press is recorded either way, so one
    // enabled during the press then counts as pressed.
    if (is_interactable()) EventSystem::set_selected_game_object(&game_object());
    pointer_down_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointer_down_ = false;
}
void Selectable::OnPointerEnter(PointerEventData&) {
    pointer_inside_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointer_inside_ = false;
}

void Selectable::OnDisable() {
    // Cleared so that a control disabled during a press or hover does not come back pressed or
    // highlighted.
    pointer_down_ = false;
    pointer_inside_ = false;
}

}  // namespace engine
