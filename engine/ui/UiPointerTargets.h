#pragma once

#include "engine/input/PointerTargets.h"

namespace engine {

// What the pointer hits as the UI sees it: the front raycast target of the drawn UI, else the 2D collider the
// cameras show under the pointer. Selection sticks to Selectables; the scene's EventSystem sets the drag
// threshold.
class UiPointerTargets : public PointerTargets {
  public:
    void prepare(Engine& engine) override;
    std::optional<RaycastResult> element_at(Engine& engine, const Vector2& screen) override;
    GameObject* collider_at(Engine& engine, const Vector2& screen) override;
    GameObject* selectable_of(GameObject* object) override;
    int drag_threshold(Engine& engine) override;
};

}  // namespace engine
