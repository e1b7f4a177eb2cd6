#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerUpHandler.h"

namespace engine {

class Graphic;

// A UI control the player works (button, toggle, slider). It takes the press of the pointer, becomes the
// selected object when pressed, and works only while interactable (its own flag and every canvas group
// above). It tints its target graphic (by default the graphic on its own object) with the colour of its
// state, as drawn: disabled over pressed over highlighted (the pointer over it) over normal. The defaults
// are a UI button's: white, a shade lighter grey when highlighted, darker when pressed, grey at half alpha
// when disabled; a scene sets its own colours, or transition 0 for none.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> target_graphic;
    Color normal_color = Color::white();
    Color highlighted_color{0.96f, 0.96f, 0.96f, 1};
    Color pressed_color{0.78f, 0.78f, 0.78f, 1};
    Color disabled_color{0.78f, 0.78f, 0.78f, 0.5f};

    State state() const;
    // The colour its target is drawn with, multiplied into the graphic's own; white without a transition.
    Color state_tint() const;
    // The graphic it tints: its target, or else its default one; null for none.
    Graphic* tinted_graphic() const;

    bool is_interactable() const;
    bool is_pressed() const { return is_active_and_enabled() && is_interactable() && pointer_down_; }
    bool is_pointer_inside() const { return pointer_inside_; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnDisable() override;

  protected:
    // The graphic on its own object (a slider's is its handle's).
    virtual Graphic* default_target() const;

  private:
    bool pointer_down_ = false;
    bool pointer_inside_ = false;
};

}  // namespace engine
