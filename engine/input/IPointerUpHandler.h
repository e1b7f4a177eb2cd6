#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// The pointer that went down on this element was released (anywhere).
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

}  // namespace engine
