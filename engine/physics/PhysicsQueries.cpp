#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_world;

namespace {

// Box2D wants a finite ray; nothing in a scene lies further away than this.
constexpr float kMaxRayDistance = 100000.0f;

bool in_mask(const Collider2D& c, int mask) {
    int layer = c.game_object().layer();
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mask) >> layer) & 1u);
}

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

namespace physics_world {

bool shapes_overlap(const b2Shape& sa, const b2Transform& xa, const b2Shape& sb, const b2Transform& xb) {
    b2DistanceInput in;
    in.proxyA.Set(&sa, 0);
    in.proxyB.Set(&sb, 0);
    if (sa.GetType() == b2Shape::e_polygon) in.proxyA.m_radius = 0;
    if (sb.GetType() == b2Shape::e_polygon) in.proxyB.m_radius = 0;
    in.transformA = xa;
    in.transformB = xb;
    in.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out.distance < 10.0f * b2_epsilon;
}

}  // namespace physics_world

std::vector<Collider2D*> PhysicsSystem::Impl::sorted_by_depth(std::vector<ColliderEntry*>& found) const {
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
    if (!(len > 0) || !std::isfinite(len) || !finite(origin)) return out;
    Vector2 d = direction / len;
    if (!(distance >= 0) || distance > kMaxRayDistance) distance = kMaxRayDistance;
    impl_->sync();

    struct Hit {
        Impl::ColliderEntry* entry;
        float distance;
        Vector2 point, normal;
    };
    std::vector<Hit> hits;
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
    query_aabb(impl_->world, box, [&](b2Fixture* f) {
        if (f->TestPoint(o)) record(Impl::entry_of(f), 0, origin, -d);
    });
    b2Vec2 end = to_b2(origin + d * distance);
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
    b2Transform at(to_b2(center), b2Rot(0));
    std::vector<Impl::ColliderEntry*> found;
    b2AABB box;
    box.lowerBound = to_b2(center) - b2Vec2(radius, radius);
    box.upperBound = to_b2(center) + b2Vec2(radius, radius);
    query_aabb(impl_->world, box, [&](b2Fixture* f) {
        Impl::ColliderEntry* e = Impl::entry_of(f);
        if (in_mask(*e->collider, layer_mask) &&
            shapes_overlap(circle, at, *f->GetShape(), f->GetBody()->GetTransform()))
            found.push_back(e);
    });
    return impl_->sorted_by_depth(found);
}

}  // namespace engine
