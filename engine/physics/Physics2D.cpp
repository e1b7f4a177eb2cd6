/*
 * Forwards static calls to the physics system of the current engine. Queries look the system up
 * and give an empty answer when there is none: no hit, a null collider or an empty list. The
 * single-result queries run their list version and take its first entry, so the order of that list
 * decides which collider is returned.
 */
#include "engine/physics/Physics2D.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {
// Queries never add the system: an engine without colliders has nothing to hit.
PhysicsSystem* physics() {
    return Engine::current().system<PhysicsSystem>();
}
}  // namespace

Vector2 Physics2D::gravity() {
    PhysicsSystem* p = physics();
    // Without a system there is no stored gravity, so this fixed value stands in.
    return p ? p->gravity() : Vector2{0, -9.81f};
}

void Physics2D::set_gravity(const Vector2& g) {
    // Takes the system from of(), not physics(), because a value that is set needs a system to
    // hold it.
    PhysicsSystem::of(Engine::current()).set_gravity(g);
}

RaycastHit2D Physics2D::raycast(const Vector2& origin, const Vector2& direction, float distance,
                                int layer_mask) {
    auto hits = raycast_all(origin, direction, distance, layer_mask);
    // The list is nearest first, so its front is the closest hit; a miss gives a default-made
    // RaycastHit2D.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::raycast_all(const Vector2& origin, const Vector2& direction,
                                                 float distance, int layer_mask) {
    PhysicsSystem* p = physics();
    return p ? p->raycast_all(origin, direction, distance, layer_mask) : std::vector<RaycastHit2D>{};
}

Collider2D* Physics2D::overlap_point(const Vector2& point, int layer_mask) {
    auto found = overlap_point_all(point, layer_mask);
    // With several colliders at the point, the front is the one with the smallest z.
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::overlap_point_all(const Vector2& point, int layer_mask) {
    PhysicsSystem* p = physics();
    return p ? p->overlap_point_all(point, layer_mask) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::overlap_circle(const Vector2& center, float radius, int layer_mask) {
    auto found = overlap_circle_all(center, radius, layer_mask);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::overlap_circle_all(const Vector2& center, float radius, int layer_mask) {
    PhysicsSystem* p = physics();
    return p ? p->overlap_circle_all(center, radius, layer_mask) : std::vector<Collider2D*>{};
}

}  // namespace engine
