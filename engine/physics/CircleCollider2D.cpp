#include "engine/physics/CircleCollider2D.h"

#include <bit>
#include <cstdint>

namespace engine {

namespace {

bool same_bits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

}  // namespace

const std::vector<Collider2D::Shape>& CircleCollider2D::local_shapes() const {
    if (!shapes_.empty()) {
        const Shape& s = shapes_[0];
        if (same_bits(s.center.x, offset_.x) && same_bits(s.center.y, offset_.y) &&
            same_bits(s.radius, radius_))
            return shapes_;
    }
    shapes_.resize(1);
    Shape& s = shapes_[0];
    s.circle = true;
    s.center = offset_;
    s.radius = radius_;
    reshaped();
    return shapes_;
}

}  // namespace engine
