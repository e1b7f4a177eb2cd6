/*
 * Copies the world positions of a list of objects into a line renderer at each update while the
 * renderer's object is active.
 */
#include "kit/lr_LineController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace kit {

void lr_LineController::Awake() {
    lr = get_component<engine::LineRenderer>();
}

void lr_LineController::SetUpLine(std::vector<engine::Ref<engine::Transform>> newPoints) {
    // A call while the renderer's object is inactive is dropped: the previous points and position
    // count both stay.
    if (!lr->game_object().active_in_hierarchy()) return;
    lr->set_position_count(static_cast<int>(newPoints.size()));
    points = std::move(newPoints);
}

void lr_LineController::Update() {
    if (!lr->game_object().active_in_hierarchy()) return;
    for (size_t i = 0; i < points.size(); ++i)
        lr->set_position(static_cast<int>(i), points[i]->position());
}

}  // namespace kit
