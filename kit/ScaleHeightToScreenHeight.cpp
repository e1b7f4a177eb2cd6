/*
 * Computes the vertical scale from the main camera's view at start and again when R is pressed;
 * other changes of the view are not followed.
 */
#include "kit/ScaleHeightToScreenHeight.h"

#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace kit {

void ScaleHeightToScreenHeight::Start() {
    Resize();
}

void ScaleHeightToScreenHeight::Update() {
    if (engine::Input::get_key_down(engine::Key::R)) Resize();
}

void ScaleHeightToScreenHeight::Resize() {
    sr = get_component<engine::SpriteRenderer>();
    if (!sr) return;
    float height = sr->sprite.size().y;
    // No picture has no height to fit.
    if (!(height > 0)) return;
    engine::Ref<engine::Camera> camera(engine::Camera::main());
    engine::Vector3 scale = transform().local_scale();
    // orthographic_size is half the view's height: size 5 and a sprite 4 high give 10 / 4 = 2.5.
    transform().set_local_scale({scale.x, 2 * camera->orthographic_size / height, 0});
}

}  // namespace kit
