#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/input/PointerTargets.h"
#include "engine/input/RaycastResult.h"

namespace engine {

class GameObject;

// The scene's pointer settings, and the game's questions about the pointer and the UI. Pointer events flow
// whether or not a scene holds one; the queries are about the current engine.
class EventSystem : public Behaviour {
  public:
    static constexpr int kDefaultDragThreshold = PointerTargets::kDefaultDragThreshold;
    int pixel_drag_threshold = kDefaultDragThreshold;  // pixels from the press before a drag begins

    // The first enabled event system of the current engine; null when there is none.
    static EventSystem* current();
    // Whether the pointer is over a UI element that catches it.
    static bool is_pointer_over_game_object();
    // The selectable last pressed (null after a press elsewhere).
    static GameObject* current_selected_game_object();
    static void set_selected_game_object(GameObject* object);
    // UI raycast targets under a screen point, front to back.
    static std::vector<RaycastResult> raycast_all(const Vector2& screen);
};

}  // namespace engine
