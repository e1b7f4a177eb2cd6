#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool Selectable::is_interactable() const {
    return interactable && CanvasGroup::effect_on(game_object()).interactable;
}

void Selectable::OnPointerDown(PointerEventData&) {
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
    pointer_down_ = false;
    pointer_inside_ = false;
}

}  // namespace engine
