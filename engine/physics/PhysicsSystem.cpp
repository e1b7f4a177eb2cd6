/*
 * Steps the 2D world and keeps the lists of colliders and bodies that take part in it. A step
 * tidies those lists, syncs transforms in, advances by a full Box2D step, a glide or a kinematic
 * move, then finds and reports contacts. A component's `system_` tells whether it is listed here.
 * Removal only nulls the pointer in the entry, which stays listed until the next tidy, so a walk
 * over either list has to expect entries without a component.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_world;

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

PhysicsSystem::PhysicsSystem() : impl_(std::make_unique<Impl>()) {}

// Components may outlive the system, so their back pointers are cleared. Entries that have left
// but were not tidied yet hold null.
PhysicsSystem::~PhysicsSystem() {
    for (auto& c : impl_->colliders)
        if (c->collider) c->collider->system_ = nullptr;
    for (auto& b : impl_->bodies)
        if (b->rb) b->rb->system_ = nullptr;
}

PhysicsSystem& PhysicsSystem::of(Engine& engine) {
    if (auto* s = engine.system<PhysicsSystem>()) return *s;
    return engine.add_system(std::make_unique<PhysicsSystem>());
}

Vector2 PhysicsSystem::gravity() const {
    return from_b2(impl_->world.GetGravity());
}

// A gravity with a NaN or infinite part is ignored and the previous one stays.
void PhysicsSystem::set_gravity(const Vector2& g) {
    if (finite(g)) impl_->world.SetGravity(to_b2(g));
}

void PhysicsSystem::Impl::forget_the_dead() {
    auto gone = [this](const std::shared_ptr<Lifeline>& l) {
        if (l->alive) return false;
        // Erased while the list still holds the lifeline, so the address cannot yet belong to
        // another one.
        dying_index.erase(l.get());
        return true;
    };
    dying.erase(std::remove_if(dying.begin(), dying.end(), gone), dying.end());
    dying_kept = dying.size();
}

void PhysicsSystem::on_object_destroyed(Engine&, GameObject& object) {
    Impl& m = *impl_;
    // With none kept the clean-up runs at 16 entries, with 20 kept at 56.
    if (m.dying.size() >= 2 * m.dying_kept + 16) m.forget_the_dead();
    if (m.dying_index.insert(object.lifeline().get()).second) m.dying.push_back(object.lifeline());
}

void PhysicsSystem::on_fixed_step(Engine& engine, float dt) {
    Impl& m = *impl_;
    if (!m.dying.empty()) m.forget_the_dead();
    m.tidy();
    // Contacts count too: after the last collider has left, its contacts still have to be ended by
    // a step.
    if (m.colliders.empty() && m.bodies.empty() && !m.has_contacts()) return;
    // Without a dynamic body there are no solid contacts and the step would only move kinematic bodies, so
    // Box2D hears of moved bodies only when asked.
    m.deferring = !m.will_step();
    m.sync();
    // The push changes nothing the answer reads.
    bool full = m.needs_world_step();
    if (full) {
        // Moves may still be held in the entries, and Step reads only Box2D's own bodies, so the
        // flush has to come between the push and the step.
        m.push_dynamics(dt);
        m.deferring = false;
        m.flush_all();
        m.world.Step(dt, kVelocityIterations, kPositionIterations);
        m.pull_dynamics();
    } else if (m.can_glide()) {
        m.glide(dt);
    } else {
        m.push_dynamics(dt);
        m.move_kinematic(dt);
        m.pull_dynamics();
    }
    m.deferring = false;
    // Taken out of the Impl while in use, so a callback that reaches the spare lists does not
    // touch the ones being reported.
    std::vector<Impl::Pair> triggers = std::move(m.spare_triggers);
    std::vector<Impl::Contact> solid = std::move(m.spare_solid);
    triggers.clear();
    solid.clear();
    m.find_contacts(full, triggers, solid);
    m.report(engine, triggers, solid);
    m.spare_triggers = std::move(triggers);
    m.spare_solid = std::move(solid);
}

void PhysicsSystem::add_collider(Collider2D& c) {
    if (c.system_ == this) return;
    auto e = impl_->collider_pool.make();
    e->collider = &c;
    e->own = &c.game_object().transform();
    e->order = c.creation_order_;
    impl_->collider_index[&c] = e.get();
    auto& list = impl_->colliders;
    // With orders 3 and 9 listed, 5 goes between them. Entries that have left keep their order, so
    // the list stays sorted for the search.
    auto at = std::upper_bound(list.begin(), list.end(), c.creation_order_,
                               [](uint64_t order, const auto& x) { return order < x->order; });
    list.insert(at, std::move(e));
    ++impl_->collider_list;
    c.system_ = this;
}

void PhysicsSystem::remove_collider(Collider2D& c) {
    Impl& m = *impl_;
    if (Impl::ColliderEntry* e = m.find(c)) {
        m.release(*e);
        m.set_attached(*e, nullptr);
        m.collider_index.erase(&c);
        e->collider = nullptr;
        ++m.colliders_gone;
        ++m.collider_list;
    }
    if (c.system_ == this) c.system_ = nullptr;
}

void PhysicsSystem::end_contacts_now(Collider2D& c) {
    // The loop walks a list of its own, whatever the callbacks add or remove.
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
    auto e = impl_->body_pool.make();
    e->rb = &rb;
    e->own = &rb.game_object().transform();
    impl_->body_of[&rb] = e.get();
    // emplace keeps an entry already there, so the object's first body stays the indexed one.
    impl_->body_index.emplace(&rb.game_object(), e.get());
    ++impl_->body_generation;
    impl_->bodies.push_back(std::move(e));
    rb.system_ = this;
}

void PhysicsSystem::remove_body(Rigidbody2D& rb) {
    Impl& m = *impl_;
    auto it = m.body_of.find(&rb);
    if (it != m.body_of.end()) {
        Impl::BodyEntry* e = it->second;
        m.body_of.erase(it);
        // Box2D frees the fixtures with their body, so the pointers to them go first. The new
        // body_generation then has these colliders' attachments looked up again.
        for (Impl::ColliderEntry* c : e->colliders) {
            c->fixtures.clear();  // destroyed with the body
            c->fixture_count = 0;
            c->pieces.clear();
            c->has_fixtures = false;
            c->attached = nullptr;
        }
        e->colliders.clear();
        if (e->body) m.world.DestroyBody(e->body);
        e->body = nullptr;
        ++m.body_generation;
        auto idx = m.body_index.find(&rb.game_object());
        // A second body of the same object is not the indexed one, and its leaving changes nothing
        // here.
        if (idx != m.body_index.end() && idx->second == e) {
            m.body_index.erase(idx);
            m.body_index_stale = true;  // another body of the object may take its place
        }
        e->rb = nullptr;
        ++m.bodies_gone;
    }
    if (rb.system_ == this) rb.system_ = nullptr;
}

}  // namespace engine
