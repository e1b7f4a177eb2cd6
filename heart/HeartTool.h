#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "heart/frame/SoundController.h"
#include "kit/DragTool.h"

namespace heart {

// What every heart-family tray tool shares (the check-up station, the transplant, the heart block and the
// aorta valve): the tool is the first child of its tray slot; its own image is the tray picture and its first
// child the picture shown while dragged. It hangs 150 pixels left of and above the finger, drags only while
// it is not tagged "Untagged" and glides home to `returnPosition` in the slot's space in 0.25 s.
class HeartTool : public kit::DragTool {
  public:
    engine::Ref<engine::GameObject> bottom_tray;
    engine::Ref<SoundController> _sc;

    void Awake() override { findParts(); }

    static void register_type();

  protected:
    HeartTool();

    // The tray and hand pictures, the slot and the sound bank.
    void findParts();
    // Untagged, under the target (world position kept), its box collider off.
    void attachTo(engine::GameObject& target);
    void setColliderEnabled(bool on);
    // Hides the sequencer's hand hint, the first active object tagged "Hath".
    static void hideHandHint();
    // Back under the slot (as its last child, keeping its place on the screen), gliding to `returnPosition`.
    void returnToSlot(float time = 0.25f);
    // Out of sight to the slot's right: (500, 0, 0) with ease-in-back.
    void slideOut(float time = 0.25f, float delay = 0.26f);
    void set_pulse(bool on) override;
};

}  // namespace heart
