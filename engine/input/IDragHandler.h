#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// The dragged pointer moved; this element keeps the drag until release.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};

}  // namespace engine
