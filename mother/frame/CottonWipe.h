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

    // The stain's alpha is 0.1 or more: one wipe moves 0.1 of it.
    void cleanBlood();
    engine::Sequence nextTool();

    static void register_type();

  protected:
    CottonWipeTarget();
    void contact(engine::Collider2D& other) override;

    engine::Color cottonColor;
    engine::Color bloodColor;
};

class bloodCollision : public CottonWipeTarget {
  public:
    static void register_type();
};

}  // namespace Mother_Module
