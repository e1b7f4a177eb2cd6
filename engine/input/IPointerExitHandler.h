#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// The pointer left this element and everything below it.
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};

}  // namespace engine
