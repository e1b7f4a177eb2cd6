#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/input/Input.h"
#include "heart/StrokeCounter.h"
#include "heart/transplant/HS_Tool.h"

namespace heart {

// A tray tool that works by downward strokes once it sits on its target (the marker, the scalpel): a pointer
// hint while it is carried, a stroke hint once it has snapped on, neither once it is back on the tray.
class HS_StrokeTool : public HS_Tool {
  public:
    engine::Ref<engine::GameObject> hint;
    engine::Ref<engine::GameObject> Hint_Pointer;

    void ShowTrayPicture() override;

    static void register_type();

  protected:
    HS_StrokeTool() = default;

    void show_hint() override {
        if (Hint_Pointer) Hint_Pointer->set_active(true);
    }
    void hide_hint() override { hint->set_active(false); }
    // Onto its target: the stroke hint takes the pointer hint's place.
    void snapOnto(engine::GameObject& target);
    // True when the finger has moved down since the last stroke call (every call is remembered).
    bool strokeDown() { return strokes.stroke(engine::Input::mouse_position().y); }

  private:
    heart::StrokeCounter strokes{heart::StrokeCounter::Way::Down, true};
};

}  // namespace heart
