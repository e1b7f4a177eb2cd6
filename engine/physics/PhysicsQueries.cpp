/*
 * Answers point, circle and ray queries against the colliders, and supplies the narrow overlap
 * tests on pieces. A world query first brings the physics world up to date with sync(), then lets
 * Box2D's broad phase propose fixtures, filters them by layer mask and tests them exactly. Results
 * are per collider, not per fixture, so the hits of a collider built from several fixtures are
 * merged. The lists come out in a repeatable order: ray hits by distance, then depth, then
 * creation order, and overlaps by depth, then creation order.
 */
#include <box2d/b2_distance.h>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_world;

namespace {

// Box2D wants a finite ray; nothing in a scene lies further away than this.
constexpr float kMaxRayDistance = 100000.0f;

bool in_mask(const Collider2D& c, int mask) {
    int layer = c.game_object().layer();
    // The range test comes first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined. The cast to unsigned keeps layer 31, the sign bit of the int, an ordinary
    // bit. A mask of 5 (binary 101) lets layers 0 and 2 through.
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mask) >> layer) & 1u);
}

// Lets a lambda receive the fixtures a ray meets. Box2D reports them in tree order, not by
// distance, so the receiver has to do its own sorting.
template <class F>
class RayCallback : public b2RayCastCallback {
  public:
    explicit RayCallback(F fn) : fn_(std::move(fn)) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        fn_(f, point, normal, fraction);
        return 1.0f;  // go on without clipping: every collider along the ray is wanted
    }

  private:
    F fn_;
};

}  // namespace

namespace {

// The largest coordinate of a polygon's corners, about its body.
float extent(const b2PolygonShape& p) {
    float most = 0;
    for (int i = 0; i < p.m_count; ++i)
        most = std::max(most, std::max(std::fabs(p.m_vertices[i].x), std::fabs(p.m_vertices[i].y)));
    return most;
}

// How far a point lies from a polygon, both in the polygon's space: below zero inside.
float point_distance(const b2PolygonShape& p, const b2Vec2& c) {
    float outside = -std::numeric_limits<float>::max();
    for (int i = 0; i < p.m_count; ++i)
        outside = std::max(outside, b2Dot(p.m_normals[i], c - p.m_vertices[i]));
    // Inside, the largest signed plane distance is that of the nearest edge. Outside, it can fall
    // short near a corner: for a square with corners at ±1 and the point (2, 2) it gives 1, while
    // the corner is about 1.414 away. Hence the walk over the edges below.
    if (outside <= 0) return outside;
    float nearest = std::numeric_limits<float>::max();
    for (int i = 0; i < p.m_count; ++i) {
        const b2Vec2& a = p.m_vertices[i];
        b2Vec2 edge = p.m_vertices[i + 1 < p.m_count ? i + 1 : 0] - a;
        // t is where the point projects onto the edge, clamped to its two ends; the floor on the
        // divisor keeps a tiny edge from dividing by zero.
        float t = std::clamp(b2Dot(c - a, edge) / std::max(b2Dot(edge, edge), b2_epsilon), 0.0f, 1.0f);
        nearest = std::min(nearest, b2Distance(c, a + t * edge));
    }
    return nearest;
}

// The most any edge of `p` lies off the corners of `q`, placed by `q_in_p` in p's space: above zero, the
// polygons are apart by at least that; at or below zero on every edge of both, they overlap.
float separation(const b2PolygonShape& p, const b2PolygonShape& q, const b2Transform& q_in_p) {
    b2Vec2 corners[b2_maxPolygonVertices];
    for (int k = 0; k < q.m_count; ++k)
        corners[k] = b2Mul(q_in_p, q.m_vertices[k]);
    float most = -std::numeric_limits<float>::max();
    for (int i = 0; i < p.m_count; ++i) {
        // The corner of q lying deepest behind this edge decides: if even that one is in front,
        // the edge's line parts the two polygons.
        float least = std::numeric_limits<float>::max();
        for (int k = 0; k < q.m_count; ++k)
            least = std::min(least, b2Dot(p.m_normals[i], corners[k] - p.m_vertices[i]));
        most = std::max(most, least);
    }
    return most;
}

// A polygon that is a rectangle along its body's axes: its sides about the body.
bool body_box(const b2PolygonShape& p, b2Vec2& lo, b2Vec2& hi) {
    if (p.m_count != 4) return false;
    // The comparison with zero is exact, so a box turned slightly within its body does not count.
    // On a false return lo and hi are left untouched.
    for (int i = 0; i < 4; ++i)
        if (p.m_normals[i].x != 0 && p.m_normals[i].y != 0) return false;
    lo = hi = p.m_vertices[0];
    for (int i = 1; i < 4; ++i) {
        lo = b2Min(lo, p.m_vertices[i]);
        hi = b2Max(hi, p.m_vertices[i]);
    }
    return true;
}

}  // namespace

