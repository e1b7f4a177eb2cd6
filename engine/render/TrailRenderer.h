#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A fading line behind a moving object: each frame (after Update) it samples the object's world position, and
// points older than `time` seconds of game time fall away.
class TrailRenderer : public Renderer {
  public:
    float time = 5.0f;
    float min_vertex_distance = 0.1f;
    float start_width = 1.0f;
    float end_width = 0.0f;
    Color start_color = Color::white();
    Color end_color = {1, 1, 1, 0};
    bool emitting = true;

    // Forgets every point.
    void clear() { points_.clear(); }
    int position_count() const { return static_cast<int>(points_.size()); }
    // Oldest first.
    std::vector<Vector3> positions() const;
    // Age fraction 0 (new) .. 1 (about to fall away) of a point.
    float age_of(int index) const;

    Bounds bounds() const override;

    void OnEnable() override { clear(); }
    void LateUpdate() override;

    static void register_type();

  private:
    struct Point {
        Vector3 position;
        double born;
    };
    std::vector<Point> points_;
};

}  // namespace engine
