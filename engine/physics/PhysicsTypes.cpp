/*
 * Gives the reflection registry the physics components and, for each field name, a pointer to the
 * member behind it. The shapes name Collider2D as their base instead of listing its offset and
 * trigger flag again.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void register_physics_types() {
    auto& r = Registry::instance();
    // Collider2D is the first type added below, so finding it means an earlier call has been here.
    if (r.find("Collider2D")) return;
    r.add<Collider2D>("Collider2D")
        .field("offset", &Collider2D::offset_)
        .field("is_trigger", &Collider2D::is_trigger_);
    r.add<BoxCollider2D>("BoxCollider2D").base<Collider2D>().field("size", &BoxCollider2D::size_);
    r.add<CircleCollider2D>("CircleCollider2D")
        .base<Collider2D>()
        .field("radius", &CircleCollider2D::radius_);
    r.add<PolygonCollider2D>("PolygonCollider2D")
        .base<Collider2D>()
        .field("points", &PolygonCollider2D::points_);
    // The strings are the names in scene files: a member can be renamed freely, a string cannot
    // without losing its match in saved scenes.
    r.add<Rigidbody2D>("Rigidbody2D")
        .field("body_type", &Rigidbody2D::body_type_)
        .field("simulated", &Rigidbody2D::simulated_)
        .field("mass", &Rigidbody2D::mass_)
        .field("gravity_scale", &Rigidbody2D::gravity_scale_)
        .field("drag", &Rigidbody2D::drag_)
        .field("angular_drag", &Rigidbody2D::angular_drag_)
        .field("constraints", &Rigidbody2D::constraints_);
}

}  // namespace engine
