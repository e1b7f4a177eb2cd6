/*
 * Keeps a list of enabled cameras and converts points between world, viewport and screen. Cameras
 * enter and leave the list as they are enabled and disabled; lookups then narrow it to the current
 * engine. All four conversions rest on half_extent, the half size of the view at a given distance,
 * and the screen versions only scale the viewport ones by the screen's size.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/input/Screen.h"

namespace engine {

namespace {
// One list serves every engine in the process, which is why the lookups compare engines.
std::vector<Ref<Camera>>& enabled_cameras() {
    static std::vector<Ref<Camera>> cams;
    return cams;
}

float safe_div(float a, float b) {
    return b != 0 ? a / b : 0.0f;
}
}  // namespace

// Removing the camera before adding it keeps it from being listed twice and puts it last; dead
// references are swept out on the way.
void Camera::OnEnable() {
    auto& cams = enabled_cameras();
    std::erase_if(cams, [this](const Ref<Camera>& c) { return !c || c.get() == this; });
    cams.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(enabled_cameras(), [this](const Ref<Camera>& c) { return !c || c.get() == this; });
}

// Sorted by rising depth, with equal depths left in the order they were enabled. Without a current
// engine the result is empty.
std::vector<Camera*> Camera::all() {
    std::vector<Camera*> out;
    Engine* e = Engine::current_or_null();
    for (auto& r : enabled_cameras()) {
        Camera* c = r.get();
        if (c && &c->game_object().engine() == e && c->is_active_and_enabled()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

// The first active camera with the tag wins; failing that, the earliest enabled active one, or
// null if there is none.
Camera* Camera::main() {
    Camera* first = nullptr;
    Engine* e = Engine::current_or_null();
    for (auto& r : enabled_cameras()) {
        Camera* c = r.get();
        if (!c || &c->game_object().engine() != e || !c->is_active_and_enabled()) continue;
        if (c->compare_tag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

float Camera::aspect() const {
    return safe_div(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

// Orthographic views ignore the distance. With a 90 degree field of view, distance 10 and aspect
// 2, the result is (20, 10).
Vector2 Camera::half_extent(float distance) const {
    float half_h = orthographic ? orthographic_size : distance * std::tan(field_of_view * 0.5f * kDeg2Rad);
    return {half_h * aspect(), half_h};
}

// Maps 0..1 across the view to -1..1, so (0.5, 0.5) lies straight ahead; z is the distance along
// the camera's forward axis.
Vector3 Camera::viewport_to_world_point(const Vector3& viewport) const {
    Vector2 half = half_extent(viewport.z);
    Vector3 local{(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, viewport.z};
    return transform().position() + transform().rotation() * local;
}

// Undoes the steps of viewport_to_world_point in reverse order. In perspective a point at zero
// depth has no view size to divide by, and safe_div places it at 0.5.
Vector3 Camera::world_to_viewport_point(const Vector3& world) const {
    Vector3 local = transform().rotation().inverse() * (world - transform().position());
    Vector2 half = half_extent(local.z);
    return {safe_div(local.x, half.x) * 0.5f + 0.5f, safe_div(local.y, half.y) * 0.5f + 0.5f, local.z};
}

// A screen without width or height yields viewport 0 on that axis instead of a division by zero.
Vector3 Camera::screen_to_world_point(const Vector3& screen) const {
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    return viewport_to_world_point({safe_div(screen.x, w), safe_div(screen.y, h), screen.z});
}

Vector3 Camera::world_to_screen_point(const Vector3& world) const {
    Vector3 v = world_to_viewport_point(world);
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

void Camera::register_type() {
    Registry::instance()
        .add<Camera>("Camera")
        .field("orthographic", &Camera::orthographic)
        .field("orthographic_size", &Camera::orthographic_size)
        .field("field_of_view", &Camera::field_of_view)
        .field("near_clip_plane", &Camera::near_clip_plane)
        .field("far_clip_plane", &Camera::far_clip_plane)
        .field("depth", &Camera::depth)
        .field("culling_mask", &Camera::culling_mask)
        .field("background_color", &Camera::background_color);
}

}  // namespace engine
