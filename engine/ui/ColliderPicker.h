#pragma once

#include "engine/Math.h"

namespace engine {

class Engine;
class GameObject;

// The object whose 2D collider is under a screen point, as the cameras see it (the deepest camera first;
// within a camera the collider nearest the camera). Objects on layer 2 ("Ignore Raycast") are never picked.
class ColliderPicker {
  public:
    static GameObject* pick(Engine& engine, const Vector2& screen);
};

}  // namespace engine
