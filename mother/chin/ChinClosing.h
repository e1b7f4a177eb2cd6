#pragma once

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "kit/RunState.h"
#include "mother/chin/ChinPieces.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/PiodineFamily.h"
#include "mother/frame/StitchFamily.h"

namespace Mother_Module {

class stitchtoolDragChinSurgery : public StitchToolDrag {
  public:
    static void register_type();
};

// The chin's four stitch spots.
class stitchtoolCollisionChinSurgery : public StitchSpotTarget {
  public:
    using StitchSpotTarget::stitch;
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        CountedStep stitchCount{4};
    };
    inline static CountedStep& stitchCount = kit::RunState::of<RunValues>().stitchCount;

    static void register_type();

  protected:
    CountedStep& stitches() const override { return stitchCount; }
};

// The chin's bottle puts its cap back sooner.
class piodineDragChinSurgery : public piodineDrag {
  public:
    piodineDragChinSurgery() {
        capWait = 0.2f;
        swapWait = 0.1f;
    }

    static void register_type();
};

// After the pouring the paste fades and the panel brings the bandage.
class piodineCollisionChinSurgery : public PiodineTarget {
  public:
    using PiodineTarget::pourPiodine;
    static void register_type();

  protected:
    engine::Sequence after_pouring() override;
};

class bandageDragChinSurgery : public ChinPieceDrag {
  public:
    static void register_type();
};

// The bandage wraps the chin, the patient smiles and the level ends.
class bandageCollisionChinSurgery : public DropTarget {
  public:
    engine::Ref<engine::Image> happyImage;
    engine::Ref<engine::GameObject> chinSurgeryPanel;
    engine::Vector3 BandagedestinationPosition;
    engine::Ref<engine::Image> cleanBandage;

    bandageCollisionChinSurgery();
    void bandageFill();
    engine::Sequence patchup();
    engine::Sequence bandageImageFill();

    static void register_type();

  protected:
    void on_contact(engine::Collider2D& other) override;
};

}  // namespace Mother_Module
