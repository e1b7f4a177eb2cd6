#pragma once

#include <optional>

#include "engine/Math.h"
#include "engine/input/RaycastResult.h"

namespace engine {

class Engine;
class GameObject;

// What the pointer can hit. The input owns the rules of pointer events (press, click, drag, enter and exit,
// the OnMouse callbacks); the UI tells it what lies under the pointer and registers itself as the engine's
// targets (install_default_systems). Without targets the pointer hits nothing.
class PointerTargets {
  public:
    static constexpr int kDefaultDragThreshold = 10;

    virtual ~PointerTargets() = default;
    // Once a frame, before the pointer is tested (the UI places its screen canvases).
    virtual void prepare(Engine& engine) = 0;
    // The UI element in front under a screen point that catches the pointer; none when there is none.
    virtual std::optional<RaycastResult> element_at(Engine& engine, const Vector2& screen) = 0;
    // The object whose 2D collider is under a screen point, for the OnMouse callbacks; null when none.
    virtual GameObject* collider_at(Engine& engine, const Vector2& screen) = 0;
    // The object on or above `object` that keeps the selection when pressed; null when none.
    virtual GameObject* selectable_of(GameObject* object) = 0;
    // Pixels the pointer travels from the press before a drag begins.
    virtual int drag_threshold(Engine& engine) = 0;
};

}  // namespace engine
