/*
 * Computes the world-space box around a flat rectangle and registers its size for reflection.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    const Transform& t = transform();
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    // All four corners count once the object is turned: a 2x2 rectangle rotated by 45 degrees
    // spans about 2.83 units each way.
    Bounds b(t.transform_point({-hx, -hy, 0}), {});
    b.encapsulate(t.transform_point({hx, -hy, 0}));
    b.encapsulate(t.transform_point({-hx, hy, 0}));
    b.encapsulate(t.transform_point({hx, hy, 0}));
    return b;
}

void MeshRenderer::register_type() {
    Registry::instance()
        .add<MeshRenderer>("MeshRenderer")
        .base<Renderer>()
        .field("size", &MeshRenderer::size);
}

}  // namespace engine
