#pragma once

#include "engine/Callbacks.h"
#include "engine/Ref.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch: a click flips it; on_value_changed gets the new state as a bool. Its graphic (the check
// mark) shows only while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Ref<ToggleGroup> group;
    Ref<Graphic> graphic;
    Callbacks on_value_changed;

    bool is_on() const { return is_on_; }
    void set_is_on(bool on) { set(on, true); }
    void set_is_on_without_notify(bool on) { set(on, false); }

    void OnPointerClick(PointerEventData& event) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend void register_ui_types();
    void set(bool on, bool send_callback);
    void show_state();
    bool is_on_ = true;
};

}  // namespace engine
