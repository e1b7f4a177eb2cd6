#include "engine/physics/PhysicsSystem.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/physics/Affine2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

using Shape = Collider2D::Shape;

// Box2D wants a finite ray; nothing in a scene lies further away than this.
constexpr float kMaxRayDistance = 100000.0f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.4f;

b2Vec2 to_b2(const Vector2& v) {
    return {v.x, v.y};
}
Vector2 from_b2(const b2Vec2& v) {
    return {v.x, v.y};
}

bool finite(const Vector2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Box2D asserts on slivers and welded points, so such pieces are left out (a collider scaled to zero on an
// axis touches nothing).
bool usable_piece(const Shape& s) {
    if (s.circle) return finite(s.center) && std::isfinite(s.radius) && s.radius > 0;
    if (s.count < 3) return false;
    float area = 0;
    for (int i = 0; i < s.count; ++i) {
        if (!finite(s.points[i])) return false;
        for (int j = i + 1; j < s.count; ++j)
            if ((s.points[i] - s.points[j]).sqr_magnitude() <= b2_linearSlop * b2_linearSlop) return false;
        const Vector2& a = s.points[i];
        const Vector2& b = s.points[(i + 1) % s.count];
        area += a.x * b.y - b.x * a.y;
    }
    return std::fabs(area) / 2 > b2_linearSlop * b2_linearSlop;
}

bool close(float x, float y) {
    return std::fabs(x - y) <= 1e-5f * (1.0f + std::max(std::fabs(x), std::fabs(y)));
}
bool close(const Vector2& a, const Vector2& b) {
    return close(a.x, b.x) && close(a.y, b.y);
}

// Shapes within rounding noise of the built ones keep their fixtures: rebuilding costs a broad-phase update.
bool same_shapes(const std::vector<Shape>& a, const std::vector<Shape>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const Shape &x = a[i], &y = b[i];
        if (x.circle != y.circle || x.count != y.count) return false;
        if (x.circle && (!close(x.center, y.center) || !close(x.radius, y.radius))) return false;
        for (int k = 0; k < x.count; ++k)
            if (!close(x.points[k], y.points[k])) return false;
    }
    return true;
}

bool in_mask(const Collider2D& c, int mask) {
    int layer = c.game_object().layer();
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mask) >> layer) & 1u);
}

// Exact overlap of two shapes: polygons without Box2D's skin, so that shapes a hair apart do not touch.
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

b2AABB tight_box(b2Fixture* f) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    return box;
}

bool fixtures_overlap(b2Fixture* fa, const b2AABB& box_a, b2Fixture* fb) {
    if (!b2TestOverlap(box_a, tight_box(fb))) return false;
    return shapes_overlap(*fa->GetShape(), fa->GetBody()->GetTransform(), *fb->GetShape(),
                          fb->GetBody()->GetTransform());
}

template <class F>
class QueryCallback : public b2QueryCallback {
  public:
    explicit QueryCallback(F fn) : fn_(std::move(fn)) {}
    bool ReportFixture(b2Fixture* f) override {
        fn_(f);
        return true;
    }

  private:
    F fn_;
};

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

template <class F>
void query_aabb(b2World& world, const b2AABB& box, F fn) {
    QueryCallback<F> cb(std::move(fn));
    world.QueryAABB(&cb, box);
}

enum class Phase { Enter, Stay, Exit };

}  // namespace

struct PhysicsSystem::Impl {
    struct BodyEntry;

    struct ColliderEntry {
        Collider2D* collider = nullptr;
        BodyEntry* attached = nullptr;
        b2Body* own_body = nullptr;  // a static body of its own while no rigid body carries it
        std::vector<b2Fixture*> fixtures;
        std::vector<Shape> built;  // body-local pieces the fixtures were made from
        std::vector<Shape> scratch;
        bool has_fixtures = false;
        bool built_trigger = false;
        bool own_placed = false;
        uint64_t seen = 0;  // the last trigger search that listed this collider
        Vector2 own_position{};
        float own_angle = 0;
        b2Body* body() const { return attached ? attached->body : own_body; }
    };

    struct BodyEntry {
        Rigidbody2D* rb = nullptr;
        b2Body* body = nullptr;
        bool placed = false;
        Vector2 synced_position{};  // where the transform stood when the body was last placed or moved it
        float synced_angle = 0;
        Affine2D to_body;  // the object's local space to the body's (scale and flips)
        b2Vec2 pre_position{};
        float pre_angle = 0;
        Vector2 step_velocity{};
        bool moving = false, turning = false;
        Vector2 move_target{}, keep_velocity{};
        float turn_target = 0, keep_angular = 0;
        bool mass_dirty = true;
        float applied_mass = -1;
    };

