#pragma once

#include "engine/Component.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerUpHandler.h"

namespace engine {

// A UI control the player works (button, toggle, slider). It takes the press of the pointer, becomes the
// selected object when pressed, and works only while interactable (its own flag and every canvas group
// above).
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    bool interactable = true;

    bool is_interactable() const;
    bool is_pressed() const { return is_active_and_enabled() && is_interactable() && pointer_down_; }
    bool is_pointer_inside() const { return pointer_inside_; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnDisable() override;

  private:
    bool pointer_down_ = false;
    bool pointer_inside_ = false;
};

}  // namespace engine
