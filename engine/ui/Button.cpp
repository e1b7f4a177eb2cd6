/*
 * Tests the button's state at the click itself, before listeners run.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (is_active_and_enabled() && is_interactable()) on_click.invoke();
}

}  // namespace engine
