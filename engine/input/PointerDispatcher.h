#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerTargets.h"

namespace engine {

class Engine;

// Turns the frame's pointer into events: UI elements first (down, up, click, enter, exit, begin-drag, drag,
// end-drag), then, when no UI element is under the pointer, the OnMouse callbacks of objects with 2D
// colliders. What is under the pointer comes from the targets the UI registers.
class PointerDispatcher {
  public:
    // The pointer in this frame.
    struct Frame {
        bool present = false;   // a touch is down (or ends this frame), or a mouse hovers
        bool pressed = false;   // went down this frame
        bool released = false;  // went up (or was cancelled) this frame
        bool is_mouse = false;  // a hovering mouse keeps its enter/exit state after release
        Vector2 position;
        Vector2 delta;
    };

    void process(Engine& engine, const Frame& frame);

    void set_targets(std::unique_ptr<PointerTargets> targets) { targets_ = std::move(targets); }
    PointerTargets* targets() const { return targets_.get(); }

    // A UI raycast target is under the pointer (as of this frame's input step).
    bool pointer_over_ui() const { return bool(data_.pointer_enter); }
    GameObject* selected() const { return selected_.get(); }
    void set_selected(GameObject* o) { selected_.reset(o); }
    const PointerEventData& pointer() const { return data_; }

  private:
    void process_ui(Engine& engine, const Frame& frame, GameObject* over, const RaycastResult& hit);
    void press(Engine& engine, GameObject* over, const RaycastResult& hit);
    void release(Engine& engine, GameObject* over);
    void drag(Engine& engine);
    void enter_exit(Engine& engine, GameObject* target);
    void process_colliders(Engine& engine, const Frame& frame, GameObject* hit);
    int drag_threshold(Engine& engine) const;

    std::unique_ptr<PointerTargets> targets_;
    PointerEventData data_;
    Ref<GameObject> selected_;
    Ref<GameObject> last_press_;  // for counting double clicks
    Ref<GameObject> mouse_down_hit_;
    Ref<GameObject> mouse_last_hit_;
};

}  // namespace engine
