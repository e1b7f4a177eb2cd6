#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A simple polygon through `points` (local space, shifted by the offset). Concave outlines and outlines of
// more than eight points are split into convex pieces.
class PolygonCollider2D : public Collider2D {
  public:
    const std::vector<Vector2>& points() const { return points_; }
    void set_points(std::vector<Vector2> p) {
        points_ = std::move(p);
        changed();
    }

    const std::vector<Shape>& local_shapes() const override;

  private:
    friend void register_physics_types();
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    mutable std::vector<Shape> shapes_;
    mutable std::vector<Vector2> shaped_points_;
    mutable Vector2 shaped_offset_{};
    mutable bool shaped_ = false;
};

}  // namespace engine
