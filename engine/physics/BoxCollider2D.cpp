/*
 * Builds the box's single four-point piece on demand and rebuilds it only when size or offset
 * differs from the values it was made from.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

const std::vector<Collider2D::Shape>& BoxCollider2D::local_shapes() const {
    if (shaped_ && shaped_size_ == size_ && shaped_offset_ == offset_) return shapes_;
    shaped_ = true;
    shaped_size_ = size_;
    shaped_offset_ = offset_;
    Vector2 h = size_ / 2;
    Shape s;
    s.count = 4;
    // Size (2, 4) at offset (1, 0) gives (0, -2), (2, -2), (2, 2), (0, 2).
    s.points = {offset_ + Vector2{-h.x, -h.y}, offset_ + Vector2{h.x, -h.y}, offset_ + Vector2{h.x, h.y},
                offset_ + Vector2{-h.x, h.y}};
    shapes_.assign(1, s);
    reshaped();
    return shapes_;
}

}  // namespace engine
