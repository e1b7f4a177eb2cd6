/*
 * Keeps a box as its centre and half its size, and works out the corners when asked; growing it
 * goes through the corners and back.
 */
#pragma once

#include <algorithm>

#include "engine/Math.h"

namespace engine {

// An axis-aligned box in world units (renderer and collider extents).
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }

    // Expects lo <= hi on every axis, or the extents turn negative. From 1 to 5 gives centre 3 and
    // extent 2.
    static Bounds from_min_max(const Vector3& lo, const Vector3& hi) {
        Bounds b;
        b.center = (lo + hi) * 0.5f;
        b.extents = (hi - lo) * 0.5f;
        return b;
    }

    // Grows the box to hold p.
    void encapsulate(const Vector3& p) {
        // Both corners are copied first, because they derive from the fields about to be
        // overwritten.
        Vector3 lo = min(), hi = max();
        *this = from_min_max({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                             {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
};

}  // namespace engine
