#pragma once

#include "engine/Callbacks.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Calls its on_click listeners when clicked while active and interactable.
class Button : public Selectable, public IPointerClickHandler {
  public:
    Callbacks on_click;

    void OnPointerClick(PointerEventData& event) override;
};

}  // namespace engine
