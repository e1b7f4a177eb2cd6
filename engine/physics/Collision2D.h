#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

struct ContactPoint2D {
    Vector2 point{};
    // Points away from the other collider, towards the receiver.
    Vector2 normal{};
    float separation = 0;
};

// A contact between two solid colliders, as seen by the receiver: `collider` is the other one,
// `other_collider` the receiver's own.
struct Collision2D {
    Ref<Collider2D> collider;
    Ref<Collider2D> other_collider;
    Ref<Rigidbody2D> rigidbody;
    Ref<Rigidbody2D> other_rigidbody;
    // The other body's velocity minus the receiver's, before the step.
    Vector2 relative_velocity{};
    // Empty when the contact ends.
    std::vector<ContactPoint2D> contacts;

    GameObject& game_object() const { return collider->game_object(); }
    Transform& transform() const { return collider->transform(); }
    int contact_count() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
