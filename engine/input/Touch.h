#pragma once

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, as seen in this frame. Positions are screen pixels, y up from the bottom-left.
struct Touch {
    int finger_id = 0;
    Vector2 position;
    Vector2 delta_position;
    TouchPhase phase = TouchPhase::Began;
    int tap_count = 1;
};

}  // namespace engine
