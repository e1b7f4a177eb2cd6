/*
 * Scrolls content by measuring it in the view's space and shifting its world position. Dragging
 * and setting a normalized position both become an offset handed to move_content, which clamps it,
 * applies it and invokes on_value_changed. Bounds are measured afresh on each call, so nothing
 * cached goes stale when either rectangle changes. A drag needs OnBeginDrag to succeed first,
 * since OnDrag works from the start points it saved.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float& on(Vector2& v, int axis) {
    return axis ? v.y : v.x;
}
float at(const Vector2& v, int axis) {
    return axis ? v.y : v.x;
}
}  // namespace

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

bool ScrollRect::bounds(Bounds& view_bounds, Bounds& content_bounds) const {
    RectTransform* v = view();
    RectTransform* c = content.get();
    if (!v || !c) return false;
    Rect r = v->rect();
    view_bounds = {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
    Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    // The box around all four corners also fits content that is rotated or scaled against the
    // view.
    for (const Vector3& w : c->world_corners()) {
        Vector2 p(v->inverse_transform_point(w));
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Vector2 size = hi - lo;
    Vector2 centre = (lo + hi) * 0.5f;
    Vector2 view_size = view_bounds.size();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = at(view_size, axis) - at(size, axis);
        if (excess > 0) {
            // Grows the box away from the pivot. In a view 100 wide, content from 10 to 50 with
            // pivot 0 has excess 60, so its centre goes from 30 to 60 and the box becomes 10 to
            // 110, its left edge unmoved.
            on(centre, axis) -= excess * (at(c->pivot(), axis) - 0.5f);
            on(size, axis) = at(view_size, axis);
        }
    }
    content_bounds = {centre - size * 0.5f, centre + size * 0.5f};
    return true;
}

float ScrollRect::normalized(int axis) const {
    Bounds v, c;
    if (!bounds(v, c)) return 0;
    float cs = at(c.size(), axis), vs = at(v.size(), axis);
    // Nothing is hidden, so the ratio below would divide by about zero; the answer is just one end
    // or the other.
    if (cs <= vs || mathf::approximately(cs, vs)) return at(v.min, axis) > at(c.min, axis) ? 1.0f : 0.0f;
    // A view from 0 to 100 over content from -50 to 250 gives 50 / 200, or 0.25.
    return (at(v.min, axis) - at(c.min, axis)) / (cs - vs);
}

void ScrollRect::set_normalized(int axis, float value) {
    Bounds v, c;
    if (!bounds(v, c)) return;
    float hidden = at(c.size(), axis) - at(v.size(), axis);
    Vector2 offset;
    // The inverse of normalized(): finds where the content's low edge should be and subtracts
    // where it is.
    on(offset, axis) = at(v.min, axis) - value * hidden - at(c.min, axis);
    if (std::fabs(at(offset, axis)) > 0.01f) move_content(offset);
}

void ScrollRect::set_normalized_position(const Vector2& p) {
    // The axes move separately, so one call can invoke on_value_changed twice.
    set_normalized(0, p.x);
    set_normalized(1, p.y);
}

void ScrollRect::move_content(Vector2 offset) {
    Bounds v, c;
    if (!bounds(v, c)) return;
    if (movement_type != MovementType::Unrestricted) {
        for (int axis = 0; axis < 2; ++axis) {
            if (!(axis ? vertical : horizontal)) continue;
            float lo = at(c.min, axis) + at(offset, axis), hi = at(c.max, axis) + at(offset, axis);
            // A negative min_off is a gap at the low edge, a positive max_off one at the high
            // edge. View 0 to 100, content -50 to 250 and offset 80 would put the low edge at 30,
            // so the offset is cut to 50. Bounds makes content at least view-sized, so both gaps
            // cannot open together.
            float min_off = at(v.min, axis) - lo, max_off = at(v.max, axis) - hi;
            if (min_off < -0.001f)
                on(offset, axis) += min_off;
            else if (max_off > 0.001f)
                on(offset, axis) += max_off;
        }
    }
    RectTransform* vt = view();
    // Subtracting the transformed origin cancels the view's translation and leaves the offset
    // rotated and scaled into world space.
    Vector3 world = vt->transform_point(Vector3(offset)) - vt->transform_point(Vector3{});
    if (world.sqr_magnitude() == 0) return;
    content->set_position(content->position() + world);
    on_value_changed.invoke();
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    RectTransform* v = view();
    if (!v || !content || !is_active_and_enabled()) return;
    if (!v->screen_point_to_local_point(event.position, event.press_event_camera(), drag_start_local_))
        return;
    content_start_ = Vector2(v->inverse_transform_point(content->position()));
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    RectTransform* v = view();
    if (!dragging_ || !v || !content || !is_active_and_enabled()) return;
    Vector2 local;
    if (!v->screen_point_to_local_point(event.position, event.press_event_camera(), local)) return;
    // Measured from the start of the drag, not from the last event, so movement lost to clamping
    // is not carried over when the pointer turns back.
    Vector2 delta = content_start_ + (local - drag_start_local_) -
                    Vector2(v->inverse_transform_point(content->position()));
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    move_content(delta);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

}  // namespace engine
