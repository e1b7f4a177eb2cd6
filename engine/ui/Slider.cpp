/*
 * Turns pointer positions and assigned numbers into one stored value and lays out the fill and
 * handle from it. Presses and drags reach follow_pointer, which works out a 0..1 fraction and
 * passes it through set_normalized_value to set. There the value is clamped, stored and drawn
 * before listeners hear of it, so a callback finds the slider already up to date.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
int axis_of(SliderDirection d) {
    return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
float& along(Vector2& v, int axis) {
    return axis ? v.y : v.x;
}
}  // namespace

float Slider::clamp(float v) const {
    // NaN fails both comparisons below and would pass through unclamped, so it becomes the minimum
    // first.
    if (std::isnan(v)) v = min_value_;
    if (v < min_value_)
        v = min_value_;
    else if (v > max_value_)
        v = max_value_;
    return whole_numbers ? std::round(v) : v;
}

float Slider::value() const {
    return clamp(value_);
}

void Slider::set(float v, bool send_callback) {
    float next = clamp(v);
    // An unchanged value neither redraws nor notifies, so callers that change something else must
    // redraw themselves.
    if (value_ == next) return;
    value_ = next;
    update_visuals();
    if (send_callback) on_value_changed.invoke(next);
}

void Slider::set_min_value(float v) {
    min_value_ = v;
    set(value_, true);
    update_visuals();
}

void Slider::set_max_value(float v) {
    max_value_ = v;
    set(value_, true);
    // The fraction depends on the range even when set found nothing to change: 5 moves from 0.5 to
    // 0.25 when the maximum goes from 10 to 20.
    update_visuals();
}

float Slider::normalized_value() const {
    if (mathf::approximately(min_value_, max_value_)) return 0;
    return mathf::inverse_lerp(min_value_, max_value_, value());
}

void Slider::set_normalized_value(float v) {
    set_value(mathf::lerp(min_value_, max_value_, v));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    set(value_, false);
    // Needed even for a value already in range, because set then returns before drawing.
    update_visuals();
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (is_active_and_enabled() && is_interactable()) follow_pointer(event);
}

void Slider::OnDrag(PointerEventData& event) {
    if (is_active_and_enabled() && is_interactable()) follow_pointer(event);
}

void Slider::follow_pointer(const PointerEventData& event) {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) return;
    Vector2 local;
    if (!rt->screen_point_to_local_point(event.position, event.press_event_camera(), local)) return;
    Rect r = rt->rect();
    int axis = axis_of(direction);
    float size = axis ? r.height : r.width;
    if (size <= 0) return;
    // Measured from the rectangle's own edge: with r.x = -50 and width 200, local.x = 0 gives
    // 0.25, or 0.75 once reversed.
    float t = mathf::clamp01(((axis ? local.y - r.y : local.x - r.x)) / size);
    set_normalized_value(reversed(direction) ? 1 - t : t);
}

void Slider::update_visuals() {
    float t = normalized_value();
    int axis = axis_of(direction);
    bool rev = reversed(direction);
    if (RectTransform* fill = fill_rect.get()) {
        auto* image = fill->game_object().get_component<Image>();
        if (image && image->type == ImageType::Filled) {
            image->set_fill_amount(t);
        } else {
            Vector2 lo = fill->anchor_min(), hi = fill->anchor_max();
            // Only the slider's axis changes. At t = 0.3 the fill spans 0..0.3, or 0.7..1 when
            // reversed.
            along(lo, axis) = rev ? 1 - t : 0;
            along(hi, axis) = rev ? 1 : t;
            fill->set_anchor_min(lo);
            fill->set_anchor_max(hi);
        }
    }
    if (RectTransform* handle = handle_rect.get()) {
        Vector2 lo = handle->anchor_min(), hi = handle->anchor_max();
        along(lo, axis) = along(hi, axis) = rev ? 1 - t : t;
        handle->set_anchor_min(lo);
        handle->set_anchor_max(hi);
    }
}

Graphic* Slider::default_target() const {
    RectTransform* handle = handle_rect.get();
    return handle ? handle->game_object().get_component<Graphic>() : nullptr;
}

}  // namespace engine