namespace physics_world {

// What a piece keeps of its shape, worked out once for the shape.
void reshape(Piece& p, const b2Shape& s) {
    // The piece keeps a pointer, not a copy, so the shape must outlive it.
    p.shape = &s;
    p.circle = s.GetType() == b2Shape::e_circle;
    p.polygon = s.GetType() == b2Shape::e_polygon;
    p.box_shape = false;
    p.skin = s.m_radius;
    if (p.circle) {
        const auto& c = static_cast<const b2CircleShape&>(s);
        // No coordinate of the circle, measured about the body's origin, exceeds this: the
        // centre's largest coordinate plus the radius.
        p.reach = largest(c.m_p) + c.m_radius;
        p.radius = c.m_radius;
    } else if (p.polygon) {
        const auto& poly = static_cast<const b2PolygonShape&>(s);
        p.reach = extent(poly);
        p.box_shape = body_box(poly, p.box_lo, p.box_hi);
    }
}

// Brings the circle's centre into the polygon's space, which leaves distances unchanged, and takes
// off the radius. A centre 1.5 away with a radius of 2 gives -0.5: they overlap.
float turned_gap(const Piece& c, const Piece& p) {
    return point_distance(polygon_of(p), b2MulT(p.xf, c.center)) - c.radius;
}

float turned_separation(const Piece& a, const Piece& b) {
    const b2PolygonShape& pa = polygon_of(a);
    const b2PolygonShape& pb = polygon_of(b);
    // The line that parts two polygons may run along an edge of either, so both sets of edges are
    // tried, each in its own polygon's space. A result above zero from one of them is enough to
    // show a gap.
    return std::max(separation(pa, pb, b2MulT(a.xf, b.xf)), separation(pb, pa, b2MulT(b.xf, a.xf)));
}

bool searched_overlap(const Piece& a, const Piece& b) {
    b2DistanceInput in;
    in.proxyA.Set(a.shape, 0);
    in.proxyB.Set(b.shape, 0);
    // Box2D gives polygons a thin skin as their radius. Zeroing it makes the test run on the true
    // corners, while a circle keeps its radius, which useRadii takes into account.
    if (a.polygon) in.proxyA.m_radius = 0;
    if (b.polygon) in.proxyB.m_radius = 0;
    in.transformA = a.xf;
    in.transformB = b.xf;
    in.useRadii = true;
    b2SimplexCache cache;
    // b2Distance reads the cache as a starting guess, so the count must be zero for a first call.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out.distance < 10.0f * b2_epsilon;
}

bool shapes_overlap(const b2Shape& sa, const b2Transform& xa, const b2Shape& sb, const b2Transform& xb) {
    Piece a, b;
    a.set(sa, xa);
    b.set(sb, xb);
    return shapes_overlap(a, b);
}

}  // namespace physics_world

// Brings the pieces to the transform xf and rebuilds the bound around them. pieces and fixtures
// run in parallel, index for index, and there must be at least one piece, since the bound starts
// from the first. A piece whose transform has the same bits is not worked out again.
void PhysicsSystem::Impl::repiece(ColliderEntry& e, const b2Transform& xf) {
    for (size_t i = 0; i < e.pieces.size(); ++i) {
        Piece& p = e.pieces[i];
        // A piece keeps its fixture's shape while the fixture lasts.
        if (!p.shape)
            p.set(*e.fixtures[i]->GetShape(), xf);
        else if (!same_bits(p.xf, xf))
            p.set(*p.shape, xf);
    }
    e.bound = e.pieces[0].box;
    for (size_t i = 1; i < e.pieces.size(); ++i)
        e.bound.Combine(e.pieces[i].box);
}

std::vector<Collider2D*> PhysicsSystem::Impl::sorted_by_depth(std::vector<ColliderEntry*>& found) const {
    // A collider is found once for each of its fixtures that matched, so {A, B, A} must shrink to
    // {A, B}. Sorting by address merely brings duplicates together for unique(); the order that
    // callers see comes from the second sort.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<std::pair<float, Collider2D*>> keyed;
    for (ColliderEntry* e : found)
        keyed.emplace_back(depth(*e->collider), e->collider);
    std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
        return x.first != y.first ? x.first < y.first : x.second->creation_order_ < y.second->creation_order_;
    });
    std::vector<Collider2D*> out;
    for (auto& [z, c] : keyed)
        out.push_back(c);
    return out;
}

bool PhysicsSystem::collider_contains(const Collider2D& collider, const Vector2& point) {
    impl_->sync();
    // The look-up follows the sync because the sync may drop entries and rebuild fixtures.
    Impl::ColliderEntry* e = impl_->find(collider);
    if (!e || !e->body() || !e->body()->IsEnabled()) return false;
    for (b2Fixture* f : e->fixtures)
        if (f->TestPoint(to_b2(point))) return true;
    return false;
}

