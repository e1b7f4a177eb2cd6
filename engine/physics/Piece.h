#pragma once

// A shape placed by a transform, and whether two such overlap. The test is inline: a crowded trigger step
// makes hundreds of them, most of upright boxes and circles, which plain geometry tells without a call.

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace engine::physics_world {

// A shape placed by a transform, with what the overlap test reads of it worked out once: a fixture keeps its
// piece while its body does not move.
struct Piece {
    const b2Shape* shape = nullptr;  // null: to be worked out
    b2Transform xf;
    b2AABB box;  // tight, with the polygon skin
    bool circle = false, polygon = false;
    bool upright = false;  // an unturned rectangle in the world, from lo to hi
    b2Vec2 center{}, lo{}, hi{};
    bool box_shape = false;  // a rectangle along its body's axes, from box_lo to box_hi
    b2Vec2 box_lo{}, box_hi{};
    float reach = 0;   // the shape's size about its body
    float origin = 0;  // the body's distance from the origin, along the larger axis
    float radius = 0;  // a circle's
    float skin = 0;    // the shape's radius: a polygon's skin

    // Inline, so that a piece that only moved is set without a call.
    void set(const b2Shape& s, const b2Transform& x);
};

// What a piece keeps of its shape, worked out once for the shape (PhysicsQueries.cpp).
void reshape(Piece& p, const b2Shape& s);

inline float largest(const b2Vec2& v) {
    return std::max(std::fabs(v.x), std::fabs(v.y));
}

// Whether a rotation turns nothing: its sine is zero (of either sign) and its cosine one, told from their
// bits at once rather than by a comparison and a jump for each.
inline bool unturned(const b2Rot& q) {
    return ((std::bit_cast<uint32_t>(q.s) << 1) |
            (std::bit_cast<uint32_t>(q.c) ^ std::bit_cast<uint32_t>(1.0f))) == 0;
}

[[gnu::always_inline]] inline void Piece::set(const b2Shape& s, const b2Transform& x) {
    if (shape != &s) reshape(*this, s);
    xf = x;
    origin = largest(x.p);
    // An unturned rectangle (most colliders are): its sides in the world, and Box2D's own box of it.
    // Unturned, Box2D places each corner at its vertex plus the position, and adding the position keeps the
    // order of the corners, so the least and the most corner come out the same either way.
    upright = box_shape && unturned(x.q);
    if (upright) {
        lo = box_lo + x.p;
        hi = box_hi + x.p;
        const float r = skin;
        box.lowerBound = lo - b2Vec2(r, r);
        box.upperBound = hi + b2Vec2(r, r);
        return;
    }
    s.ComputeAABB(&box, x, 0);
    if (circle) center = b2Mul(x, static_cast<const b2CircleShape&>(s).m_p);
}

// What reads the shapes themselves, kept apart (PhysicsQueries.cpp), so that the plain cases need no stack:
// the turned cases, and Box2D's distance search for pieces too near touching to tell.
float turned_gap(const Piece& c, const Piece& p);
float turned_separation(const Piece& a, const Piece& b);
bool searched_overlap(const Piece& a, const Piece& b);

// Box2D's distance search is most of a crowded trigger step. Circles and polygons clearly apart or clearly
// overlapping are told by plain geometry; only pairs within this distance of touching, where the float error
// of either test could matter, are left to the search, so every answer is the search's own.
inline float unsure_within(float scale) {
    return 1e-4f * (1.0f + scale);
}

// As std::max and std::min, by value: which of two gaps is larger is a coin toss, and by value it is told
// without a jump.
inline float larger(float a, float b) {
    return a < b ? b : a;
}
inline float smaller(float a, float b) {
    return b < a ? b : a;
}
// As std::clamp, for lo <= hi.
inline float clamped(float v, float lo, float hi) {
    return smaller(larger(v, lo), hi);
}

// How far a point lies from a box: below zero inside.
inline float box_distance(const b2Vec2& lo, const b2Vec2& hi, const b2Vec2& c) {
    float inside = larger(larger(lo.x - c.x, c.x - hi.x), larger(lo.y - c.y, c.y - hi.y));
    if (inside <= 0) return inside;
    b2Vec2 nearest{clamped(c.x, lo.x, hi.x), clamped(c.y, lo.y, hi.y)};
    return b2Distance(c, nearest);
}

inline const b2PolygonShape& polygon_of(const Piece& p) {
    return static_cast<const b2PolygonShape&>(*p.shape);
}

// 1 overlapping, 0 apart, -1 too near touching to tell.
[[gnu::always_inline]] inline int clear_answer(const Piece& a, const Piece& b) {
    float scale = larger(a.origin, b.origin);
    float gap;  // the distance between the pieces (a bound of it for two polygons apart), below zero inside
    if (a.upright && b.upright) {
        scale += larger(a.reach, b.reach);
        gap = larger(larger(b.lo.x - a.hi.x, a.lo.x - b.hi.x), larger(b.lo.y - a.hi.y, a.lo.y - b.hi.y));
    } else if (a.circle && b.circle) {
        scale += larger(a.reach, b.reach);
        gap = b2Distance(a.center, b.center) - a.radius - b.radius;
    } else if (a.circle || b.circle) {
        const Piece& c = a.circle ? a : b;
        const Piece& p = a.circle ? b : a;
        if (!p.polygon) return -1;
        scale += larger(c.reach, p.reach);
        if (p.upright)
            gap = box_distance(p.lo, p.hi, c.center) - c.radius;
        else
            gap = turned_gap(c, p);
    } else {
        if (!a.polygon || !b.polygon || polygon_of(a).m_count < 3 || polygon_of(b).m_count < 3) return -1;
        scale += larger(a.reach, b.reach);
        gap = turned_separation(a, b);
    }
    if (!std::isfinite(gap)) return -1;
    // Apart or overlapping is a coin toss too: the answer is counted up rather than branched to.
    const float unsure = unsure_within(scale);
    return -1 + static_cast<int>(gap >= unsure) + 2 * static_cast<int>(gap <= -unsure);
}

// Exact overlap of two pieces: polygons without Box2D's skin, so that shapes a hair apart do not touch.
[[gnu::always_inline]] inline bool shapes_overlap(const Piece& a, const Piece& b) {
    if (int clear = clear_answer(a, b); clear >= 0) return clear == 1;
    return searched_overlap(a, b);
}

}  // namespace engine::physics_world
