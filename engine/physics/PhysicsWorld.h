#pragma once

// The Box2D side of the physics system, shared by its parts and included by them only: PhysicsSystem.cpp (the
// system and its step), PhysicsSync.cpp (transforms and bodies into the world and back), PhysicsContacts.cpp
// (overlaps and their reports) and PhysicsQueries.cpp (rays and overlap tests).

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/Affine2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace physics_world {

inline b2Vec2 to_b2(const Vector2& v) {
    return {v.x, v.y};
}
inline Vector2 from_b2(const b2Vec2& v) {
    return {v.x, v.y};
}

inline bool finite(const Vector2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Exact overlap of two shapes: polygons without Box2D's skin, so that shapes a hair apart do not touch.
bool shapes_overlap(const b2Shape& sa, const b2Transform& xa, const b2Shape& sb, const b2Transform& xb);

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
inline void query_aabb(b2World& world, const b2AABB& box, F fn) {
    QueryCallback<F> cb(std::move(fn));
    world.QueryAABB(&cb, box);
}

enum class Phase { Enter, Stay, Exit };

}  // namespace physics_world

struct PhysicsSystem::Impl {
    using Shape = Collider2D::Shape;
    using Phase = physics_world::Phase;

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

    // ---- transforms -> world (PhysicsSync.cpp)

    BodyEntry* attachment(const Collider2D& c) const;
    void drop_fixtures(ColliderEntry& e);
    void release(ColliderEntry& e);
    void place_body(BodyEntry& e);
    void place_collider(ColliderEntry& e);
    void apply_mass(BodyEntry& e);
    void sync();

    // ---- the step (PhysicsSync.cpp)

    void push_dynamics(float dt);
    void pull_dynamics();

    // ---- contacts (PhysicsContacts.cpp)

    Side side_of(const ColliderEntry& e) const;
    Contact make_contact(const ColliderEntry& a, const ColliderEntry& b, bool trigger) const;
    static bool moves(const ColliderEntry& e);
    std::vector<Contact> find_contacts();
    bool is_dying(const GameObject& o) const;
    void call_receivers(Engine& engine, Phase phase, const Contact& k, const Side& self, const Side& other,
                        bool self_is_b) const;
    void deliver(Engine& engine, Phase phase, const Contact& k) const;
    void report(Engine& engine, std::vector<Contact> current);
    std::vector<Contact> take_contacts_of(const Collider2D& c);

    // ---- queries (PhysicsQueries.cpp)

    static float depth(const Collider2D& c) { return c.transform().position().z; }
    std::vector<Collider2D*> sorted_by_depth(std::vector<ColliderEntry*>& found) const;
};

}  // namespace engine
