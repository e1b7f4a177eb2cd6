#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// The pointer went down on this element.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

}  // namespace engine
