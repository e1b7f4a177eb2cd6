#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/tween/TweenPosition.h"

namespace Mother_Module {

// What every tray and panel of the module does with the objects that slide: a position tween on the object
// plays forward to slide it into view and in reverse to slide it out; a tray's slide out switches the tween
// off a little later, wherever it has brought the object by then.
class TraySlider : public engine::Behaviour {
  public:
    // Objects without a position tween are left where they are.
    void Induct(engine::GameObject* tobeInducted);
    void takeback(engine::GameObject* tobereturned);
    engine::Sequence delayTweenPositionDisable(engine::GameObject* tobereturned);

    static void register_type();

  protected:
    TraySlider() = default;
    // How long after a slide out its tween is switched off; negative: it stays on.
    float takebackDisableDelay = 1.7f;
    // Trays expect every object they slide to have its tween, so a missing one is logged; panels do not.
    bool slideExpected = true;

  private:
    engine::TweenPosition* slide_of(engine::GameObject* o) const;
};

// The design of the module's tray sequencers (`ToolRegulator` and its knee twin): a strip of tools that
// slides in and shows one tool at a time; each step's SwitchTool slides the strip out, swaps the tool for the
// next one of `trayTools`, slides it back in and makes the new tool pickable.
class TraySequencer : public TraySlider {
  public:
    // Index into trayTools of the tool the next activation shows; only NextToolEnable advances it.
    int globalLockNo = 0;
    std::vector<engine::Ref<engine::GameObject>> trayTools;
    engine::Ref<engine::GameObject> Tray;
    engine::Ref<engine::GameObject> holderPlate;
    // The pick-up gate of the tray tools that test it.
    bool tweenScaleComplete = false;
    engine::Ref<engine::GameObject> currentObject;

    void Start() override;

    void activateTool();
    void NextToolEnable();
    void SwitchTool();
    // Makes a shown tool pickable again: a variant may pulse it first.
    virtual engine::Sequence ScaleTools(engine::GameObject* image);

    engine::Sequence introduceDelay();
    engine::Sequence switchTool();

    static void register_type();

  protected:
    TraySequencer() = default;

    // The variants' differences.
    virtual bool slides_tray_at_start() const { return true; }
    virtual bool runs_own_intro() const { return true; }
    virtual void on_tool_shown(engine::GameObject& /*tool*/) {}
    // NextToolEnable once every tray tool has been offered.
    virtual void past_last_tool() {}
};

}  // namespace Mother_Module
