/*
 * Forwards questions about the pointer and the selection to the current input system's dispatcher,
 * and UI hit tests to a raycast over the current engine; no event system instance takes part in
 * them.
 */
#include "engine/ui/EventSystem.h"

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiElements.h"

namespace engine {

EventSystem* EventSystem::current() {
    for (auto* es : Engine::current().find_objects_of_type<EventSystem>())
        if (es->enabled()) return es;
    return nullptr;
}

bool EventSystem::is_pointer_over_game_object() {
    InputSystem* input = InputSystem::current();
    // Without an input system the pointer counts as over nothing.
    return input && input->dispatcher().pointer_over_ui();
}

GameObject* EventSystem::current_selected_game_object() {
    InputSystem* input = InputSystem::current();
    return input ? input->dispatcher().selected() : nullptr;
}

void EventSystem::set_selected_game_object(GameObject* object) {
    // Without an input system the request is dropped.
    if (InputSystem* input = InputSystem::current()) input->dispatcher().set_selected(object);
}

std::vector<RaycastResult> EventSystem::raycast_all(const Vector2& screen) {
    return UiElements::raycast(Engine::current(), screen);
}

}  // namespace engine
