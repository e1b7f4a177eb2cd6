#pragma once

#include <limits>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// Queries and settings of the current engine's 2D physics. Queries see the transforms as they are now.
class Physics2D {
  public:
    static constexpr int ignore_raycast_layer = 2;
    // Every layer but "Ignore Raycast", as the game's queries expect by default.
    static constexpr int default_raycast_layers = ~(1 << ignore_raycast_layer);
    static constexpr int all_layers = -1;
    static constexpr float infinity = std::numeric_limits<float>::infinity();

    static Vector2 gravity();
    static void set_gravity(const Vector2& g);

    // The nearest collider along the ray; a ray that starts inside a collider hits it at distance 0.
    static RaycastHit2D raycast(const Vector2& origin, const Vector2& direction, float distance = infinity,
                                int layer_mask = default_raycast_layers);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit2D> raycast_all(const Vector2& origin, const Vector2& direction,
                                                 float distance = infinity,
                                                 int layer_mask = default_raycast_layers);
    // Colliders at a point, the one with the smallest z (nearest the camera) first.
    static Collider2D* overlap_point(const Vector2& point, int layer_mask = default_raycast_layers);
    static std::vector<Collider2D*> overlap_point_all(const Vector2& point,
                                                      int layer_mask = default_raycast_layers);
    static Collider2D* overlap_circle(const Vector2& center, float radius,
                                      int layer_mask = default_raycast_layers);
    static std::vector<Collider2D*> overlap_circle_all(const Vector2& center, float radius,
                                                       int layer_mask = default_raycast_layers);
};

}  // namespace engine
