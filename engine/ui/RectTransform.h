#pragma once

#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

// A transform of a UI element: anchored position and size inside its parent rect.
class RectTransform : public Transform {
public:
    Vector2 anchored_position() const { return anchored_position_; }
    void set_anchored_position(const Vector2& p) {
        anchored_position_ = p;
        Vector3 lp = local_position();
        set_local_position({p.x, p.y, lp.z});
    }
    Vector2 size_delta() const { return size_delta_; }
    void set_size_delta(const Vector2& s) { size_delta_ = s; }
    Vector2 anchor_min() const { return anchor_min_; }
    void set_anchor_min(const Vector2& a) { anchor_min_ = a; }
    Vector2 anchor_max() const { return anchor_max_; }
    void set_anchor_max(const Vector2& a) { anchor_max_ = a; }
    Vector2 pivot() const { return pivot_; }
    void set_pivot(const Vector2& p) { pivot_ = p; }

private:
    Vector2 anchored_position_{};
    Vector2 size_delta_{100, 100};
    Vector2 anchor_min_{0.5f, 0.5f};
    Vector2 anchor_max_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
