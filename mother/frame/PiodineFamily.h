#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/EyeBlink.h"
#include "mother/frame/ToolDrag.h"

namespace Mother_Module {

// The piodine bottle, a panel tool: what the child drags is a separate bottle picture (`dragImage`, with its
// own collider) that appears with its cap off and goes back with the cap on.
class piodineDrag : public ToolDrag {
  public:
    engine::Ref<engine::GameObject> bottle;
    engine::Ref<engine::GameObject> capImage;
    engine::Vector3 capPosition;
    engine::Vector3 capstationaryPosition;

    piodineDrag() { gate = Gate::Panel; }
    void Start() override;
    void Drag() override;
    void ShowHandPicture() override;
    void ShowTrayPicture() override {}
    engine::Sequence reset() override;

    static void register_type();

  protected:
    void glide_home() override;
    // The reset's waits: before the cap goes back on, and before the bottle shows closed again.
    float capWait = 0.1f;
    float swapWait = 0.3f;
    // Before the bottle is pickable again.
    float finalWait = 0.7f;
};

// The design of the wounds the piodine is poured on: the bottle tilts and pours, the paste spreads, the
// patient opens the eyes and smiles; then the surgery ends.
class PiodineTarget : public DropTarget {
  public:
    engine::Ref<engine::GameObject> piodineHint;
    float piodineRotation = 0;
    engine::Ref<engine::Image> piodineTiltJarImage;
    engine::Ref<engine::Image> piodineOriginalJarImage;
    engine::Ref<engine::Image> pourImage;
    engine::Ref<engine::Image> piodinepasteImage;
    engine::Ref<EyeBlink> blink;
    engine::Ref<engine::GameObject> mouthParent;
    engine::Ref<engine::Image> happyImage;

    engine::Sequence pourPiodine();

    static void register_type();

  protected:
    PiodineTarget();
    void contact(engine::Collider2D& other) override;
    // After the bottle has gone back: the level's end.
    virtual engine::Sequence after_pouring() = 0;
    piodineDrag* bottle_drag() const;
    // The patient blinks as the bottle arrives (else the variant switches `blink` on at its end).
    bool blinksAtContact = true;

    engine::Ref<engine::GameObject> piodineParent;
};

// The brain's stapled wound: the level ends through the panel fade, or, in a short brain level, with the
// panel's finish popup at once.
class piodineCollision : public PiodineTarget {
  public:
    engine::Ref<engine::GameObject> brainSurgeryPanel;
    bool thisIsBrainSurgery = false;

    static void register_type();

  protected:
    engine::Sequence after_pouring() override;
};

}  // namespace Mother_Module