    struct Side {
        Ref<Collider2D> collider;
        Ref<Rigidbody2D> rb;
        Vector2 velocity{};
    };

    struct Contact {
        uint64_t ka = 0, kb = 0;  // creation order of a and b, ka < kb
        bool trigger = false;
        Side a, b;
        std::vector<ContactPoint2D> points;  // normals point from a to b
        bool operator<(const Contact& o) const { return ka != o.ka ? ka < o.ka : kb < o.kb; }
        bool same_pair(const Contact& o) const { return ka == o.ka && kb == o.kb; }
        bool involves(const Collider2D* c) const { return a.collider.get() == c || b.collider.get() == c; }
    };

    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<std::unique_ptr<ColliderEntry>> colliders;  // creation order
    std::unordered_map<const Collider2D*, ColliderEntry*> collider_index;
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::unordered_map<const GameObject*, BodyEntry*> body_index;
    std::vector<Contact> contacts;  // sorted
    uint64_t search = 0;
    // Objects being torn down: deactivation leaves their active flag set, but they hear no more contacts.
    std::vector<std::shared_ptr<Lifeline>> dying;

    Impl() { world.SetAllowSleeping(false); }

    static ColliderEntry* entry_of(b2Fixture* f) {
        return reinterpret_cast<ColliderEntry*>(f->GetUserData().pointer);
    }

    ColliderEntry* find(const Collider2D& c) const {
        auto it = collider_index.find(&c);
        return it == collider_index.end() ? nullptr : it->second;
    }

    BodyEntry* attachment(const Collider2D& c) const {
        if (body_index.empty()) return nullptr;
        for (const Transform* t = &c.transform(); t; t = t->parent()) {
            auto it = body_index.find(&t->game_object());
            if (it != body_index.end()) return it->second;
        }
        return nullptr;
    }

    void drop_fixtures(ColliderEntry& e) {
        for (b2Fixture* f : e.fixtures)
            f->GetBody()->DestroyFixture(f);
        e.fixtures.clear();
        e.has_fixtures = false;
        if (e.attached) e.attached->mass_dirty = true;
    }

    void release(ColliderEntry& e) {
        drop_fixtures(e);
        if (e.own_body) world.DestroyBody(e.own_body);
        e.own_body = nullptr;
    }

    // ---- transforms -> world

    void place_body(BodyEntry& e) {
        Rigidbody2D& rb = *e.rb;
        Transform& t = rb.transform();
        b2BodyType type = rb.body_type_ == RigidbodyType2D::Static      ? b2_staticBody
                          : rb.body_type_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                        : b2_dynamicBody;
        if (!e.body) {
            b2BodyDef def;
            def.type = type;
            e.body = world.CreateBody(&def);
            e.placed = false;
            e.mass_dirty = true;
        }
        if (e.body->GetType() != type) {
            e.body->SetType(type);
            e.mass_dirty = true;
        }
        if (e.body->IsEnabled() != rb.simulated_) e.body->SetEnabled(rb.simulated_);
        bool fixed = has_constraint(rb.constraints_, RigidbodyConstraints2D::FreezeRotation);
        if (e.body->IsFixedRotation() != fixed) {
            e.body->SetFixedRotation(fixed);
            e.mass_dirty = true;
        }
        Affine2D w = Affine2D::world(t);
        float angle = Affine2D::world_angle(t);
        Vector2 p{w.tx, w.ty};
        if (!w.finite() || !std::isfinite(angle)) return;
        e.to_body = Affine2D::rotation(-angle) * w.linear();
        if (!e.placed || p != e.synced_position || angle != e.synced_angle) {
            e.body->SetTransform(to_b2(p), angle);
            e.synced_position = p;
            e.synced_angle = angle;
            e.placed = true;
        }
    }

