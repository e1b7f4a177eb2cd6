#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// Released over the element that took the press, without a drag.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

}  // namespace engine
