/*
 * Stores a polyline's points and derives their world positions, the line's width and its enclosing
 * box. Indexed access is checked and logs a warning instead of touching memory out of range.
 * bounds builds on world_positions, so it follows whichever space the points are kept in.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace engine {

void LineRenderer::set_position_count(int n) {
    // Clamped before the cast, since -1 as a size_t would ask for an enormous vector.
    positions_.resize(static_cast<size_t>(std::max(0, n)));
}

void LineRenderer::set_position(int index, const Vector3& p) {
    if (index < 0 || index >= position_count()) {
        log_warning("LineRenderer on " + name() + ": point " + std::to_string(index) + " is out of range (" +
                    std::to_string(position_count()) + " points)");
        return;
    }
    positions_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::get_position(int index) const {
    if (index < 0 || index >= position_count()) {
        log_warning("LineRenderer on " + name() + ": point " + std::to_string(index) + " is out of range (" +
                    std::to_string(position_count()) + " points)");
        return {};
    }
    return positions_[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::world_positions() const {
    // Either way the caller gets a copy; local points are converted with the transform as it is
    // now, so the result does not follow later movement.
    if (use_world_space) return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    for (auto& p : positions_)
        out.push_back(transform().transform_point(p));
    return out;
}

float LineRenderer::width_at(float t) const {
    return mathf::lerp(start_width, end_width, t);
}

Bounds LineRenderer::bounds() const {
    auto pts = world_positions();
    // Without points there is no front() to start from, so the box is empty and sits at the
    // object.
    if (pts.empty()) return Bounds(transform().position(), {});
    Bounds b(pts.front(), {});
    for (auto& p : pts)
        b.encapsulate(p);
    // The points run along the line's middle, so half the wider end is added: widths 0.2 and 0.6
    // add 0.3 in x and y.
    float half = std::max(start_width, end_width) * 0.5f;
    b.extents += Vector3{half, half, 0};
    return b;
}

void LineRenderer::register_type() {
    Registry::instance()
        .add<LineRenderer>("LineRenderer")
        .base<Renderer>()
        .field("positions", &LineRenderer::positions_)
        .field("start_width", &LineRenderer::start_width)
        .field("end_width", &LineRenderer::end_width)
        .field("start_color", &LineRenderer::start_color)
        .field("end_color", &LineRenderer::end_color)
        .field("use_world_space", &LineRenderer::use_world_space)
        .field("loop", &LineRenderer::loop);
}

}  // namespace engine
