#pragma once

#include <array>

#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

class Camera;
class Canvas;

// A transform of a UI element: a rectangle placed by anchors in its parent's rectangle. The local position
// is the one truth; the anchored position is the pivot's offset from the anchor reference point, so moving
// the local position (tweens, drags) moves the anchored position with it. Changing anchors, pivot or the
// parent's size keeps the anchored position, as the layout expects.
class RectTransform : public Transform {
  public:
    Vector2 anchored_position() const;
    void set_anchored_position(const Vector2& p);
    Vector2 size_delta() const { return size_delta_; }
    void set_size_delta(const Vector2& s) { size_delta_ = s; }
    Vector2 anchor_min() const { return anchor_min_; }
    void set_anchor_min(const Vector2& a);
    Vector2 anchor_max() const { return anchor_max_; }
    void set_anchor_max(const Vector2& a);
    Vector2 pivot() const { return pivot_; }
    void set_pivot(const Vector2& p);

    // The rectangle in this element's own space, with the pivot at the origin.
    Rect rect() const;
    // The same, given the parent's rect() (an empty one when the parent is no UI element): walks that lay
    // out a whole tree pass it down instead of asking each parent again.
    Rect rect_within(const Rect& parent_rect) const;
    // The same again, given this object's first canvas (null without one).
    Rect rect_within(const Rect& parent_rect, const Canvas* own_canvas) const;
    // Corners bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> local_corners() const;
    std::array<Vector3, 4> world_corners() const;
    // The world corners of `r`, a rectangle in this element's space.
    std::array<Vector3, 4> world_corners_of(const Rect& r) const;

    // The point of the rectangle's plane under a screen point, in this element's space. `camera` is the
    // camera that shows the element (null for a screen overlay, where world units are pixels). False when
    // the plane is edge-on to the view.
    bool screen_point_to_local_point(const Vector2& screen, const Camera* camera, Vector2& local) const;
    // The same point in world space.
    bool screen_point_to_world_point(const Vector2& screen, const Camera* camera, Vector3& world) const;

    // Scene files set "anchored_position", "size", "anchor_min", "anchor_max", "anchor" (both) and "pivot";
    // copies take size, anchors and pivot (the local position carries the anchored position). Register
    // Transform first.
    static void register_type();
    // Screen-space canvases change size with the screen; their elements keep their anchored positions.
    static void keep_anchored_positions_across_screen_changes();

  private:
    Rect parent_rect() const;
    Vector2 anchor_reference() const;

    Vector2 size_delta_{100, 100};
    Vector2 anchor_min_{0.5f, 0.5f};
    Vector2 anchor_max_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
