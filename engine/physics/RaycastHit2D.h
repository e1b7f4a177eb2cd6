#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// What a ray cast found; false when it hit nothing.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;
    Vector2 point{};
    Vector2 normal{};
    float distance = 0;
    // Distance as a part of the cast's length.
    float fraction = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
    Transform& transform() const { return collider->transform(); }
};

}  // namespace engine
