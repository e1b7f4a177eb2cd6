#pragma once

#include <vector>

#include "engine/Callbacks.h"
#include "engine/Reflection.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerUpHandler.h"

namespace engine {

// Pointer events of the element routed to calls bound in scene data. Because it handles every pointer
// event, an element with a trigger takes its presses and drags even when no entry listens for them.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
  public:
    // Numbered as the game's scene data numbers them.
    enum class Type {
        PointerEnter = 0,
        PointerExit = 1,
        PointerDown = 2,
        PointerUp = 3,
        PointerClick = 4,
        Drag = 5,
        BeginDrag = 13,
        EndDrag = 14
    };
    // Scene form: {"event_id": "BeginDrag" (or its number), "callback": [bindings]}.
    struct Entry {
        Type event_id = Type::PointerClick;
        Callbacks callback;
    };
    std::vector<Entry> triggers;

    void OnPointerEnter(PointerEventData&) override { fire(Type::PointerEnter); }
    void OnPointerExit(PointerEventData&) override { fire(Type::PointerExit); }
    void OnPointerDown(PointerEventData&) override { fire(Type::PointerDown); }
    void OnPointerUp(PointerEventData&) override { fire(Type::PointerUp); }
    void OnPointerClick(PointerEventData&) override { fire(Type::PointerClick); }
    void OnBeginDrag(PointerEventData&) override { fire(Type::BeginDrag); }
    void OnDrag(PointerEventData&) override { fire(Type::Drag); }
    void OnEndDrag(PointerEventData&) override { fire(Type::EndDrag); }

  private:
    void fire(Type type);
};

template <>
struct FieldCodec<EventTrigger::Entry> {
    static void read(const Json& j, EventTrigger::Entry& out, FieldContext& ctx);
    static void remap(EventTrigger::Entry& e, const RemapFn& fn) {
        FieldCodec<Callbacks>::remap(e.callback, fn);
    }
};

}  // namespace engine
