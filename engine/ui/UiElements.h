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

    // Enabled graphics on active objects of enabled canvases, back to front.
    static std::vector<Item> collect(Engine& engine);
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
