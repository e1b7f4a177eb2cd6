#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// The pointer came over this element or one below it.
class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};

}  // namespace engine
