#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A view of the world onto the whole screen. Screen points are pixels, y up from the bottom-left, with z the
// distance in front of the camera; viewport points run 0..1 across the screen. The camera looks along its
// transform's forward (+z) axis; its transform's scale plays no part, so a zero scale cannot produce NaN.
class Camera : public Behaviour {
  public:
    bool orthographic = true;
    float orthographic_size = 5;  // half the visible height in world units
    float field_of_view = 60;     // vertical, degrees, when not orthographic
    float near_clip_plane = 0.3f;
    float far_clip_plane = 1000;
    float depth = 0;  // cameras draw in ascending depth
    int culling_mask = -1;
    Color background_color{0.19f, 0.3f, 0.47f, 1};

    // The first enabled camera tagged "MainCamera", else the first enabled camera; null without one.
    static Camera* main();
    // Enabled cameras of the current engine, in ascending depth (ties in the order they were enabled).
    static std::vector<Camera*> all();

    // Screen width over height.
    float aspect() const;

    Vector3 screen_to_world_point(const Vector3& screen) const;
    Vector3 world_to_screen_point(const Vector3& world) const;
    Vector3 viewport_to_world_point(const Vector3& viewport) const;
    Vector3 world_to_viewport_point(const Vector3& world) const;

    void OnEnable() override;
    void OnDisable() override;

    static void register_type();

  private:
    // Half the visible width and height at a distance in front of the camera.
    Vector2 half_extent(float distance) const;
};

}  // namespace engine
