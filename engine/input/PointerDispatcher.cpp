/*
 * Turns one pointer sample per frame into handler calls. process() asks the targets which element
 * is in front, sends the UI events, then sends mouse events to colliders where no element was hit.
 * A press records in data_ which object took it and which one may be dragged, and the later
 * release and drag work from that record. Receivers are gathered as Refs before anything is sent
 * and looked up again one by one, because a handler may destroy or disable the others.
 */
#include "engine/input/PointerDispatcher.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Handlers.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerUpHandler.h"

namespace engine {

namespace {
// Measured from press to press in unscaled time, so slowing or pausing the game does not stretch
// it.
constexpr float kDoubleClickTime = 0.3f;

// Sends to every handler on `o` itself; true when there was one.
template <class H, class F>
bool execute(Engine& e, GameObject* o, const char* what, F&& call) {
    if (!o || !o->alive()) return false;
    // Gathered before the first call, since a handler that adds or removes components would upset
    // a loop over components() itself.
    std::vector<Ref<Component>> targets;
    for (auto& c : o->components())
        if (handles_pointer<H>(c.get())) targets.emplace_back(c.get());
    for (auto& r : targets) {
        Component* c = r.get();
        // Tested again because an earlier handler in this loop may have disabled or destroyed this
        // one.
        if (!handles_pointer<H>(c)) continue;
        e.guarded(c, what, [&] { call(*component_cast<H>(c)); });
    }
    // Tells whether there was a handler at the start, even if it was skipped in the loop.
    // execute_hierarchy() stops climbing on this.
    return !targets.empty();
}

// Sends to the nearest object on or above `o` that handles H; returns it.
template <class H, class F>
GameObject* execute_hierarchy(Engine& e, GameObject* o, const char* what, F&& call) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
        chain.emplace_back(&t->game_object());
    for (auto& r : chain)
        if (execute<H>(e, r.get(), what, call)) return r.get();
    return nullptr;
}

GameObject* common_root(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    // Climbing from `a`, the first match is the deepest shared object. An object counts as above
    // itself, so a parent and its child give the parent; separate trees give null.
    for (Transform* t = &a->transform(); t; t = t->parent())
        for (Transform* u = &b->transform(); u; u = u->parent())
            if (t == u) return &t->game_object();
    return nullptr;
}

// Only the object's active state is tested here, not whether each behaviour is enabled, unlike
// execute().
void send_mouse(Engine& e, GameObject* o, void (Behaviour::*fn)(), const char* what) {
    if (!o || !o->alive() || !o->active_in_hierarchy()) return;
    std::vector<Ref<Behaviour>> targets;
    for (auto& c : o->components())
        if (auto* b = as_behaviour(c.get()); b && b->alive()) targets.emplace_back(b);
    for (auto& r : targets)
        if (Behaviour* b = r.get()) e.guarded(b, what, [&] { (b->*fn)(); });
}
}  // namespace

int PointerDispatcher::drag_threshold(Engine& engine) const {
    return targets_ ? targets_->drag_threshold(engine) : PointerTargets::kDefaultDragThreshold;
}

void PointerDispatcher::process(Engine& engine, const Frame& frame) {
    if (targets_) targets_->prepare(engine);
    RaycastResult hit;
    GameObject* over = nullptr;
    if (frame.present && targets_) {
        if (auto front = targets_->element_at(engine, frame.position)) {
            hit = *front;
            over = hit.game_object.get();
        }
    }
    process_ui(engine, frame, over, hit);
    // UI under the pointer keeps it from the colliders beneath.
    process_colliders(
        engine, frame,
        frame.present && !over && targets_ ? targets_->collider_at(engine, frame.position) : nullptr);
}

