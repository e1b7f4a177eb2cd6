#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_world;

namespace {

using Shape = Collider2D::Shape;

constexpr float kFriction = 0.4f;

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

bool same_bits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
}  // namespace

bool PoseKey::matches_above(const Transform& p, const Transform* top) const {
    size_t i = 0;
    for (const Transform* q = &p; q != top; q = q->parent(), ++i) {
        if (!q || i + 1 == links_) return false;
        if (above_[i].t != q || above_[i].stamp != q->change_stamp()) return false;
    }
    return i + 1 == links_;
}

void PoseKey::record_above(const Transform& p, const Transform* top) {
    above_.clear();
    for (const Transform* q = &p; q && q != top; q = q->parent())
        above_.push_back({q, q->change_stamp()});
    links_ = static_cast<uint32_t>(1 + above_.size());
}

void PhysicsSystem::Impl::tidy() {
    if (colliders_gone) {
        std::erase_if(colliders, [](const auto& c) { return !c->collider; });
        colliders_gone = 0;
        ++tidied;
    }
    if (bodies_gone) {
        std::erase_if(bodies, [](const auto& b) { return !b->rb; });
        bodies_gone = 0;
    }
    if (body_index_stale) {
        body_index.clear();
        for (auto& b : bodies)
            body_index.emplace(&b->rb->game_object(), b.get());
        body_index_stale = false;
    }
}

void PhysicsSystem::Impl::set_attached(ColliderEntry& e, BodyEntry* body) {
    if (e.attached == body) return;
    if (BodyEntry* was = e.attached) {
        ColliderEntry* last = was->colliders.back();
        was->colliders[e.slot] = last;
        last->slot = e.slot;
        was->colliders.pop_back();
    }
    e.attached = body;
    if (body) {
        e.slot = body->colliders.size();
        body->colliders.push_back(&e);
    }
}

auto PhysicsSystem::Impl::attachment(const Collider2D& c) const -> BodyEntry* {
    if (body_index.empty()) return nullptr;
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        auto it = body_index.find(&t->game_object());
        if (it != body_index.end()) return it->second;
    }
    return nullptr;
}

void PhysicsSystem::Impl::drop_fixtures(ColliderEntry& e) {
    for (b2Fixture* f : e.fixtures) {
        flush(*f->GetBody());
        f->GetBody()->DestroyFixture(f);
    }
    e.fixtures.clear();
    e.fixture_count = 0;
    e.pieces.clear();
    e.has_fixtures = false;
    if (e.attached) e.attached->mass_dirty = masses_stale = true;
}

void PhysicsSystem::Impl::release(ColliderEntry& e) {
    drop_fixtures(e);
    if (e.own_body) world.DestroyBody(e.own_body);
    e.own_body = nullptr;
}

void PhysicsSystem::Impl::place_body(BodyEntry& e) {
    ready_body(e);
    place_from_transform(e);
}

void PhysicsSystem::Impl::ready_body(BodyEntry& e) {
    Rigidbody2D& rb = *e.rb;
    b2BodyType type = rb.body_type_ == RigidbodyType2D::Static      ? b2_staticBody
                      : rb.body_type_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                    : b2_dynamicBody;
    if (!e.body) {
        b2BodyDef def;
        def.type = type;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&e);
        e.body = world.CreateBody(&def);
        e.stale = false;
        e.placed = false;
        e.mass_dirty = masses_stale = true;
        e.pose.clear();
    }
    if (e.body->GetType() != type) {
        // Box2D touches the body's proxies, so that a body that can move now pairs with what it overlaps.
        flush(e);
        e.body->SetType(type);
        e.mass_dirty = masses_stale = true;
    }
    if (e.body->IsEnabled() != rb.simulated_) {
        // Disabling takes the fixtures' proxies out of the broad phase.
        flush(e);
        e.body->SetEnabled(rb.simulated_);
    }
    e.enabled = e.body->IsEnabled();
    e.dynamic = e.enabled && e.body->GetType() == b2_dynamicBody;
    bool fixed = has_constraint(rb.constraints_, RigidbodyConstraints2D::FreezeRotation);
    if (e.body->IsFixedRotation() != fixed) {
        flush(e);
        e.body->SetFixedRotation(fixed);
        e.mass_dirty = masses_stale = true;
    }
    if (e.applied_mass != rb.mass_) masses_stale = true;
}

