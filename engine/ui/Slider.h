#pragma once

#include "engine/Callbacks.h"
#include "engine/Ref.h"
#include "engine/input/IDragHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// A value in min..max that the pointer sets by pressing or dragging along the slider's rectangle. The fill
// rectangle stretches (or a filled image fills) to the value and the handle sits at it. on_value_changed
// gets the new value as a float.
class Slider : public Selectable, public IDragHandler {
  public:
    Ref<RectTransform> fill_rect;
    Ref<RectTransform> handle_rect;
    SliderDirection direction = SliderDirection::LeftToRight;
    bool whole_numbers = false;
    Callbacks on_value_changed;

    float min_value() const { return min_value_; }
    void set_min_value(float v);
    float max_value() const { return max_value_; }
    void set_max_value(float v);
    // Clamped to the range (and rounded for whole numbers), whatever was stored.
    float value() const;
    void set_value(float v) { set(v, true); }
    void set_value_without_notify(float v) { set(v, false); }
    float normalized_value() const;
    void set_normalized_value(float v);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

  protected:
    // Its handle shows its state; a bar without one (a skill bar) keeps its look.
    Graphic* default_target() const override;

  private:
    friend void register_ui_types();
    float clamp(float v) const;
    void set(float v, bool send_callback);
    void follow_pointer(const PointerEventData& event);
    void update_visuals();

    float min_value_ = 0;
    float max_value_ = 1;
    float value_ = 0;
};

}  // namespace engine