    void place_collider(ColliderEntry& e) {
        Collider2D& c = *e.collider;
        BodyEntry* att = attachment(c);
        if (att != e.attached) {
            drop_fixtures(e);
            if (att && e.own_body) {
                world.DestroyBody(e.own_body);
                e.own_body = nullptr;
            }
            e.attached = att;
        }
        Affine2D m;
        if (att) {
            m = att->to_body;
            if (&c.transform() != &att->rb->transform())
                m = m * Affine2D::relative(c.transform(), att->rb->transform());
        } else {
            if (!e.own_body) {
                b2BodyDef def;
                def.type = b2_staticBody;
                e.own_body = world.CreateBody(&def);
                e.own_placed = false;
            }
            Affine2D w = Affine2D::world(c.transform());
            float angle = Affine2D::world_angle(c.transform());
            Vector2 p{w.tx, w.ty};
            if (w.finite() && std::isfinite(angle) &&
                (!e.own_placed || p != e.own_position || angle != e.own_angle)) {
                e.own_body->SetTransform(to_b2(p), angle);
                e.own_position = p;
                e.own_angle = angle;
                e.own_placed = true;
            }
            m = Affine2D::rotation(-angle) * w.linear();
        }
        e.scratch.clear();
        if (m.finite()) {
            for (const Shape& s : c.local_shapes()) {
                Shape out = s;
                if (s.circle) {
                    out.center = m.apply(s.center);
                    out.radius = s.radius * m.max_axis_scale();
                } else {
                    for (int i = 0; i < s.count; ++i)
                        out.points[i] = m.apply(s.points[i]);
                }
                if (usable_piece(out)) e.scratch.push_back(out);
            }
        }
        if (e.has_fixtures && e.built_trigger == c.is_trigger_ && same_shapes(e.scratch, e.built)) return;
        drop_fixtures(e);
        b2Body* body = e.body();
        for (const Shape& s : e.scratch) {
            b2CircleShape circle;
            b2PolygonShape polygon;
            b2FixtureDef def;
            if (s.circle) {
                circle.m_p = to_b2(s.center);
                circle.m_radius = s.radius;
                def.shape = &circle;
            } else {
                b2Vec2 pts[Collider2D::kMaxPoints];
                for (int i = 0; i < s.count; ++i)
                    pts[i] = to_b2(s.points[i]);
                polygon.Set(pts, s.count);
                def.shape = &polygon;
            }
            def.density = 1;
            def.friction = kFriction;
            def.isSensor = c.is_trigger_;
            // Trigger overlaps are found here, not by Box2D's contact manager (which skips kinematic pairs).
            if (c.is_trigger_) def.filter.maskBits = 0;
            def.userData.pointer = reinterpret_cast<uintptr_t>(&e);
            e.fixtures.push_back(body->CreateFixture(&def));
        }
        e.built = e.scratch;
        e.built_trigger = c.is_trigger_;
        e.has_fixtures = true;
        if (e.attached) e.attached->mass_dirty = true;
    }

    void apply_mass(BodyEntry& e) {
        Rigidbody2D& rb = *e.rb;
        if (!e.mass_dirty && e.applied_mass == rb.mass_) return;
        e.mass_dirty = false;
        e.applied_mass = rb.mass_;
        if (e.body->GetType() != b2_dynamicBody) return;
        e.body->ResetMassData();
        b2MassData md;
        e.body->GetMassData(&md);
        if (md.mass > 0) {
            md.I *= rb.mass_ / md.mass;
        } else {
            md.center.SetZero();
            md.I = rb.mass_;
        }
        md.mass = rb.mass_;
        e.body->SetMassData(&md);
    }

    void sync() {
        for (auto& b : bodies)
            place_body(*b);
        for (auto& c : colliders)
            place_collider(*c);
        for (auto& b : bodies)
            apply_mass(*b);
    }

    // ---- the step

