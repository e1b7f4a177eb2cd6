#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "mother/frame/TraySequencer.h"

namespace Mother_Module {

// The design of the module's panel sequencers (`toolRegulatorBrainPanel`, the finger's `toolRegulatorPanel`):
// a strip of surgery tools that slides in with one new tool per step. Showing a tool hides the current one,
// switches the new one on, slides the panel in and, a moment later, makes the new tool the current one.
// Its slides tolerate objects without a position tween and leave the tween on.
class PanelSequencer : public TraySlider {
  public:
    engine::Ref<engine::GameObject> panelTray;

    engine::Sequence enableTool(engine::GameObject* z);
    virtual engine::Sequence ScaleTools(engine::GameObject* image) = 0;

    static void register_type();

  protected:
    PanelSequencer() {
        takebackDisableDelay = -1;
        slideExpected = false;
    }

    // From the panel's slide-in to the tool becoming current.
    float enableDelay = 0.3f;
    engine::Ref<engine::GameObject> currentObject;
};

}  // namespace Mother_Module
