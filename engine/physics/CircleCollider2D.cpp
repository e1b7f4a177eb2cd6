/*
 * Builds the circle's single piece on demand and reuses it while radius and offset keep the same
 * bits.
 */
#include "engine/physics/CircleCollider2D.h"

#include <bit>
#include <cstdint>

namespace engine {

namespace {

// Unlike ==, this finds a NaN equal to itself, so such a value does not force a rebuild on each
// call; 0 and -0 count as different.
bool same_bits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

}  // namespace

const std::vector<Collider2D::Shape>& CircleCollider2D::local_shapes() const {
    if (shaped_ && same_bits(shaped_offset_.x, offset_.x) && same_bits(shaped_offset_.y, offset_.y) &&
        same_bits(shaped_radius_, radius_))
        return shapes_;
    shaped_ = true;
    shaped_offset_ = offset_;
    shaped_radius_ = radius_;
    shapes_.resize(1);
    Shape& s = shapes_[0];
    s.circle = true;
    s.center = offset_;
    s.radius = radius_;
    reshaped();
    return shapes_;
}

}  // namespace engine
