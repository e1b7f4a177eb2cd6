/*
 * Calls register_type for the camera, the Renderer base and the five kinds of renderer, each of
 * which describes its own fields; a new kind needs its own call here.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void register_render_types() {
    Camera::register_type();
    Renderer::register_type();
    SpriteRenderer::register_type();
    MeshRenderer::register_type();
    LineRenderer::register_type();
    TrailRenderer::register_type();
    ParticleSystem::register_type();
}

}  // namespace engine
