/*
 * Moves a dragged tool with the finger and then pulls it back inside the camera's view. Each
 * Update first checks the camera and the frame block, then asks the variant's may_move() before
 * following the finger. The screen clamp runs even when movement isn't allowed, so an idle tool is
 * also kept in view.
 */
#include "levelgames/FingerDrag.h"

#include <algorithm>

#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace levelgames {

void FingerDrag::Start() {
    if (renderer) renderer->sorting_layer_name = MovingLayerName;
}

void FingerDrag::Update() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || frame_blocked()) return;
    if (may_move()) {
        if (movementType == MovementType::ReleventFingerPostion) {
            // Guards get_touch(0), and just that first touch steers the tool.
            if (engine::Input::touch_count() > 0) {
                engine::Touch touch = engine::Input::get_touch(0);
                engine::Vector3 p = cam->screen_to_world_point({touch.position.x, touch.position.y, 0});
                engine::Vector3 at = transform().position();
                if (touch.phase == engine::TouchPhase::Began) {
                    // Remembers where the tool was gripped. With the finger at x 3 and the tool at
                    // 1, deltaX is 2, so a finger moved to 5 puts the tool at 3 instead of jumping
                    // under the finger.
                    deltaX = p.x - at.x;
                    deltaY = p.y - at.y;
                } else if (touch.phase == engine::TouchPhase::Moved) {
                    if (rb) rb->move_position({p.x - deltaX, p.y - deltaY});
                } else if (touch.phase == engine::TouchPhase::Ended) {
                    // Clears leftover speed so the body doesn't drift on after release.
                    if (rb) rb->set_velocity({0, 0});
                }
            }
        } else if (engine::Input::get_mouse_button(0)) {
            hang_under_finger(transform(), {Difference_Value_X, Difference_Value_Y}, 10);
        }
    }
    keep_on_screen();
}

void FingerDrag::keep_on_screen() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Vector3 v = cam->world_to_viewport_point(transform().position());
    // Tests the tool's position point, not the edges of its picture, and skips the write when it
    // is already in view.
    if (v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) return;
    // A viewport x of 1.2 becomes 1, the right edge. z is left alone, so the tool returns at the
    // same depth.
    v.x = std::clamp(v.x, 0.0f, 1.0f);
    v.y = std::clamp(v.y, 0.0f, 1.0f);
    transform().set_position(cam->viewport_to_world_point(v));
}

void FingerDrag::register_type() {
    engine::Registry::instance()
        .add<FingerDrag>("levelgames.FingerDrag")
        .base<kit::DragTool>()
        .field("movementType", &FingerDrag::movementType)
        .field("Difference_Value_X", &FingerDrag::Difference_Value_X)
        .field("Difference_Value_Y", &FingerDrag::Difference_Value_Y)
        .field("rb", &FingerDrag::rb)
        .field("renderer", &FingerDrag::renderer)
        .field("MovingLayerName", &FingerDrag::MovingLayerName);
}

}  // namespace levelgames