void PhysicsSystem::Impl::place_from_transform(BodyEntry& e) {
    Transform& t = *e.own;
    if (e.pose.matches(t, nullptr)) return;
    e.pose.record(t, nullptr);
    e.placement.update(t);
    if (!e.placement.finite()) return;
    Vector2 p{e.placement.world.tx, e.placement.world.ty};
    float angle = e.placement.angle;
    e.take_to_body();
    if (!e.placed || p != e.synced_position || angle != e.synced_angle) {
        move_body(e, to_b2(p), angle);
        e.synced_position = p;
        e.synced_angle = angle;
        e.placed = true;
    }
}

bool PhysicsSystem::Impl::still_placed(const ColliderEntry& e) const {
    if (!e.has_fixtures || e.placed_bodies != body_generation) return false;
    // While no collider's setter was called, the collider is as it was placed and need not be read.
    if (e.placed_changes != Collider2D::changes()) {
        const Collider2D& c = *e.collider;
        if (e.built_trigger != c.is_trigger_) return false;
        c.local_shapes();  // brings the version up to the shape
        if (c.shape_version() != e.placed_version) return false;
        e.placed_changes = Collider2D::changes();
    }
    const Transform& t = *e.own;
    if (!e.attached) return e.pose.matches(t, nullptr);
    return e.attached->to_body_turns == e.placed_turns && e.pose.matches(t, e.attached->own);
}

[[gnu::noinline]] void PhysicsSystem::Impl::place_collider(ColliderEntry& e) {
    Collider2D& c = *e.collider;
    BodyEntry* att = attachment(c);
    if (!att || att != e.attached) ++alone_placements;
    record_placement(e, att);
    if (att != e.attached) {
        drop_fixtures(e);
        if (att && e.own_body) {
            world.DestroyBody(e.own_body);
            e.own_body = nullptr;
        }
        set_attached(e, att);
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
            e.own_xf = e.own_body->GetTransform();
            e.own_placed = false;
        }
        e.own_placement.update(c.transform());
        const Affine2D& w = e.own_placement.world;
        float angle = e.own_placement.angle;
        Vector2 p{w.tx, w.ty};
        if (e.own_placement.finite() && (!e.own_placed || p != e.own_position || angle != e.own_angle)) {
            e.own_body->SetTransform(to_b2(p), angle);
            e.own_xf = e.own_body->GetTransform();
            e.own_position = p;
            e.own_angle = angle;
            e.own_placed = true;
        }
        m = e.own_placement.to_body;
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
    flush(*body);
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
    e.fixture_count = static_cast<uint32_t>(e.fixtures.size());
    e.has_fixtures = true;
    if (e.attached) e.attached->mass_dirty = masses_stale = true;
}

void PhysicsSystem::Impl::record_placement(ColliderEntry& e, const BodyEntry* att) {
    const Collider2D& c = *e.collider;
    e.placed_bodies = body_generation;
    e.placed_changes = Collider2D::changes();
    c.local_shapes();
    e.placed_version = c.shape_version();
    if (att) {
        e.placed_turns = att->to_body_turns;
        e.pose.record(c.transform(), &att->rb->transform());
    } else {
        e.pose.record(c.transform(), nullptr);
        for (const Transform* t = &c.transform(); t; t = t->parent())
            t->report_changes();
    }
}

