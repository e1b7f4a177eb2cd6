#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// The pointer dragging this element was released.
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

}  // namespace engine
