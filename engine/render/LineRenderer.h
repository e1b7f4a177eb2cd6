#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A polyline through its points, in world space or in the object's local space.
class LineRenderer : public Renderer {
  public:
    float start_width = 0.1f;
    float end_width = 0.1f;
    Color start_color = Color::white();
    Color end_color = Color::white();
    bool use_world_space = true;
    bool loop = false;

    int position_count() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin; extra points are dropped.
    void set_position_count(int n);
    // Out of range: a warning, nothing changes (or the origin is read).
    void set_position(int index, const Vector3& p);
    Vector3 get_position(int index) const;
    void set_positions(std::vector<Vector3> points) { positions_ = std::move(points); }
    const std::vector<Vector3>& positions() const { return positions_; }
    // The points in world space, whichever space they are kept in.
    std::vector<Vector3> world_positions() const;
    // Width at a fraction 0..1 along the line.
    float width_at(float t) const;

    Bounds bounds() const override;

    static void register_type();

  private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
