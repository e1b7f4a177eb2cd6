#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` centred on the collider's offset.
class BoxCollider2D : public Collider2D {
  public:
    Vector2 size() const { return size_; }
    void set_size(const Vector2& s) {
        size_ = s;
        changed();
    }

    const std::vector<Shape>& local_shapes() const override;

  private:
    friend void register_physics_types();
    // What the shapes were made from lies beside the size, so that a check that they still hold reads one
    // cache line of the collider.
    Vector2 size_{1, 1};
    mutable Vector2 shaped_size_{}, shaped_offset_{};
    mutable bool shaped_ = false;
    mutable std::vector<Shape> shapes_;
};

}  // namespace engine
