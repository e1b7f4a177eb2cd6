#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "kit/DragTool.h"
#include "kit/SetActive.h"

namespace dentist {

using kit::set_active;

class SoundController_Dentist;

// The dentist's bar tool: it lies in a tray of a tool bar, drags only while its gate is open, snaps onto its
// target (under `moveableParent`), does its step and comes back under `stationaryParent`. The variants differ
// in their gate: a check-up tool's number, a slot tool's slot, a free tool's "no tool holds the scene".
//
// Its own image shows the in-hand sprite while dragged and the tray sprite at rest; its box collider touches
// targets only while in the hand; its scale tween is the attention pulse. Released off target it glides
// back to the place it had when the scene started.
class DentistBarTool : public kit::DragTool {
  public:
    engine::Ref<engine::GameObject> moveableParent;
    engine::Ref<engine::GameObject> stationaryParent;
    engine::Ref<engine::GameObject> finishParticle;
    // Shown while the tool is in the hand; may be unset.
    engine::Ref<engine::GameObject> hint;
    bool canMove = true;
    bool isBegin = false;
    // Resource paths of the in-hand and tray looks, and the pivot in the hand.
    std::string movableSprite;
    std::string stationarySprite;
    engine::Vector2 handPivot{0.5f, 0.5f};

    void Awake() override;

    virtual void ObjectPointerDown() {}
    void ObjectBeginDrag() { BeginDrag(); }
    void ObjectDrag() { Drag(); }
    void ObjectEndDrag() {}
    virtual void ObjectPointerUp() { EndDrag(); }
    // The attention pulse on.
    void EnableTween();

    void ShowHandPicture() override;
    void ShowTrayPicture() override;

    static void register_type();

  protected:
    DentistBarTool();

    virtual bool gate_open() const = 0;

    bool may_pick_up() const override { return canMove && gate_open(); }
    bool may_follow() const override { return canMove && isBegin && gate_open(); }
    bool may_let_go() const override { return canMove && gate_open(); }
    void show_hint() override;
    void hide_hint() override;
    void on_pick_up() override;
    void on_let_go() override { isBegin = false; }

    void set_look(const std::string& path);
    void set_pivot(const engine::Vector2& pivot);
    // Onto the target: under the working parent, no more dragging, the hint off, the target's trigger off.
    void attach(engine::Collider2D& target);
    // Back to the tray: turned upright, under the tray parent, at its tray place over `time`, the tray look,
    // the collider off.
    void return_to_tray(float time, engine::EaseType ease);
    SoundController_Dentist* bank() const;

  private:
    engine::Ref<engine::Image> imgOfTool;
};

}  // namespace dentist
