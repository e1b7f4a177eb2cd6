#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of `radius` around the collider's offset; the radius grows with the larger axis of the lossy
// scale.
class CircleCollider2D : public Collider2D {
  public:
    float radius() const { return radius_; }
    void set_radius(float r) { radius_ = r; }

    const std::vector<Shape>& local_shapes() const override;

  private:
    friend void register_physics_types();
    float radius_ = 0.5f;
    mutable std::vector<Shape> shapes_;
};

}  // namespace engine
