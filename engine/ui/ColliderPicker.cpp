/*
 * Finds the object whose 2D collider lies under a screen point, trying cameras from the last to
 * the first and stopping at the first with a hit.
 */
#include "engine/ui/ColliderPicker.h"

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
constexpr int kIgnoreRaycastLayer = 2;
}

GameObject* ColliderPicker::pick(Engine& engine, const Vector2& screen) {
    // No physics system means no colliders; never add one from inside the frame.
    PhysicsSystem* physics = engine.system<PhysicsSystem>();
    if (!physics) return nullptr;
    auto cameras = Camera::all();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        Camera* cam = *it;
        // For a perspective camera looking along +z this reaches the z = 0 plane: a camera at z =
        // -10 gives 10.
        float depth = cam->orthographic ? 0.0f : -cam->transform().position().z;
        Vector3 world = cam->screen_to_world_point({screen.x, screen.y, depth});
        // Clears one layer bit: a culling mask of 7 becomes 3.
        auto hits =
            physics->overlap_point_all(Vector2(world), cam->culling_mask & ~(1 << kIgnoreRaycastLayer));
        if (!hits.empty()) return &hits.front()->game_object();
    }
    return nullptr;
}

}  // namespace engine
