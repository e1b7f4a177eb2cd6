#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// A drag of this element began (the pointer moved the drag threshold from the press).
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

}  // namespace engine
