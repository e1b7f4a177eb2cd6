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

}  // namespace engine
