#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/input/RaycastResult.h"

namespace engine {

class Camera;
class Canvas;
class Engine;
class GameObject;
class Graphic;
class ParticleSystem;

// The drawn UI of an engine in draw order, and the pointer test against it. Elements draw canvas by canvas
// (see Canvas::root_canvases), a nested canvas with its own sorting by its sort order, and inside a canvas in
// hierarchy order, so a later sibling draws over an earlier one.
class UiElements {
  public:
    struct Item {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;         // the root canvas
        Camera* camera = nullptr;         // null for a screen overlay
        std::array<Vector3, 4> world{};   // corners bottom-left, top-left, top-right, bottom-right
        std::array<Vector2, 4> screen{};  // the same corners in screen pixels
        float group_alpha = 1;
        bool blocks_raycasts = true;
        int depth = 0;  // position in draw order
    };

    // A particle system inside a canvas: it draws among the canvas's elements, after the element at `after`
    // in the collected order (-1: before them all), so an effect in a canvas shows over the pictures before
    // it.
    struct Particles {
        ParticleSystem* system = nullptr;
        int after = -1;
    };

    // Enabled graphics on active objects of enabled canvases, back to front; with `particles`, also the
    // enabled particle systems met on the way.
    static std::vector<Item> collect(Engine& engine, std::vector<Particles>* particles = nullptr);
    // Raycast targets under a screen point, front to back.
    static std::vector<RaycastResult> raycast(Engine& engine, const Vector2& screen);
    // The first of them, found without testing the ones behind it.
    static std::optional<RaycastResult> raycast_front(Engine& engine, const Vector2& screen);
    // Where an object shows on the screen: the centre of a UI element's rectangle, else the main camera's
    // view of its position (for scripted taps and drags). None without a camera to see it.
    static std::optional<Vector2> screen_point_of(const GameObject& object);
    // Whether a screen point lies inside a drawn quad (either winding; a collapsed quad holds nothing).
    static bool quad_contains(const std::array<Vector2, 4>& quad, const Vector2& p);
};

}  // namespace engine
