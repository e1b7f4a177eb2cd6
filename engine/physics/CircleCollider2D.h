#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of `radius` around the collider's offset; the radius grows with the larger axis of the lossy
// scale.
class CircleCollider2D : public Collider2D {
  public:
    float radius() const { return radius_; }
    void set_radius(float r) {
        radius_ = r;
        changed();
    }

    const std::vector<Shape>& local_shapes() const override;

  private:
    friend void register_physics_types();
    // What the shape was made from lies beside the radius, so that a check that it still holds reads one
    // cache line of the collider.
    float radius_ = 0.5f;
    mutable float shaped_radius_ = 0;
    mutable Vector2 shaped_offset_{};
    mutable bool shaped_ = false;
    mutable std::vector<Shape> shapes_;
};

}  // namespace engine
