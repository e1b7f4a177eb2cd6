/*
 * Answers the input code's questions about what lies under the pointer by forwarding them to the
 * canvas layout, the UI hit test, the collider picker and the event system. It keeps no state of
 * its own.
 */
#include "engine/ui/UiPointerTargets.h"

#include "engine/input/Handlers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColliderPicker.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiElements.h"

namespace engine {

void UiPointerTargets::prepare(Engine& engine) {
    Canvas::place_all(engine);
}

std::optional<RaycastResult> UiPointerTargets::element_at(Engine& engine, const Vector2& screen) {
    return UiElements::raycast_front(engine, screen);
}

GameObject* UiPointerTargets::collider_at(Engine& engine, const Vector2& screen) {
    return ColliderPicker::pick(engine, screen);
}

GameObject* UiPointerTargets::selectable_of(GameObject* object) {
    return pointer_handler_of<Selectable>(object);
}

int UiPointerTargets::drag_threshold(Engine&) {
    EventSystem* es = EventSystem::current();
    // A scene without a current event system still gets a usable threshold.
    return es ? es->pixel_drag_threshold : kDefaultDragThreshold;
}

}  // namespace engine