std::vector<RaycastHit2D> PhysicsSystem::raycast_all(const Vector2& origin, const Vector2& direction,
                                                     float distance, int layer_mask) {
    std::vector<RaycastHit2D> out;
    float len = direction.magnitude();
    // Written as a negation so that a NaN length is turned away along with zero.
    if (!(len > 0) || !std::isfinite(len) || !finite(origin)) return out;
    Vector2 d = direction / len;
    // A negative, NaN or infinite distance means the longest ray: -1 becomes 100000.
    if (!(distance >= 0) || distance > kMaxRayDistance) distance = kMaxRayDistance;
    impl_->sync();

    struct Hit {
        Impl::ColliderEntry* entry;
        float distance;
        Vector2 point, normal;
    };
    std::vector<Hit> hits;
    // Keeps one hit per collider, the nearest, whatever order the fixtures are reported in.
    auto record = [&](Impl::ColliderEntry* e, float dist, Vector2 point, Vector2 normal) {
        if (!in_mask(*e->collider, layer_mask)) return;
        for (Hit& h : hits)
            if (h.entry == e) {
                if (dist < h.distance) h = {e, dist, point, normal};
                return;
            }
        hits.push_back({e, dist, point, normal});
    };
    b2Vec2 o = to_b2(origin);
    b2AABB box;
    box.lowerBound = o - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = o + b2Vec2(b2_epsilon, b2_epsilon);
    // Box2D's ray cast does not report a circle or polygon that the ray starts inside. Those are
    // gathered here at distance 0, with a normal facing back along the ray.
    query_aabb(impl_->world, box, [&](b2Fixture* f) {
        if (f->TestPoint(o)) record(Impl::entry_of(f), 0, origin, -d);
    });
    b2Vec2 end = to_b2(origin + d * distance);
    // Box2D asserts on a ray of no length; with a distance of 0 the colliders at the origin are
    // the whole answer.
    if ((end - o).LengthSquared() > 0) {
        RayCallback cb([&](b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) {
            record(Impl::entry_of(f), fraction * distance, from_b2(p), from_b2(n));
        });
        impl_->world.RayCast(&cb, o, end);
    }
    std::vector<std::pair<float, Hit>> keyed;
    for (Hit& h : hits)
        keyed.emplace_back(Impl::depth(*h.entry->collider), h);
    std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
        if (x.second.distance != y.second.distance) return x.second.distance < y.second.distance;
        if (x.first != y.first) return x.first < y.first;
        return x.second.entry->collider->creation_order_ < y.second.entry->collider->creation_order_;
    });
    for (auto& [z, h] : keyed) {
        RaycastHit2D r;
        r.collider = Ref<Collider2D>(h.entry->collider);
        if (h.entry->attached) r.rigidbody = Ref<Rigidbody2D>(h.entry->attached->rb);
        r.point = h.point;
        r.normal = h.normal;
        r.distance = h.distance;
        // Relative to the distance after limiting: a hit at 50 on an unlimited ray gives 50 /
        // 100000 = 0.0005. The test avoids 0 / 0 for a ray of no length.
        r.fraction = distance > 0 ? h.distance / distance : 0;
        out.push_back(r);
    }
    return out;
}

std::vector<Collider2D*> PhysicsSystem::overlap_point_all(const Vector2& point, int layer_mask) {
    if (!finite(point)) return {};
    impl_->sync();
    std::vector<Impl::ColliderEntry*> found;
    b2Vec2 p = to_b2(point);
    b2AABB box;
    box.lowerBound = p - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = p + b2Vec2(b2_epsilon, b2_epsilon);
    query_aabb(impl_->world, box, [&](b2Fixture* f) {
        Impl::ColliderEntry* e = Impl::entry_of(f);
        if (in_mask(*e->collider, layer_mask) && f->TestPoint(p)) found.push_back(e);
    });
    return impl_->sorted_by_depth(found);
}

std::vector<Collider2D*> PhysicsSystem::overlap_circle_all(const Vector2& center, float radius,
                                                           int layer_mask) {
    if (!finite(center) || !(radius >= 0) || !std::isfinite(radius)) return {};
    if (radius == 0) return overlap_point_all(center, layer_mask);
    impl_->sync();
    b2CircleShape circle;
    circle.m_radius = radius;
    // The circle's own centre stays at zero, so this transform alone places it.
    b2Transform at(to_b2(center), b2Rot(0));
    std::vector<Impl::ColliderEntry*> found;
    b2AABB box;
    box.lowerBound = to_b2(center) - b2Vec2(radius, radius);
    box.upperBound = to_b2(center) + b2Vec2(radius, radius);
    query_aabb(impl_->world, box, [&](b2Fixture* f) {
        Impl::ColliderEntry* e = Impl::entry_of(f);
        // The broad phase compares boxes, and enlarged ones at that, so a fixture near the
        // circle's box may still miss the circle; the shapes themselves decide.
        if (in_mask(*e->collider, layer_mask) &&
            shapes_overlap(circle, at, *f->GetShape(), f->GetBody()->GetTransform()))
            found.push_back(e);
    });
    return impl_->sorted_by_depth(found);
}

}  // namespace engine
