/*
 * Ties a collider's life to the physics system and answers questions about its placement. Enabling
 * registers it, while disabling and destroying take it out again through system_. Bounds and the
 * attached body are read from the transforms at the time of the call, whereas a point test goes
 * through the system and is false without one.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Affine2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
uint64_t g_next_collider = 1;
}

Collider2D::Collider2D() : creation_order_(g_next_collider++) {}

Collider2D::~Collider2D() {
    if (system_) system_->forget_collider(*this);
}

// Starts from an inside-out box that each piece widens. A circle of radius 0.5 under scale (2, 3)
// reaches 1.5 to each side of its centre.
Rect Collider2D::bounds() const {
    Affine2D w = Affine2D::world(transform());
    float inf = std::numeric_limits<float>::infinity();
    float x0 = inf, y0 = inf, x1 = -inf, y1 = -inf;
    auto grow = [&](Vector2 p, float r) {
        x0 = std::min(x0, p.x - r);
        y0 = std::min(y0, p.y - r);
        x1 = std::max(x1, p.x + r);
        y1 = std::max(y1, p.y + r);
    };
    for (const Shape& s : local_shapes()) {
        if (s.circle)
            grow(w.apply(s.center), s.radius * w.max_axis_scale());
        else
            for (int i = 0; i < s.count; ++i)
                grow(w.apply(s.points[i]), 0);
    }
    // Still inside out, so no piece widened it: the answer is an empty box at the offset's world
    // position.
    if (x0 > x1) {
        Vector2 c = w.apply(offset_);
        return {c.x, c.y, 0, 0};
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// A disabled body is passed over and the search goes on upwards, so an enabled one on an ancestor
// can still be found.
Rigidbody2D* Collider2D::attached_rigidbody() const {
    if (!game_object().active_in_hierarchy()) return nullptr;
    for (const Transform* t = &transform(); t; t = t->parent())
        for (auto* rb : t->game_object().get_components<Rigidbody2D>())
            if (rb->enabled()) return rb;
    return nullptr;
}

bool Collider2D::overlap_point(const Vector2& point) const {
    return system_ && system_->collider_contains(*this, point);
}

void Collider2D::OnEnable() {
    PhysicsSystem::of(game_object().engine()).add_collider(*this);
}

void Collider2D::OnDisable() {
    if (system_) system_->remove_collider(*this);
}

void Collider2D::OnDestroy() {
    if (system_) system_->remove_collider(*this);
    // Asked of the engine rather than system_: a collider disabled since the last step can still
    // have contacts to end.
    if (auto* s = game_object().engine().system<PhysicsSystem>()) s->end_contacts_now(*this);
}

}  // namespace engine
