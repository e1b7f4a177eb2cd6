#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Camera;

// A UI element under a screen point.
struct RaycastResult {
    Ref<GameObject> game_object;
    Vector2 screen_position;
    Vector3 world_position;    // on the element's plane
    Camera* camera = nullptr;  // the camera showing it; null for a screen overlay
    int depth = 0;             // draw order, higher is in front
};

}  // namespace engine
