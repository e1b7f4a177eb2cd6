#include "engine/physics/CircleCollider2D.h"

namespace engine {

const std::vector<Collider2D::Shape>& CircleCollider2D::local_shapes() const {
    if (shapes_.empty()) shapes_.resize(1);
    Shape& s = shapes_[0];
    s.circle = true;
    s.center = offset_;
    s.radius = radius_;
    return shapes_;
}

}  // namespace engine
