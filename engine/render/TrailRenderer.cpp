/*
 * Records where an object has been as a list of timed points, oldest first. Each late update drops
 * expired points and then may add the current position; ages and bounds are worked out from that
 * list when asked for.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Reflection.h"

namespace engine {

void TrailRenderer::LateUpdate() {
    double now = game_object().engine().time().time;
    // A negative lifetime counts as zero. A point goes only once its age exceeds the limit, so
    // even at zero a new point lasts until game time moves on.
    double keep = std::max(0.0f, time);
    points_.erase(
        std::remove_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.born > keep; }),
        points_.end());
    // Comes after the removal, so a trail that stops emitting still fades out.
    if (!emitting) return;
    Vector3 here = transform().position();
    // Measured from the last stored point, not the last frame, so slow movement adds up: at 0.04 a
    // frame and a minimum of 0.1, every third frame adds a point.
    if (points_.empty() || Vector3::distance(points_.back().position, here) >= min_vertex_distance)
        points_.push_back({here, now});
}

std::vector<Vector3> TrailRenderer::positions() const {
    std::vector<Vector3> out;
    out.reserve(points_.size());
    for (auto& p : points_)
        out.push_back(p.position);
    return out;
}

float TrailRenderer::age_of(int index) const {
    // A bad index or a lifetime of zero or less counts as fully aged, which also avoids dividing
    // by zero.
    if (index < 0 || index >= position_count() || time <= 0) return 1.0f;
    double now = game_object().engine().time().time;
    return mathf::clamp01(static_cast<float>((now - points_[static_cast<size_t>(index)].born) / time));
}

Bounds TrailRenderer::bounds() const {
    if (points_.empty()) return Bounds(transform().position(), {});
    Bounds b(points_.front().position, {});
    for (auto& p : points_)
        b.encapsulate(p.position);
    // Pads x and y by half the wider end, so the line's thickness is covered as well as its
    // points.
    float half = std::max(start_width, end_width) * 0.5f;
    b.extents += Vector3{half, half, 0};
    return b;
}

void TrailRenderer::register_type() {
    Registry::instance()
        .add<TrailRenderer>("TrailRenderer")
        .base<Renderer>()
        .field("time", &TrailRenderer::time)
        .field("min_vertex_distance", &TrailRenderer::min_vertex_distance)
        .field("start_width", &TrailRenderer::start_width)
        .field("end_width", &TrailRenderer::end_width)
        .field("start_color", &TrailRenderer::start_color)
        .field("end_color", &TrailRenderer::end_color)
        .field("emitting", &TrailRenderer::emitting);
}

}  // namespace engine
