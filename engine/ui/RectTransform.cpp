/*
 * Computes UI rectangles from anchors, pivot and size, and converts between local, world and
 * screen points. Sizes flow down from the parent: a rectangle asks its parent's, which asks its
 * own, until a root screen canvas or a parent without a rectangle ends the dependence. The
 * anchored position is not stored but derived from the local position and the anchor reference
 * point, so code that moves that reference must record the anchored position first and write it
 * back afterwards.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Vector2 lerp2(const Vector2& a, const Vector2& b, const Vector2& t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

// Where the anchored position counts from, in a parent rectangle `p`.
Vector2 anchor_reference_in(const RectTransform& t, const Rect& p) {
    // The pivot picks a point between the two anchors on each axis. In a parent running from x
    // -100 to 100, anchors 0.25 and 0.75 with pivot 0.5 give 0.5, which is x 0; with pivot 0 they
    // give 0.25, which is x -50.
    Vector2 a = lerp2(t.anchor_min(), t.anchor_max(), t.pivot());
    return {p.x + a.x * p.width, p.y + a.y * p.height};
}

// Sets one of the anchors or the pivot, the anchored position kept: the parent's rectangle, measured up to
// the root, is measured once for both sides of the change.
void keep_anchored_position(RectTransform& t, const Rect& p, Vector2& field, const Vector2& value) {
    Vector3 at = t.local_position();
    // Must come before the write: `field` is a member of `t` that the reference is computed from.
    // With a parent from -100 to 100, pivot 0.5 and both anchors at 0.5, local x 10 is anchored x
    // 10. Moving anchor_min.x to 0 shifts the reference to -50, so local x becomes -40 and the
    // anchored x is still 10.
    Vector2 kept = Vector2(at) - anchor_reference_in(t, p);
    field = value;
    Vector2 ref = anchor_reference_in(t, p);
    t.set_local_position({kept.x + ref.x, kept.y + ref.y, at.z});
}
}  // namespace

Rect RectTransform::parent_rect() const {
    auto* p = dynamic_cast<const RectTransform*>(parent());
    // Without a RectTransform parent the rectangle is empty, so the anchors have no effect and the
    // anchored position equals the local one.
    return p ? p->rect() : Rect{};
}

Vector2 RectTransform::anchor_reference() const {
    return anchor_reference_in(*this, parent_rect());
}

Vector2 RectTransform::anchored_position() const {
    return Vector2(local_position()) - anchor_reference();
}

void RectTransform::set_anchored_position(const Vector2& p) {
    Vector2 ref = anchor_reference();
    set_local_position({p.x + ref.x, p.y + ref.y, local_position().z});
}

void RectTransform::set_anchor_min(const Vector2& a) {
    keep_anchored_position(*this, parent_rect(), anchor_min_, a);
}

void RectTransform::set_anchor_max(const Vector2& a) {
    keep_anchored_position(*this, parent_rect(), anchor_max_, a);
}

void RectTransform::set_pivot(const Vector2& p) {
    keep_anchored_position(*this, parent_rect(), pivot_, p);
}

Rect RectTransform::rect() const {
    return rect_within(parent_rect());
}

Rect RectTransform::rect_within(const Rect& p) const {
    return rect_within(p, game_object().get_component<Canvas>());
}

Rect RectTransform::rect_within(const Rect& p, const Canvas* canvas) const {
    Vector2 size;
    // A root screen-space canvas takes its size from the screen and ignores its own anchors and
    // size_delta. A nested or world-space canvas is sized like any other element.
    if (canvas && canvas->render_mode != RenderMode::WorldSpace && canvas->is_root()) {
        size = canvas->screen_size_in_units();
    } else {
        // With equal anchors the parent's share is zero and size_delta is the size itself. With
        // anchors 0 and 1 it is a difference from the parent: width 200 and size_delta -20 give
        // 180.
        size = {p.width * (anchor_max_.x - anchor_min_.x) + size_delta_.x,
                p.height * (anchor_max_.y - anchor_min_.y) + size_delta_.y};
    }
    // The offset puts the pivot at the origin: width 180 with pivot 0.5 runs from -90 to 90, with
    // pivot 0 from 0 to 180.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

namespace {
std::array<Vector3, 4> corners_of(const Rect& r) {
    return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.y + r.height, 0}, Vector3{r.x + r.width, r.y + r.height, 0},
            Vector3{r.x + r.width, r.y, 0}};
}
}  // namespace

std::array<Vector3, 4> RectTransform::local_corners() const {
    return corners_of(rect());
}

std::array<Vector3, 4> RectTransform::world_corners() const {
    return world_corners_of(rect());
}

std::array<Vector3, 4> RectTransform::world_corners_of(const Rect& r) const {
    // transform_point() for the four corners at once: one walk up the hierarchy, the same arithmetic.
    auto c = corners_of(r);
    // After each pass the points are in the space of t's parent. Scale, then rotation, then
    // translation is the order that matches the hierarchy, so these steps cannot be swapped.
    for (const Transform* t = this; t; t = t->parent()) {
        const Quaternion q = t->local_rotation();
        const Vector3 s = t->local_scale(), o = t->local_position();
        for (auto& p : c)
            p = q * Vector3::scale(s, p) + o;
    }
    return c;
}

bool RectTransform::screen_point_to_world_point(const Vector2& screen, const Camera* camera,
                                                Vector3& world) const {
    // Without a camera the ray starts at the pixel itself and runs straight along the z axis.
    Vector3 origin{screen.x, screen.y, 0};
    Vector3 dir = Vector3::forward();
    if (camera) {
        const Transform& ct = camera->transform();
        if (camera->orthographic) {
            // Orthographic rays are parallel, so the screen point moves the origin and the
            // direction stays the camera's forward.
            origin = camera->screen_to_world_point({screen.x, screen.y, 0});
            dir = ct.rotation() * Vector3::forward();
        } else {
            origin = ct.position();
            // Perspective rays share the camera's position and pass through the point at depth 1.
            // The direction is not normalized; this is harmless because t below is divided by the
            // same length.
            dir = camera->screen_to_world_point({screen.x, screen.y, 1}) - origin;
        }
    }
    Vector3 normal = rotation() * Vector3::forward();
    float facing = Vector3::dot(dir, normal);
    // A ray nearly parallel to the plane would divide by almost zero; `world` is left untouched
    // then.
    if (std::fabs(facing) < 1e-6f) return false;
    // Solves for the ray parameter at which the ray meets the plane through this element's
    // position. It may be negative, which is how an overlay element at z -5 is still reached from
    // an origin at z 0.
    float t = Vector3::dot(position() - origin, normal) / facing;
    world = origin + dir * t;
    return true;
}

bool RectTransform::screen_point_to_local_point(const Vector2& screen, const Camera* camera,
                                                Vector2& local) const {
    Vector3 world;
    if (!screen_point_to_world_point(screen, camera, world)) return false;
    local = Vector2(inverse_transform_point(world));
    return true;
}

void RectTransform::register_type() {
    using R = RectTransform;
    // Anchors and pivot read from zero, the others from their current value, as scene files always did.
    Registry::instance()
        .add<R>("RectTransform")
        .base<Transform>()
        .field(
            "anchored_position",
            [](R& t, const Json& j, FieldContext& ctx) {
                Vector3 at = t.local_position();
                // Anchors or pivot read after this field keep the anchored position, so the order
                // of these keys in one object does not change where it ends up.
                Vector2 ref = t.anchor_reference();
                Vector2 v = Vector2(at) - ref;
                FieldCodec<Vector2>::read(j, v, ctx);
                t.set_local_position({v.x + ref.x, v.y + ref.y, at.z});
            },
            nullptr)
        .field(
            "size",
            [](R& t, const Json& j, FieldContext& ctx) {
                Vector2 v = t.size_delta();
                FieldCodec<Vector2>::read(j, v, ctx);
                t.set_size_delta(v);
            },
            [](R& d, const R& s) { d.set_size_delta(s.size_delta()); })
        .field(
            "anchor_min",
            [](R& t, const Json& j, FieldContext& ctx) {
                Vector2 v;
                FieldCodec<Vector2>::read(j, v, ctx);
                t.set_anchor_min(v);
            },
            [](R& d, const R& s) { d.set_anchor_min(s.anchor_min()); })
        .field(
            "anchor_max",
            [](R& t, const Json& j, FieldContext& ctx) {
                Vector2 v;
                FieldCodec<Vector2>::read(j, v, ctx);
                t.set_anchor_max(v);
            },
            [](R& d, const R& s) { d.set_anchor_max(s.anchor_max()); })
        .field(
            "anchor",
            [](R& t, const Json& j, FieldContext& ctx) {
                Vector2 v;
                FieldCodec<Vector2>::read(j, v, ctx);
                // Equal anchors leave no stretch, so size_delta alone gives the size. Each setter
                // keeps the anchored position, so the state between the two calls does no harm.
                t.set_anchor_min(v);
                t.set_anchor_max(v);
            },
            nullptr)
        .field(
            "pivot",
            [](R& t, const Json& j, FieldContext& ctx) {
                Vector2 v;
                FieldCodec<Vector2>::read(j, v, ctx);
                t.set_pivot(v);
            },
            [](R& d, const R& s) { d.set_pivot(s.pivot()); });
}

void RectTransform::keep_anchored_positions_across_screen_changes() {
    // The outer function records anchored positions before the size changes, and the one it
    // returns writes them back afterwards. With pivots at 0.5, a child anchored to the right edge
    // of a root canvas going from 800 to 1000 units wide sees its reference move from 400 to 500;
    // at anchored x -20 its local x must go from 380 to 480.
    Screen::add_keeper([]() -> std::function<void()> {
        std::vector<std::pair<Ref<RectTransform>, Vector2>> kept;
        if (Engine* e = Engine::current_or_null())
            e->for_each_object([&](GameObject& o) {
                if (auto* rt = dynamic_cast<RectTransform*>(&o.transform()))
                    kept.emplace_back(rt, rt->anchored_position());
            });
        return [kept = std::move(kept)] {
            // Rectangles depend on sizes, not on positions, so the order of restoring does not
            // matter. An object destroyed in between is skipped through its Ref.
            for (auto& [rt, p] : kept)
                if (rt) rt->set_anchored_position(p);
        };
    });
}

}  // namespace engine
