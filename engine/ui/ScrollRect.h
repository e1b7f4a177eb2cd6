#pragma once

#include "engine/Callbacks.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

// A view onto a larger content rectangle that the pointer drags. Normalized positions run 0..1 from the
// content's left (bottom) edge at the view's left (bottom) to its right (top) edge at the view's right (top).
// Elastic and clamped movement both keep the content covering the view at once (no spring back).
// on_value_changed is called when the content moves.
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this object's rectangle when unset
    bool horizontal = true;
    bool vertical = true;
    MovementType movement_type = MovementType::Elastic;
    Callbacks on_value_changed;

    Vector2 normalized_position() const {
        return {horizontal_normalized_position(), vertical_normalized_position()};
    }
    void set_normalized_position(const Vector2& p);
    float horizontal_normalized_position() const { return normalized(0); }
    void set_horizontal_normalized_position(float v) { set_normalized(0, v); }
    float vertical_normalized_position() const { return normalized(1); }
    void set_vertical_normalized_position(float v) { set_normalized(1, v); }

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

  private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    RectTransform* view() const;
    // The view's rectangle and the content's, in the view's space.
    bool bounds(Bounds& view_bounds, Bounds& content_bounds) const;
    float normalized(int axis) const;
    void set_normalized(int axis, float v);
    // Moves the content by an offset in the view's space, keeping it over the view unless unrestricted.
    void move_content(Vector2 offset);

    bool dragging_ = false;
    Vector2 drag_start_local_;
    Vector2 content_start_;
};

}  // namespace engine
