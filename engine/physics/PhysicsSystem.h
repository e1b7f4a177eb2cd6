#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/System.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// The 2D physics world of one engine (Box2D underneath). Each fixed step it brings the world up to the
// transforms, steps it, moves the objects of moving bodies, and reports trigger and collision contacts in the
// creation order of the colliders involved.
class PhysicsSystem : public System {
  public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    // The engine's physics, added on first use.
    static PhysicsSystem& of(Engine& engine);

    void on_fixed_step(Engine& engine, float dt) override;
    void on_object_destroyed(Engine& engine, GameObject& object) override;

    Vector2 gravity() const;
    void set_gravity(const Vector2& g);

    // Queries first bring the world up to the transforms (moved objects, changed shapes).
    // Hits sorted by distance; a ray that starts inside a collider hits it at distance 0.
    std::vector<RaycastHit2D> raycast_all(const Vector2& origin, const Vector2& direction, float distance,
                                          int layer_mask);
    // Colliders sorted by world z (nearest the camera first), then by creation order.
    std::vector<Collider2D*> overlap_point_all(const Vector2& point, int layer_mask);
    std::vector<Collider2D*> overlap_circle_all(const Vector2& center, float radius, int layer_mask);
    bool collider_contains(const Collider2D& collider, const Vector2& point);

    // Colliders and bodies take part while they are active and enabled.
    void add_collider(Collider2D& collider);
    // Its contacts end at the next step.
    void remove_collider(Collider2D& collider);
    // A collider about to be destroyed: its contacts end at once, while both sides still exist.
    void end_contacts_now(Collider2D& collider);
    // A collider whose memory goes: drops it without callbacks.
    void forget_collider(Collider2D& collider);
    void add_body(Rigidbody2D& body);
    void remove_body(Rigidbody2D& body);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
