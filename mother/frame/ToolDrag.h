#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "kit/DragTool.h"
#include "mother/frame/HintController.h"
#include "mother/frame/SoundControlPanel.h"

namespace Mother_Module {

// The one pattern of every tool the module's surgeries drag (`stethoscopeDrag`, `markerDrag`, ...): the tool
// lies in its tray or panel slot showing `thisImage`; picked up it shows `dragImage`, lights its hints and
// follows the finger; let go it glides home in 0.295 s, its hints go off, and `reset` brings the slot picture
// back after 0.1 s and makes it pickable again 0.1 s later. A drop target holds a tool by clearing `canMove`
// and hands it back by setting it and calling endDrag.
//
// Each named tool is a variant that sets its differences in its constructor (gate, pick-up sound, single
// image, home taken at start, pick-up rotation, reset waits) and overrides the hooks of its state (which hint
// list, whether the slot picture comes back).
class ToolDrag : public kit::DragTool {
  public:
    engine::Ref<engine::Image> dragImage;
    // May be picked up and follows the finger; false while a target holds the tool.
    bool canMove = true;
    // The local rotation while in the hand (`markerRotation`, `scalpelRotation`, `injectionDragRotation`...).
    engine::Vector3 pickupRotation;
    // The local rotation the let-go turns back to (`injectionTrayRotation`; zero for the others).
    engine::Vector3 trayRotation;

    void Start() override;

    // The names scenes bind a tool's drag events to.
    void beginDrag() { BeginDrag(); }
    void endDrag() { EndDrag(); }

    // A drag of this tool has begun and has not been ended.
    bool hasBegun() const { return held(); }
    engine::Image* thisImage() const { return trayPicture.get(); }
    HintController* hint_controller() const { return get_component<HintController>(); }
    virtual engine::Sequence reset();
    // The pick-up's and the reset's picture steps.
    void ShowHandPicture() override;
    void ShowTrayPicture() override;

    // The drag tool on a touching object, or null.
    static ToolDrag* of(engine::GameObject& object);

    static void register_type();

  protected:
    ToolDrag();

    enum class Gate { None, Panel, Tray };
    // Which sequencer's `tweenScaleComplete` must be set for a pick-up.
    Gate gate = Gate::None;
    // Null: the tool picks up silently.
    void (SoundControlPanel::*pickUpSound)() = &SoundControlPanel::playToolPickupSound;
    // The tool's own image is what moves; there is no drag picture to swap.
    bool singleImage = false;
    // The home is where the tool lies when it starts, not scene data.
    bool homeFromStart = false;
    // Start sets canMove; a tool whose canMove is scene data leaves it.
    bool canMoveFromStart = true;
    bool rotatesOnPickUp = false;
    bool turnsBackOnLetGo = true;
    // reset's waits: the slot picture comes back after the first, the pointer reaches the tool after all.
    std::vector<float> resetWaits{0.1f, 0.1f};

    // The hint list lit at pick-up and switched off at the let-go; null: none.
    virtual const HintList* hint_list() const;
    // Whether reset shows the slot picture again (a tool carrying something keeps its drag picture).
    virtual bool swaps_back() const { return true; }
    // Whether the pick-up shows the drag picture (same test, at the other end).
    virtual bool swaps_on_pick_up() const { return swaps_back(); }
    bool gate_open() const;
    void set_raycast(bool on);

    bool may_pick_up() const override { return canMove && gate_open(); }
    bool may_follow() const override { return canMove && held(); }
    bool may_let_go() const override { return canMove && held(); }
    void play_pick_up_sound() override;
    void show_hint() override;
    void hide_hint() override;
    void on_pick_up() override;
    void on_let_go() override;
    void picture_back() override;
};

}  // namespace Mother_Module
