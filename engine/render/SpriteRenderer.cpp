/*
 * Works out the rectangle a sprite covers, first in local space and then as a world box. Each step
 * builds on the one before, so a size override, the pivot and the flips all reach the world
 * bounds.
 */
#include "engine/render/SpriteRenderer.h"

#include <utility>

#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace engine {

Vector2 SpriteRenderer::drawn_size() const {
    // The override counts only when both sides are positive; with one side left at zero, the
    // sprite's own size is used for both.
    if (size.x > 0 && size.y > 0) return size;
    return sprite.size();
}

Rect SpriteRenderer::local_rect() const {
    Vector2 s = drawn_size();
    Vector2 p = sprite.pivot();
    // With pivot x 0.25 and width 4 this spans -1 to 3, and flip_x then makes it -3 to 1.
    float x0 = -p.x * s.x, x1 = (1 - p.x) * s.x;
    float y0 = -p.y * s.y, y1 = (1 - p.y) * s.y;
    // Mirroring about the origin turns [a, b] into [-b, -a].
    if (flip_x) x0 = -std::exchange(x1, -x0);
    if (flip_y) y0 = -std::exchange(y1, -y0);
    return {x0, y0, x1 - x0, y1 - y0};
}

Bounds SpriteRenderer::bounds() const {
    const Transform& t = transform();
    if (sprite.empty()) return Bounds(t.position(), {});
    Rect r = local_rect();
    // All four corners go in, since under rotation the outermost ones need not be the lower left
    // and upper right.
    Bounds b(t.transform_point({r.x, r.y, 0}), {});
    b.encapsulate(t.transform_point({r.x + r.width, r.y, 0}));
    b.encapsulate(t.transform_point({r.x, r.y + r.height, 0}));
    b.encapsulate(t.transform_point({r.x + r.width, r.y + r.height, 0}));
    return b;
}

void SpriteRenderer::register_type() {
    Registry::instance()
        .add<SpriteRenderer>("SpriteRenderer")
        .base<Renderer>()
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color_)
        .field("flip_x", &SpriteRenderer::flip_x)
        .field("flip_y", &SpriteRenderer::flip_y)
        .field("size", &SpriteRenderer::size);
}

}  // namespace engine
