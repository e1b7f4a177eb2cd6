/*
 * Turns a polygon outline, shifted by its offset, into counter-clockwise convex shapes and keeps
 * them until the points or the offset differ. The outline is first cleaned of near-duplicate
 * points, checked for area and put in counter-clockwise order; only then is it split, because the
 * corner tests read a positive cross product as a convex corner. A convex outline is cut into a
 * fan, a concave one is clipped ear by ear into triangles.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Shape = Collider2D::Shape;

// Twice the signed area of the triangle o, a, b: positive for a left turn, zero on a straight
// line. (0,0), (1,0), (0,1) gives 1.
float cross(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float signed_area(const std::vector<Vector2>& p) {
    float s = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& a = p[i];
        const Vector2& b = p[(i + 1) % p.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}

// Points along a straight edge give zero and still count as convex. The outline must run
// counter-clockwise, or an ordinary convex one would fail.
bool is_convex(const std::vector<Vector2>& p) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        if (cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0) return false;
    return true;
}

bool inside_triangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

Shape piece(std::initializer_list<Vector2> pts) {
    Shape s;
    for (const Vector2& v : pts)
        s.points[s.count++] = v;
    return s;
}

// Counter-clockwise outline into convex pieces of at most kMaxPoints points.
void split(const std::vector<Vector2>& p, std::vector<Shape>& out) {
    if (is_convex(p)) {
        // A fan of convex runs: every run of a convex polygon is convex itself.
        for (size_t first = 1; first + 1 < p.size(); first += Collider2D::kMaxPoints - 2) {
            // Each run restarts at p[0] and at the last point of the run before, so neighbours
            // share a diagonal and leave no gap. With a limit of eight, ten points give 0 to 7,
            // then 0, 7, 8, 9.
            Shape s;
            s.points[s.count++] = p[0];
            for (size_t i = first; i < p.size() && s.count < Collider2D::kMaxPoints; ++i)
                s.points[s.count++] = p[i];
            out.push_back(s);
        }
        return;
    }
    std::vector<size_t> idx(p.size());
    for (size_t i = 0; i < idx.size(); ++i)
        idx[i] = i;
    while (idx.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            size_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            const Vector2 &a = p[ia], &b = p[ib], &c = p[ic];
            // A reflex or straight corner cannot be an ear.
            if (cross(a, b, c) <= 0) continue;
            bool ear = true;
            // The test includes the triangle's edges, so a point merely touching the triangle also
            // blocks the ear.
            for (size_t j : idx)
                if (j != ia && j != ib && j != ic && inside_triangle(p[j], a, b, c)) {
                    ear = false;
                    break;
                }
            if (!ear) continue;
            out.push_back(piece({a, b, c}));
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) return;  // a self-crossing outline: keep the pieces found so far
    }
    // The last three points are added only if they still span some area.
    if (cross(p[idx[0]], p[idx[1]], p[idx[2]]) > 0) out.push_back(piece({p[idx[0]], p[idx[1]], p[idx[2]]}));
}

}  // namespace

const std::vector<Collider2D::Shape>& PolygonCollider2D::local_shapes() const {
    if (shaped_ && shaped_points_ == points_ && shaped_offset_ == offset_) return shapes_;
    // The inputs are recorded before any early return, so a rejected outline is remembered as an
    // empty list too.
    shaped_ = true;
    shaped_points_ = points_;
    shaped_offset_ = offset_;
    shapes_.clear();
    reshaped();
    std::vector<Vector2> p;
    for (const Vector2& v : points_) {
        Vector2 q = v + offset_;
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) return shapes_;
        if (p.empty() || (q - p.back()).sqr_magnitude() > 1e-12f) p.push_back(q);
    }
    // Drops an end point that repeats the start, since the outline closes by itself.
    while (p.size() > 1 && (p.front() - p.back()).sqr_magnitude() <= 1e-12f)
        p.pop_back();
    if (p.size() < 3) return shapes_;
    float area = signed_area(p);
    if (std::fabs(area) < 1e-12f) return shapes_;
    if (area < 0) std::reverse(p.begin(), p.end());
    split(p, shapes_);
    return shapes_;
}

}  // namespace engine
