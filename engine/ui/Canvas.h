#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Camera;
class Engine;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

// The root of a UI tree. A screen overlay puts its elements in pixel space over everything; a camera canvas
// stands `plane_distance` in front of its camera, scaled so that it fills the view (its elements live in the
// world, so they can carry 2D colliders and follow the pointer's world point); a world-space canvas is placed
// by its own transform. Screen-space canvases are sized by the screen and the scale mode.
class Canvas : public Behaviour {
  public:
    RenderMode render_mode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> world_camera;  // camera and world modes; the main camera when unset
    float plane_distance = 100;
    int sort_order = 0;
    bool override_sorting = false;  // a nested canvas sorts by its own sort_order
    std::string sorting_layer_name = "Default";
    ScaleMode ui_scale_mode = ScaleMode::ConstantPixelSize;
    float scale_factor = 1;
    Vector2 reference_resolution{800, 600};
    float match_width_or_height = 0;  // 0 matches the width, 1 the height, in log space

    // No enabled canvas above this one.
    bool is_root() const;
    Canvas* root_canvas();
    // True for screen overlay canvases, and for camera canvases that have no camera to stand in front of.
    bool is_overlay() const;
    // The camera that shows this canvas's elements; null for an overlay.
    Camera* event_camera() const;
    // Canvas units per pixel, always above 0.
    float effective_scale_factor() const;
    // The size of a screen-space root canvas, in canvas units.
    Vector2 screen_size_in_units() const;
    // The sort order that applies to this canvas's elements (a nested canvas inherits its parent's).
    int effective_sort_order() const;

    // Moves a screen-space root canvas over the screen or in front of its camera.
    void place();
    // Places every root canvas of the engine (each frame, before pointer events).
    static void place_all(Engine& engine);
    // Enabled root canvases of the engine, back to front: cameras' canvases first, overlays last, each by
    // sort order, then in hierarchy order.
    static std::vector<Canvas*> root_canvases(Engine& engine);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