    void push_dynamics(float dt) {
        for (auto& bp : bodies) {
            BodyEntry& e = *bp;
            Rigidbody2D& rb = *e.rb;
            b2Body* b = e.body;
            e.step_velocity = rb.velocity_;
            e.moving = e.turning = false;
            bool pending_move = std::exchange(rb.move_pending_, false);
            bool pending_turn = std::exchange(rb.turn_pending_, false);
            Vector2 force = std::exchange(rb.force_, Vector2{});
            float torque = std::exchange(rb.torque_, 0.0f);
            float angular_impulse = std::exchange(rb.angular_impulse_, 0.0f);
            if (!rb.simulated_) continue;
            if (rb.body_type_ == RigidbodyType2D::Static) {
                rb.velocity_ = {};
                rb.angular_velocity_ = 0;
                if (pending_move) rb.set_position(rb.move_target_);
                if (pending_turn) rb.set_rotation(rb.turn_target_);
                if (pending_move || pending_turn) place_body(e);
                e.pre_position = b->GetPosition();
                e.pre_angle = b->GetAngle();
                continue;
            }
            b->SetGravityScale(rb.gravity_scale_);
            b->SetLinearDamping(rb.drag_);
            b->SetAngularDamping(rb.angular_drag_);
            Vector2 v = rb.velocity_;
            float w = rb.angular_velocity_ * kDeg2Rad;
            if (has_constraint(rb.constraints_, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
            if (has_constraint(rb.constraints_, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
            if (has_constraint(rb.constraints_, RigidbodyConstraints2D::FreezeRotation)) w = 0;
            // A move sweeps the body there during the step, so that it meets what lies on the way.
            if (pending_move && finite(rb.move_target_) && dt > 0) {
                e.moving = true;
                e.move_target = rb.move_target_;
                e.keep_velocity = v;
                v = (rb.move_target_ - from_b2(b->GetPosition())) / dt;
            }
            if (pending_turn && std::isfinite(rb.turn_target_) && dt > 0) {
                e.turning = true;
                e.turn_target = rb.turn_target_ * kDeg2Rad;
                e.keep_angular = w;
                w = (e.turn_target - b->GetAngle()) / dt;
            }
            b->SetLinearVelocity(to_b2(v));
            b->SetAngularVelocity(w);
            if (rb.body_type_ == RigidbodyType2D::Dynamic) {
                if (force != Vector2{}) b->ApplyForceToCenter(to_b2(force), true);
                if (torque != 0) b->ApplyTorque(torque, true);
                if (angular_impulse != 0) b->ApplyAngularImpulse(angular_impulse, true);
            }
            e.pre_position = b->GetPosition();
            e.pre_angle = b->GetAngle();
        }
    }

    void pull_dynamics() {
        for (auto& bp : bodies) {
            BodyEntry& e = *bp;
            Rigidbody2D& rb = *e.rb;
            b2Body* b = e.body;
            if (!rb.simulated_ || rb.body_type_ == RigidbodyType2D::Static) continue;
            b2Vec2 p = b->GetPosition();
            float angle = b->GetAngle();
            b2Vec2 v = b->GetLinearVelocity();
            float w = b->GetAngularVelocity();
            bool fix = false;
            if (e.moving) {
                p = to_b2(e.move_target);
                v = to_b2(e.keep_velocity);
                fix = true;
            }
            if (e.turning) {
                angle = e.turn_target;
                w = e.keep_angular;
                fix = true;
            }
            if (has_constraint(rb.constraints_, RigidbodyConstraints2D::FreezePositionX) &&
                p.x != e.pre_position.x) {
                p.x = e.pre_position.x;
                v.x = 0;
                fix = true;
            }
            if (has_constraint(rb.constraints_, RigidbodyConstraints2D::FreezePositionY) &&
                p.y != e.pre_position.y) {
                p.y = e.pre_position.y;
                v.y = 0;
                fix = true;
            }
            if (fix) {
                b->SetTransform(p, angle);
                b->SetLinearVelocity(v);
                b->SetAngularVelocity(w);
            }
            rb.velocity_ = from_b2(v);
            rb.angular_velocity_ = w * kRad2Deg;
            if (p == e.pre_position && angle == e.pre_angle) continue;
            Transform& t = rb.transform();
            t.set_position({p.x, p.y, t.position().z});
            if (angle != e.pre_angle)
                t.set_rotation(Quaternion::angle_axis((angle - e.pre_angle) * kRad2Deg, Vector3::forward()) *
                               t.rotation());
            Affine2D wm = Affine2D::world(t);
            e.synced_position = {wm.tx, wm.ty};
            e.synced_angle = Affine2D::world_angle(t);
            e.to_body = Affine2D::rotation(-e.synced_angle) * wm.linear();
        }
    }

    // ---- contacts

    Side side_of(const ColliderEntry& e) const {
        Side s;
        s.collider = Ref<Collider2D>(e.collider);
        if (e.attached) {
            s.rb = Ref<Rigidbody2D>(e.attached->rb);
            s.velocity = e.attached->step_velocity;
        }
        return s;
    }

    Contact make_contact(const ColliderEntry& a, const ColliderEntry& b, bool trigger) const {
        Contact k;
        k.ka = a.collider->creation_order_;
        k.kb = b.collider->creation_order_;
        k.trigger = trigger;
        k.a = side_of(a);
        k.b = side_of(b);
        return k;
    }

    static bool moves(const ColliderEntry& e) {
        return e.attached && !e.fixtures.empty() && e.attached->rb->simulated_ &&
               e.attached->rb->body_type_ != RigidbodyType2D::Static;
    }

    std::vector<Contact> find_contacts() {
        // Each moving collider looks for partners by its fat broad-phase box. Fat boxes overlap
        // symmetrically, so a pair of two moving colliders is left to the one made first.
        std::vector<std::pair<ColliderEntry*, ColliderEntry*>> pairs;
        std::vector<ColliderEntry*> near;
        std::vector<b2AABB> boxes;
        for (auto& cp : colliders) {
            ColliderEntry& e = *cp;
            if (!moves(e)) continue;
            uint64_t stamp = ++search;
            near.clear();
            for (b2Fixture* f : e.fixtures) {
                query_aabb(world, f->GetAABB(0), [&](b2Fixture* g) {
                    ColliderEntry* o = entry_of(g);
                    if (o == &e || o->seen == stamp || (o->attached && o->attached == e.attached)) return;
                    if (!e.built_trigger && !o->built_trigger) return;
                    if (moves(*o) && o->collider->creation_order_ < e.collider->creation_order_) return;
                    o->seen = stamp;
                    near.push_back(o);
                });
            }
            boxes.clear();
            for (b2Fixture* f : e.fixtures)
                boxes.push_back(tight_box(f));
            for (ColliderEntry* o : near) {
                bool touching = false;
                for (size_t i = 0; i < e.fixtures.size() && !touching; ++i)
                    for (b2Fixture* fb : o->fixtures)
                        if ((touching = fixtures_overlap(e.fixtures[i], boxes[i], fb))) break;
                if (!touching) continue;
                if (e.collider->creation_order_ < o->collider->creation_order_)
                    pairs.emplace_back(&e, o);
                else
                    pairs.emplace_back(o, &e);
            }
        }
        std::sort(pairs.begin(), pairs.end(), [](const auto& x, const auto& y) {
            return std::pair{x.first->collider->creation_order_, x.second->collider->creation_order_} <
                   std::pair{y.first->collider->creation_order_, y.second->collider->creation_order_};
        });
        std::vector<Contact> found;
        found.reserve(pairs.size());
        for (auto& [a, b] : pairs)
            found.push_back(make_contact(*a, *b, true));

        std::vector<Contact> solid;
        for (b2Contact* k = world.GetContactList(); k; k = k->GetNext()) {
            if (!k->IsTouching() || !k->IsEnabled()) continue;
            ColliderEntry* a = entry_of(k->GetFixtureA());
            ColliderEntry* b = entry_of(k->GetFixtureB());
            if (a->built_trigger || b->built_trigger) continue;
            b2WorldManifold wm;
            k->GetWorldManifold(&wm);
            float flip = 1;
            if (a->collider->creation_order_ > b->collider->creation_order_) {
                std::swap(a, b);
                flip = -1;
            }
            Contact c = make_contact(*a, *b, false);
            for (int i = 0; i < k->GetManifold()->pointCount; ++i)
                c.points.push_back({from_b2(wm.points[i]), from_b2(wm.normal) * flip, wm.separations[i]});
            solid.push_back(std::move(c));
        }
        if (solid.empty()) return found;
        std::stable_sort(solid.begin(), solid.end());
        std::vector<Contact> merged;  // one contact per collider pair, however many fixtures touch
        for (auto& c : solid) {
            if (!merged.empty() && merged.back().same_pair(c)) {
                auto& pts = merged.back().points;
                pts.insert(pts.end(), c.points.begin(), c.points.end());
            } else {
                merged.push_back(std::move(c));
            }
        }
        std::vector<Contact> all;
        all.reserve(found.size() + merged.size());
        std::merge(std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()),
                   std::make_move_iterator(merged.begin()), std::make_move_iterator(merged.end()),
                   std::back_inserter(all));
        return all;
    }

    bool is_dying(const GameObject& o) const {
        for (auto& l : dying)
            if (l == o.lifeline()) return true;
        return false;
    }

    void call_receivers(Engine& engine, Phase phase, const Contact& k, const Side& self, const Side& other,
                        bool self_is_b) const {
        Collider2D* me = self.collider.get();
        Collider2D* you = other.collider.get();
        if (!me || !you) return;
        Collision2D collision;
        if (!k.trigger) {
            collision.collider = Ref<Collider2D>(you);
            collision.other_collider = Ref<Collider2D>(me);
            collision.rigidbody = other.rb;
            collision.other_rigidbody = self.rb;
            collision.relative_velocity = other.velocity - self.velocity;
            if (phase != Phase::Exit)
                for (const ContactPoint2D& p : k.points)
                    collision.contacts.push_back({p.point, self_is_b ? p.normal : -p.normal, p.separation});
        }
        static constexpr const char* kTriggerNames[] = {"OnTriggerEnter2D", "OnTriggerStay2D",
                                                        "OnTriggerExit2D"};
        static constexpr const char* kCollisionNames[] = {"OnCollisionEnter2D", "OnCollisionStay2D",
                                                          "OnCollisionExit2D"};
        const char* what = (k.trigger ? kTriggerNames : kCollisionNames)[static_cast<int>(phase)];
        Rigidbody2D* rb = self.rb.get();
        GameObject* targets[2] = {&me->game_object(), rb ? &rb->game_object() : nullptr};
        if (targets[1] == targets[0]) targets[1] = nullptr;
        for (GameObject* o : targets) {
            if (!o || !o->alive() || !o->active_in_hierarchy() || is_dying(*o)) continue;
            // Disabled behaviours hear about contacts too, so that a contact can switch them on.
            size_t n = o->components().size();
            for (size_t i = 0; i < n && i < o->components().size(); ++i) {
                Component* c = o->components()[i].get();
                if (!c->alive() || !c->is_behaviour() || !you->alive()) continue;
                auto* b = static_cast<Behaviour*>(c);
                auto call = [&] {
                    if (k.trigger) {
                        if (phase == Phase::Enter)
                            b->OnTriggerEnter2D(*you);
                        else if (phase == Phase::Stay)
                            b->OnTriggerStay2D(*you);
                        else
                            b->OnTriggerExit2D(*you);
                    } else {
                        if (phase == Phase::Enter)
                            b->OnCollisionEnter2D(collision);
                        else if (phase == Phase::Stay)
                            b->OnCollisionStay2D(collision);
                        else
                            b->OnCollisionExit2D(collision);
                    }
                };
                // One captured reference keeps the std::function off the heap.
                engine.guarded(b, what, [&call] { call(); });
            }
        }
    }

    void deliver(Engine& engine, Phase phase, const Contact& k) const {
        call_receivers(engine, phase, k, k.a, k.b, false);
        call_receivers(engine, phase, k, k.b, k.a, true);
    }

    void report(Engine& engine, std::vector<Contact> current) {
        std::vector<Contact> old = std::move(contacts);
        contacts = current;
        std::vector<std::pair<Phase, const Contact*>> events;
        size_t i = 0, j = 0;
        while (i < old.size() || j < current.size()) {
            if (j == current.size() || (i < old.size() && old[i] < current[j])) {
                events.emplace_back(Phase::Exit, &old[i++]);
            } else if (i == old.size() || current[j] < old[i]) {
                events.emplace_back(Phase::Enter, &current[j++]);
            } else {
                if (old[i].trigger != current[j].trigger) {
                    events.emplace_back(Phase::Exit, &old[i]);
                    events.emplace_back(Phase::Enter, &current[j]);
                } else {
                    events.emplace_back(Phase::Stay, &current[j]);
                }
                ++i;
                ++j;
            }
        }
        for (auto& [phase, k] : events)
            deliver(engine, phase, *k);
    }

    std::vector<Contact> take_contacts_of(const Collider2D& c) {
        std::vector<Contact> taken;
        auto keep = std::stable_partition(contacts.begin(), contacts.end(),
                                          [&](const Contact& k) { return !k.involves(&c); });
        std::move(keep, contacts.end(), std::back_inserter(taken));
        contacts.erase(keep, contacts.end());
        return taken;
    }

    // ---- queries

    static float depth(const Collider2D& c) { return c.transform().position().z; }

    std::vector<Collider2D*> sorted_by_depth(std::vector<ColliderEntry*>& found) const {
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        std::vector<std::pair<float, Collider2D*>> keyed;
        for (ColliderEntry* e : found)
            keyed.emplace_back(depth(*e->collider), e->collider);
        std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
            return x.first != y.first ? x.first < y.first
                                      : x.second->creation_order_ < y.second->creation_order_;
        });
        std::vector<Collider2D*> out;
        for (auto& [z, c] : keyed)
            out.push_back(c);
        return out;
    }
};

PhysicsSystem::PhysicsSystem() : impl_(std::make_unique<Impl>()) {}

PhysicsSystem::~PhysicsSystem() {
    for (auto& c : impl_->colliders)
        c->collider->system_ = nullptr;
    for (auto& b : impl_->bodies)
        b->rb->system_ = nullptr;
}

PhysicsSystem& PhysicsSystem::of(Engine& engine) {
    if (auto* s = engine.system<PhysicsSystem>()) return *s;
    return engine.add_system(std::make_unique<PhysicsSystem>());
}

Vector2 PhysicsSystem::gravity() const {
    return from_b2(impl_->world.GetGravity());
}

void PhysicsSystem::set_gravity(const Vector2& g) {
    if (finite(g)) impl_->world.SetGravity(to_b2(g));
}

void PhysicsSystem::on_object_destroyed(Engine&, GameObject& object) {
    auto& d = impl_->dying;
    d.erase(std::remove_if(d.begin(), d.end(), [](const auto& l) { return !l->alive; }), d.end());
    d.push_back(object.lifeline());
}

void PhysicsSystem::on_fixed_step(Engine& engine, float dt) {
    Impl& m = *impl_;
    m.dying.erase(std::remove_if(m.dying.begin(), m.dying.end(), [](const auto& l) { return !l->alive; }),
                  m.dying.end());
    if (m.colliders.empty() && m.bodies.empty() && m.contacts.empty()) return;
    m.sync();
    m.push_dynamics(dt);
    m.world.Step(dt, kVelocityIterations, kPositionIterations);
    m.pull_dynamics();
    m.report(engine, m.find_contacts());
}

void PhysicsSystem::add_collider(Collider2D& c) {
    if (c.system_ == this) return;
    auto e = std::make_unique<Impl::ColliderEntry>();
    e->collider = &c;
    impl_->collider_index[&c] = e.get();
    auto& list = impl_->colliders;
    auto at =
        std::upper_bound(list.begin(), list.end(), c.creation_order_,
                         [](uint64_t order, const auto& x) { return order < x->collider->creation_order_; });
    list.insert(at, std::move(e));
    c.system_ = this;
}

void PhysicsSystem::remove_collider(Collider2D& c) {
    Impl::ColliderEntry* e = impl_->find(c);
    if (e) {
        impl_->release(*e);
        impl_->collider_index.erase(&c);
        auto& list = impl_->colliders;
        list.erase(std::find_if(list.begin(), list.end(), [&](const auto& x) { return x.get() == e; }));
    }
    if (c.system_ == this) c.system_ = nullptr;
}

void PhysicsSystem::end_contacts_now(Collider2D& c) {
    auto ending = impl_->take_contacts_of(c);
    for (auto& k : ending)
        impl_->deliver(c.game_object().engine(), Phase::Exit, k);
}

void PhysicsSystem::forget_collider(Collider2D& c) {
    remove_collider(c);
    impl_->take_contacts_of(c);
}

void PhysicsSystem::add_body(Rigidbody2D& rb) {
    if (rb.system_ == this) return;
    auto e = std::make_unique<Impl::BodyEntry>();
    e->rb = &rb;
    impl_->body_index.emplace(&rb.game_object(), e.get());
    impl_->bodies.push_back(std::move(e));
    rb.system_ = this;
}

void PhysicsSystem::remove_body(Rigidbody2D& rb) {
    auto& list = impl_->bodies;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& x) { return x->rb == &rb; });
    if (it != list.end()) {
        Impl::BodyEntry* e = it->get();
        for (auto& c : impl_->colliders)
            if (c->attached == e) {
                c->fixtures.clear();  // destroyed with the body
                c->has_fixtures = false;
                c->attached = nullptr;
            }
        if (e->body) impl_->world.DestroyBody(e->body);
        const GameObject* owner = &rb.game_object();
        auto idx = impl_->body_index.find(owner);
        if (idx != impl_->body_index.end() && idx->second == e) {
            impl_->body_index.erase(idx);
            for (auto& other : list)
                if (other.get() != e && &other->rb->game_object() == owner) {
                    impl_->body_index.emplace(owner, other.get());
                    break;
                }
        }
        list.erase(it);
    }
    if (rb.system_ == this) rb.system_ = nullptr;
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
