#pragma once

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/ToolDrag.h"

namespace Mother_Module {

// The cotton swab, a panel tool with no picture swap: it stays the same swab in the hand.
class cottonDrag : public ToolDrag {
  public:
    engine::Ref<engine::Image> secondImage;

    cottonDrag();
    void Start() override;
    void ShowHandPicture() override;
    void ShowTrayPicture() override {}
    engine::Sequence reset() override;
    engine::Sequence CheckForTween();

  protected:
    // The reset's first wait; the swab is pickable again 0.1 s after it.
    float firstResetWait = 0.1f;

  public:
    static void register_type();

  protected:
    void play_pick_up_sound() override;
};

// The design of the blood stains the cotton wipes: each new touch of the swab moves a tenth of the stain's
// alpha onto the swab's blood picture (in single precision, as the counts depend on it); the touch that finds
// the stain below 0.1 ends the step. The child rubs back and forth.
class CottonWipeTarget : public DropTarget {
  public:
    engine::Ref<engine::GameObject> cottonBlood;
    engine::Ref<engine::GameObject> cottonbloodhint;
    // A stain with a second hint (the blood around a wound); may be unset.
    engine::Ref<engine::GameObject> cottonbloodhint2;

    // The stain's alpha is 0.1 or more: one wipe moves 0.1 of it.
    void cleanBlood();
    engine::Sequence nextTool();

    static void register_type();

  protected:
    CottonWipeTarget();
    void contact(engine::Collider2D& other) override;
    // After the swab is used up: the panel's next tool.
    virtual engine::Sequence after_clean() { return panel_next(1); }
    // The finish sets the swab's blood full (else it adds a whole alpha to it).
    bool cottonToFull = false;

    engine::Color cottonColor;
    engine::Color bloodColor;
};

class bloodCollision : public CottonWipeTarget {
  public:
    static void register_type();
};

}  // namespace Mother_Module