void PhysicsSystem::Impl::apply_mass(BodyEntry& e) {
    Rigidbody2D& rb = *e.rb;
    e.mass_dirty = false;
    e.applied_mass = rb.mass_;
    if (e.body->GetType() != b2_dynamicBody) return;
    flush(e);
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

void PhysicsSystem::Impl::flush(BodyEntry& e) {
    if (!e.stale) return;
    e.stale = false;
    e.body->SetTransform(e.xf.p, e.angle);
}

void PhysicsSystem::Impl::flush(b2Body& b) {
    if (BodyEntry* e = entry_of(b)) flush(*e);
}

void PhysicsSystem::Impl::flush_all() {
    for (auto& b : bodies)
        if (b->body) flush(*b);
}

// The per-entry looks are inlined into their walks; rebuilding a collider is not.
[[gnu::flatten]] void PhysicsSystem::Impl::sync() {
    tidy();
    if (!deferring) flush_all();
    // Only ready_body changes a Box2D body's kind: while no body came, went or changed what it reads, every
    // body (and dynamic_placed) is as the last sync left it.
    bool ready = synced_bodies == body_generation && synced_kinds == Rigidbody2D::kind_changes();
    synced_bodies = body_generation;
    synced_kinds = Rigidbody2D::kind_changes();
    if (ready) {
        for (auto& b : bodies)
            place_from_transform(*b);
    } else {
        dynamic_placed = false;
        for (auto& b : bodies) {
            ready_body(*b);
            dynamic_placed = dynamic_placed || b->dynamic;
            place_from_transform(*b);
        }
    }
    const Calm now = calm_now();
    if (placed_calm == now) {
        for (ColliderEntry* c : placed_others)
            if (!still_placed(*c)) place_collider(*c);
    } else {
        placed_others.clear();
        for (auto& c : colliders) {
            if (!still_placed(*c)) place_collider(*c);
            if (c->attached) placed_others.push_back(c.get());
        }
        placed_calm = now;
    }
    if (!masses_stale) return;
    masses_stale = false;
    for (auto& b : bodies)
        if (b->mass_dirty || b->applied_mass != b->rb->mass_) apply_mass(*b);
}

// ---- the step: body state into the world before it, and the world back into the objects after it

void PhysicsSystem::Impl::push_dynamics(float dt) {
    pushed_moves = Rigidbody2D::moves_asked();
    pushed_bodies = body_generation;
    for (auto& b : bodies)
        push_body(*b, dt);
}

void PhysicsSystem::Impl::push_body(BodyEntry& e, float dt) {
    Rigidbody2D& rb = *e.rb;
    b2Body* b = e.body;
    e.step_velocity = rb.velocity_;
    e.moving = e.turning = false;
    bool pending_move = std::exchange(rb.move_pending_, false);
    bool pending_turn = std::exchange(rb.turn_pending_, false);
    Vector2 force = std::exchange(rb.force_, Vector2{});
    float torque = std::exchange(rb.torque_, 0.0f);
    float angular_impulse = std::exchange(rb.angular_impulse_, 0.0f);
    e.moves_now = rb.simulated_ && rb.body_type_ != RigidbodyType2D::Static;
    if (!rb.simulated_) return;
    if (rb.body_type_ == RigidbodyType2D::Static) {
        rb.velocity_ = {};
        rb.angular_velocity_ = 0;
        if (pending_move) rb.set_position(rb.move_target_);
        if (pending_turn) rb.set_rotation(rb.turn_target_);
        if (pending_move || pending_turn) place_body(e);
        e.pre_position = e.position();
        e.pre_angle = e.body_angle();
        return;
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
        v = (rb.move_target_ - from_b2(e.position())) / dt;
    }
    if (pending_turn && std::isfinite(rb.turn_target_) && dt > 0) {
        e.turning = true;
        e.turn_target = rb.turn_target_ * kDeg2Rad;
        e.keep_angular = w;
        w = (e.turn_target - e.body_angle()) / dt;
    }
    b->SetLinearVelocity(to_b2(v));
    b->SetAngularVelocity(w);
    if (rb.body_type_ == RigidbodyType2D::Dynamic) {
        if (force != Vector2{}) b->ApplyForceToCenter(to_b2(force), true);
        if (torque != 0) b->ApplyTorque(torque, true);
        if (angular_impulse != 0) b->ApplyAngularImpulse(angular_impulse, true);
    }
    e.pre_position = e.position();
    e.pre_angle = e.body_angle();
}

const b2Rot& PhysicsSystem::Impl::BodyEntry::rot_of(float a) {
    if (!same_bits(a, rot_angle)) {
        rot_angle = a;
        rot.Set(a);
    }
    return rot;
}

void PhysicsSystem::Impl::move_body(BodyEntry& e, const b2Vec2& p, float angle) {
    if (!deferring) {
        flush(e);
        e.body->SetTransform(p, angle);
        return;
    }
    defer_move(e, p, angle, e.body->GetLocalCenter());
}

void PhysicsSystem::Impl::defer_move(BodyEntry& e, const b2Vec2& p, float angle, const b2Vec2& local_center) {
    // As SetTransform would leave the body, without touching the broad phase.
    e.xf.p = p;
    e.xf.q = e.rot_of(angle);
    e.center = b2Mul(e.xf, local_center);
    e.angle = angle;
    e.stale = true;
}

bool PhysicsSystem::Impl::will_step() const {
    if (world.GetContactCount() > 0 || world.GetJointCount() > 0) return true;
    // While no body came, went or changed kind since the last sync, the sync's answer holds.
    if (synced_bodies == body_generation && synced_kinds == Rigidbody2D::kind_changes())
        return dynamic_placed;
    return std::any_of(bodies.begin(), bodies.end(), [](auto& e) {
        return e->rb && e->rb->simulated_ && e->rb->body_type_ == RigidbodyType2D::Dynamic;
    });
}

bool PhysicsSystem::Impl::needs_world_step() const {
    // Nothing between the sync and here changes a body's type or enabled flag.
    return world.GetContactCount() > 0 || world.GetJointCount() > 0 || dynamic_placed;
}

// What Box2D's step does to kinematic bodies when there are no contacts, done without the rest of the step:
// the same velocity limits and the same integration, so that they arrive at the very same places.
void PhysicsSystem::Impl::move_kinematic(float h) {
    for (auto& b : bodies)
        move_kinematic(*b, h);
}

void PhysicsSystem::Impl::move_kinematic(BodyEntry& e, float h) {
    b2Body* b = e.body;
    if (!b || b->GetType() != b2_kinematicBody || !b->IsEnabled() || !b->IsAwake()) return;
    b2Vec2 c = e.world_center();
    float a = e.body_angle();
    b2Vec2 v = b->GetLinearVelocity();
    float w = b->GetAngularVelocity();
    // Telling the body a velocity it has would only wake it, and it is awake.
    b2Vec2 translation = h * v;
    if (b2Dot(translation, translation) > b2_maxTranslationSquared) {
        float ratio = b2_maxTranslation / translation.Length();
        v *= ratio;
        b->SetLinearVelocity(v);
    }
    float rotation = h * w;
    if (rotation * rotation > b2_maxRotationSquared) {
        float ratio = b2_maxRotation / b2Abs(rotation);
        w *= ratio;
        b->SetAngularVelocity(w);
    }
    c += h * v;
    a += h * w;
    b2Vec2 p = c - b2Mul(e.rot_of(a), b->GetLocalCenter());
    const b2Vec2 was = e.position();
    if (!same_bits(p.x, was.x) || !same_bits(p.y, was.y) || !same_bits(a, e.body_angle())) move_body(e, p, a);
}

void PhysicsSystem::Impl::pull_dynamics() {
    for (auto& b : bodies)
        pull_body(*b);
}

void PhysicsSystem::Impl::pull_body(BodyEntry& e) {
    Rigidbody2D& rb = *e.rb;
    b2Body* b = e.body;
    if (!rb.simulated_ || rb.body_type_ == RigidbodyType2D::Static) return;
    b2Vec2 p = e.position();
    float angle = e.body_angle();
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
    if (has_constraint(rb.constraints_, RigidbodyConstraints2D::FreezePositionX) && p.x != e.pre_position.x) {
        p.x = e.pre_position.x;
        v.x = 0;
        fix = true;
    }
    if (has_constraint(rb.constraints_, RigidbodyConstraints2D::FreezePositionY) && p.y != e.pre_position.y) {
        p.y = e.pre_position.y;
        v.y = 0;
        fix = true;
    }
    if (fix) {
        move_body(e, p, angle);
        b->SetLinearVelocity(v);
        b->SetAngularVelocity(w);
    }
    rb.velocity_ = from_b2(v);
    rb.angular_velocity_ = w * kRad2Deg;
    write_back(e, p, angle);
}

void PhysicsSystem::Impl::write_back(BodyEntry& e, const b2Vec2& p, float angle) {
    if (p == e.pre_position && angle == e.pre_angle) return;
    Transform& t = *e.own;
    // A root's position is its local one: set without the look up the parents.
    if (t.parent())
        t.set_position({p.x, p.y, t.position().z});
    else
        t.set_local_position({p.x, p.y, t.local_position().z});
    if (angle != e.pre_angle)
        t.set_rotation(Quaternion::angle_axis((angle - e.pre_angle) * kRad2Deg, Vector3::forward()) *
                       t.rotation());
    e.placement.update(t);
    e.synced_position = {e.placement.world.tx, e.placement.world.ty};
    e.synced_angle = e.placement.angle;
    e.take_to_body();
    e.pose.record(t, nullptr);
}

bool PhysicsSystem::Impl::can_glide() const {
    // Box2D hears of no move while deferring, so the order of the moves between bodies tells it nothing.
    // A pending move of a static body re-places it from transforms an earlier body's pull may write.
    return deferring && pushed_moves == Rigidbody2D::moves_asked() && pushed_bodies == body_generation;
}

[[gnu::flatten]] void PhysicsSystem::Impl::glide(float dt) {
    // Each body's push, move and pull read and write that body only (no move is pending): one walk does.
    for (auto& b : bodies) {
        if (glides_alone(*b)) {
            glide_kinematic(*b, dt);
            continue;
        }
        push_body(*b, dt);
        move_kinematic(*b, dt);
        pull_body(*b);
    }
}

bool PhysicsSystem::Impl::glides_alone(const BodyEntry& e) {
    // After the sync the Box2D body has the rigid body's type and simulated flag, and nothing puts a body
    // to sleep (sleeping is off, and a body turned kinematic is woken).
    const Rigidbody2D& rb = *e.rb;
    return e.body && rb.simulated_ && rb.body_type_ == RigidbodyType2D::Kinematic &&
           rb.constraints_ == RigidbodyConstraints2D::None && !rb.move_pending_ && !rb.turn_pending_;
}

void PhysicsSystem::Impl::glide_kinematic(BodyEntry& e, float h) {
    // What push_body, move_kinematic and pull_body make of an unconstrained kinematic body with no move
    // asked, without a look at its Box2D body. Its velocity is Box2D's only between a push and the step
    // after it, and every push tells it again; gravity and damping touch dynamic bodies only; a kinematic
    // body's local center is its origin.
    Rigidbody2D& rb = *e.rb;
    e.step_velocity = rb.velocity_;
    e.moving = e.turning = false;
    e.moves_now = true;
    rb.force_ = {};
    rb.torque_ = 0;
    rb.angular_impulse_ = 0;
    b2Vec2 v = to_b2(rb.velocity_);
    float w = rb.angular_velocity_ * kDeg2Rad;
    e.pre_position = e.position();
    e.pre_angle = e.body_angle();
    b2Vec2 translation = h * v;
    if (b2Dot(translation, translation) > b2_maxTranslationSquared)
        v *= b2_maxTranslation / translation.Length();
    float rotation = h * w;
    if (rotation * rotation > b2_maxRotationSquared) w *= b2_maxRotation / b2Abs(rotation);
    b2Vec2 c = e.world_center() + h * v;
    float a = e.body_angle() + h * w;
    // A kinematic body's local center, a constant rather than Box2D's global zero: no load, no shuffles.
    const b2Vec2 origin{0.0f, 0.0f};
    b2Vec2 p = c - b2Mul(e.rot_of(a), origin);
    if (!same_bits(p.x, e.pre_position.x) || !same_bits(p.y, e.pre_position.y) || !same_bits(a, e.pre_angle))
        defer_move(e, p, a, origin);
    rb.velocity_ = from_b2(v);
    rb.angular_velocity_ = w * kRad2Deg;
    // Where the body stands now, moved or not: unmoved, it stands at these very bits.
    write_back(e, p, a);
}

}  // namespace engine
