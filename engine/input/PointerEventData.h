#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/input/RaycastResult.h"

namespace engine {

// The pointer as UI handlers see it. Positions are screen pixels, y up from the bottom-left.
struct PointerEventData {
    int pointer_id = 0;
    Vector2 position;
    Vector2 delta;  // since the previous frame
    Vector2 press_position;
    bool dragging = false;
    bool eligible_for_click = false;
    int click_count = 0;
    float click_time = 0;  // unscaled time of the last press

    Ref<GameObject> pointer_enter;      // the element the pointer is over
    Ref<GameObject> pointer_press;      // the element that took the press
    Ref<GameObject> raw_pointer_press;  // the element hit by the press, handler or not
    Ref<GameObject> pointer_drag;       // the element that takes the drag
    RaycastResult pointer_current_raycast;
    RaycastResult pointer_press_raycast;
    std::vector<Ref<GameObject>> hovered;

    // The camera showing the pressed element (null for an overlay): use it to turn the pointer into a point
    // on the element's plane.
    Camera* press_event_camera() const { return pointer_press_raycast.camera; }
    Camera* enter_event_camera() const { return pointer_current_raycast.camera; }
    bool is_pointer_moving() const { return delta.sqr_magnitude() > 0; }
};

}  // namespace engine