void PointerDispatcher::process_ui(Engine& engine, const Frame& frame, GameObject* over,
                                   const RaycastResult& hit) {
    data_.pointer_id = frame.is_mouse ? -1 : 0;
    data_.position = frame.position;
    // The jump from the last position to a new press is not movement, so it must not feed a drag.
    data_.delta = frame.pressed ? Vector2{} : frame.delta;
    data_.pointer_current_raycast = hit;
    if (frame.pressed) press(engine, over, hit);
    // Runs before enter_exit(), so a lifting finger delivers its up and click before the exits.
    if (frame.released) release(engine, over);
    // A finger that lifts leaves everything; a mouse stays where it hovers.
    bool hovering = frame.present && !(frame.released && !frame.is_mouse);
    enter_exit(engine, hovering ? over : nullptr);
    // Skipped in the release frame, where release() has already ended the drag.
    if (hovering && !frame.released) drag(engine);
}

void PointerDispatcher::press(Engine& engine, GameObject* over, const RaycastResult& hit) {
    data_.eligible_for_click = true;
    data_.dragging = false;
    data_.press_position = data_.position;
    data_.pointer_press_raycast = hit;
    // Pressing empty space or another element drops the selection. This comes before
    // OnPointerDown, so a selection made by a handler is not undone here.
    if ((targets_ ? targets_->selectable_of(over) : nullptr) != selected_.get()) selected_.reset();
    // A touch has no hover before it lands, so the enter events have to be sent ahead of the down
    // event.
    enter_exit(engine, over);
    GameObject* pressed = execute_hierarchy<IPointerDownHandler>(
        engine, over, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    // An element that handles only clicks must still own the press, or release() would have
    // nothing to compare with.
    if (!pressed) pressed = pointer_handler_of<IPointerClickHandler>(over);
    float now = static_cast<float>(engine.time().unscaled_time);
    // Each press is compared with the one before: presses at 1.0, 1.2 and 1.45 on one object count
    // 1, 2, 3, and one at 1.8 starts again at 1.
    bool repeat = pressed && pressed == last_press_.get() && now - data_.click_time < kDoubleClickTime;
    data_.click_count = repeat ? data_.click_count + 1 : 1;
    data_.click_time = now;
    data_.pointer_press.reset(pressed);
    // Kept apart from pointer_press, which release() empties, so that the next press can still be
    // recognised as a repeat.
    last_press_.reset(pressed);
    data_.raw_pointer_press.reset(over);
    data_.pointer_drag.reset(pointer_handler_of<IDragHandler>(over));
}

void PointerDispatcher::release(Engine& engine, GameObject* over) {
    GameObject* pressed = data_.pointer_press.get();
    execute<IPointerUpHandler>(engine, pressed, "OnPointerUp",
                               [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    // Compares click handlers, not raw elements: pressing a button's label and releasing on its
    // edge still clicks the button. If a nested object took the down event but has no click
    // handler, the two differ and no click is sent.
    if (pressed && data_.eligible_for_click && pressed == pointer_handler_of<IPointerClickHandler>(over))
        execute<IPointerClickHandler>(engine, pressed, "OnPointerClick",
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    data_.eligible_for_click = false;
    data_.pointer_press.reset();
    data_.raw_pointer_press.reset();
    // The drag target is cleared only after this, since OnEndDrag is still delivered to it.
    if (data_.dragging)
        execute<IEndDragHandler>(engine, data_.pointer_drag.get(), "OnEndDrag",
                                 [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    data_.dragging = false;
    data_.pointer_drag.reset();
}

void PointerDispatcher::drag(Engine& engine) {
    if (!data_.is_pointer_moving() || !data_.pointer_drag) return;
    auto past_threshold = [&] {
        float threshold = static_cast<float>(drag_threshold(engine));
        // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64 =
        // 100 and starts the drag. The distance is taken from the press, so slow movement adds up.
        return (data_.press_position - data_.position).sqr_magnitude() >= threshold * threshold;
    };
    // The threshold is looked up only before the drag begins: it searches the scene.
    if (!data_.dragging && past_threshold()) {
        execute<IBeginDragHandler>(engine, data_.pointer_drag.get(), "OnBeginDrag",
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        data_.dragging = true;
        // Cancels the click for good, even if the pointer returns to where it was pressed. The
        // same frame goes on to send the first OnDrag.
        data_.eligible_for_click = false;
    }
    if (!data_.dragging) return;
    // When a parent takes the drag, such as a list around a button, the button gets its up event
    // now. Emptying pointer_press keeps release() from sending a second one.
    if (data_.pointer_press.get() != data_.pointer_drag.get()) {
        execute<IPointerUpHandler>(engine, data_.pointer_press.get(), "OnPointerUp",
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
        data_.pointer_press.reset();
        data_.raw_pointer_press.reset();
    }
    execute<IDragHandler>(engine, data_.pointer_drag.get(), "OnDrag",
                          [&](IDragHandler& h) { h.OnDrag(data_); });
}

void PointerDispatcher::enter_exit(Engine& engine, GameObject* target) {
    auto exit = [&](GameObject* o) {
        execute<IPointerExitHandler>(engine, o, "OnPointerExit",
                                     [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
    };
    GameObject* current = data_.pointer_enter.get();
    if (!target || !current) {
        // Leave from the element under the pointer upwards, then anything else still hovered.
        auto hovered = std::move(data_.hovered);
        // A moved-from container has no promised contents, so it is emptied explicitly.
        data_.hovered.clear();
        std::vector<Ref<GameObject>> order;
        for (Transform* t = current ? &current->transform() : nullptr; t; t = t->parent())
            if (std::find(hovered.begin(), hovered.end(), Ref<GameObject>(&t->game_object())) !=
                hovered.end())
                order.emplace_back(&t->game_object());
        for (auto& h : hovered)
            if (std::find(order.begin(), order.end(), h) == order.end()) order.push_back(h);
        for (auto& h : order)
            exit(h.get());
        if (!target) {
            data_.pointer_enter.reset();
            return;
        }
        current = nullptr;
    }
    if (current == target) return;
    // Moving between two children of one panel exits the first and enters the second, while the
    // panel stays hovered. With no current element there is no common object, and the whole chain
    // up to the root is entered.
    GameObject* common = common_root(current, target);
    std::vector<Ref<GameObject>> leaving, entering;
    for (Transform* t = current ? &current->transform() : nullptr; t && &t->game_object() != common;
         t = t->parent())
        leaving.emplace_back(&t->game_object());
    for (Transform* t = &target->transform(); t && &t->game_object() != common; t = t->parent())
        entering.emplace_back(&t->game_object());
    for (auto& l : leaving) {
        // Removed before its exit handler runs, so data_ no longer lists it as hovered by then.
        std::erase(data_.hovered, l);
        exit(l.get());
    }
    data_.pointer_enter.reset(target);
    for (auto& en : entering) {
        execute<IPointerEnterHandler>(engine, en.get(), "OnPointerEnter",
                                      [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
        // Recorded even without an enter handler, because an object may handle only the exit.
        data_.hovered.push_back(en);
    }
}

void PointerDispatcher::process_colliders(Engine& engine, const Frame& frame, GameObject* hit) {
    if (frame.pressed) {
        mouse_down_hit_.reset(hit);
        send_mouse(engine, hit, &Behaviour::OnMouseDown, "OnMouseDown");
    } else if (frame.released) {
        if (GameObject* down = mouse_down_hit_.get()) {
            // Only a release over the collider that was pressed counts as a button press, and it
            // is sent before OnMouseUp, which goes out wherever the pointer is.
            if (hit == down) send_mouse(engine, down, &Behaviour::OnMouseUpAsButton, "OnMouseUpAsButton");
            send_mouse(engine, down, &Behaviour::OnMouseUp, "OnMouseUp");
        }
        mouse_down_hit_.reset();
    } else if (GameObject* down = mouse_down_hit_.get()) {
        // Sent in each frame between press and release, whether or not the pointer moved.
        send_mouse(engine, down, &Behaviour::OnMouseDrag, "OnMouseDrag");
    }
    GameObject* last = mouse_last_hit_.get();
    // Either side may be null, which send_mouse() ignores. After a touch lifts, the exit comes one
    // frame later, when the pointer is no longer present.
    if (hit != last) {
        send_mouse(engine, last, &Behaviour::OnMouseExit, "OnMouseExit");
        send_mouse(engine, hit, &Behaviour::OnMouseEnter, "OnMouseEnter");
    }
    mouse_last_hit_.reset(hit);
}

}  // namespace engine
