#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

// A map of the game's plane, (x, y) -> (a x + b y + tx, c x + d y + ty): how a transform places a shape.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 apply(const Vector2& p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Vector2 apply_linear(const Vector2& v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    // This map after `o`.
    Affine2D operator*(const Affine2D& o) const;
    Affine2D linear() const { return {a, b, c, d, 0, 0}; }
    // The longest image of a unit axis: how much a circle's radius grows.
    float max_axis_scale() const;
    bool finite() const;

    static Affine2D rotation(float radians);
    // Local space of `t` to world space.
    static Affine2D world(const Transform& t);
    // Local space of `t` to the local space of its ancestor `top` (top's own placement left out).
    static Affine2D relative(const Transform& t, const Transform& top);
    // World angle of the x axis of `t` in radians, from its rotation only (scale does not flip it).
    static float world_angle(const Transform& t);
};

// Where a transform stands in the world as a body sees it: world(), world_angle() and the map from its local
// space into the axes of a body at that angle. Kept for the rotation and scale it came from, so that a
// transform without a parent that only moved is placed without the matrices and the trigonometry, to the same
// bits.
class Placement {
  public:
    Affine2D world;
    float angle = 0;
    Affine2D to_body;  // rotation(-angle) * world.linear()

    void update(const Transform& t) {
        // A root's world map is its local one: the translation is its position as it stands.
        if (kept_ && !t.parent()) {
            const Quaternion q = t.local_rotation();
            const Vector3 s = t.local_scale();
            if (std::memcmp(&q, &rotation_, sizeof q) == 0 && std::memcmp(&s, &scale_, sizeof s) == 0) {
                const Vector3 p = t.local_position();
                world.tx = p.x;
                world.ty = p.y;
                return;
            }
        }
        work_out(t);
    }
    // world.finite() && std::isfinite(angle)
    bool finite() const { return turn_finite_ && std::isfinite(world.tx) && std::isfinite(world.ty); }
    // Changes whenever world's linear part, angle or to_body may have changed.
    uint64_t turns() const { return turns_; }

  private:
    void work_out(const Transform& t);

    bool kept_ = false;  // world's linear part, angle and to_body are those of rotation_ and scale_
    Quaternion rotation_;
    Vector3 scale_;
    bool turn_finite_ = true;
    uint64_t turns_ = 0;
};

}  // namespace engine
