#pragma once

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "kit/RunState.h"
#include "mother/frame/CottonWipe.h"
#include "mother/frame/CountedStep.h"
#include "mother/frame/PiodineFamily.h"
#include "mother/frame/PlacedPieceDrag.h"
#include "mother/frame/StitchFamily.h"

namespace Mother_Module {

// The skin's two swabs, one for the wound and one for the blood around it.
class cottonDragSkinSurgery : public cottonDrag {
  public:
    using ToolDrag::endDrag;
    cottonDragSkinSurgery() { firstResetWait = 0.3f; }

    static void register_type();
};

class cottonCollisionSkinSurgery : public CottonWipeTarget {
  public:
    cottonCollisionSkinSurgery() { cottonToFull = true; }

    static void register_type();
};

// The blood around the wound: once it is wiped the clean skin's holder slides in; the panel brings nothing.
class cottonCollisionOuterBloodSkinSurgery : public CottonWipeTarget {
  public:
    engine::Ref<engine::GameObject> cleanskinHolder;

    cottonCollisionOuterBloodSkinSurgery();

    static void register_type();

  protected:
    engine::Sequence after_clean() override;
};

// The clean skin patch, taken from its holder with no panel gate.
class cleanskinDragSkinSurgery : public PlacedPieceDrag {
  public:
    cleanskinDragSkinSurgery() { hidesHintOnPickUp = false; }

    static void register_type();
};

// The patch's own contact with the place it is laid on ("innerskin"): the open cut fades under it and the
// panel brings the stitch tool.
class cleanskinCollisionSkinSurgery : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> cleanskinHolder;
    engine::Ref<engine::GameObject> cleanskinHint;
    engine::Vector3 collisionPosition;
    engine::Ref<engine::Image> kneeCutImage;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence enableStitchTool();

    static void register_type();

  private:
    bool laid_ = false;
};

// The skin's stitch tool stays where it is let go, ready for the next stitch.
class stitchtoolDragSkinSurgery : public StitchToolDrag {
  public:
    using ToolDrag::endDrag;
    stitchtoolDragSkinSurgery() { resetWaits = {0.1f, 0.01f}; }

    static void register_type();

  protected:
    void glide_home() override {}
};

// The skin's eleven stitch points.
class stitchtoolCollisionSkinSurgery : public StitchSpotTarget {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        CountedStep stitchCount{11};
    };
    inline static CountedStep& stitchCount = kit::RunState::of<RunValues>().stitchCount;

    stitchtoolCollisionSkinSurgery();

    static void register_type();

  protected:
    CountedStep& stitches() const override { return stitchCount; }
};

class piodineDragSkinSurgery : public piodineDrag {
  public:
    using ToolDrag::endDrag;
    piodineDragSkinSurgery() {
        pickUpSound = nullptr;
        capWait = 0.1f;
        swapWait = 0.1f;
        finalWait = 0.01f;
    }

    static void register_type();
};

class piodineCollisionSkinSurgery : public PiodineTarget {
  public:
    static void register_type();

  protected:
    engine::Sequence after_pouring() override;
};

}  // namespace Mother_Module
