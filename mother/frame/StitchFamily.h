#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "mother/frame/CountedStep.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/ToolDrag.h"

namespace Mother_Module {

// The design of the stitch tools (the chin's, the nose's, the skin's): a panel tool picked up with the knife
// sound, that shuttles between its slot and the stitch spots.
class StitchToolDrag : public ToolDrag {
  public:
    // Hidden when the tool starts; may be unset.
    engine::Ref<engine::GameObject> _CloseThisObject;

    void Start() override;

    static void register_type();

  protected:
    StitchToolDrag() {
        gate = Gate::Panel;
        pickUpSound = &SoundControlPanel::KnifePickup;
    }
};

// The design of the stitch spots: the needle jabs in, the stitch shows, the tool goes home; the spots of a
// surgery share their count, and the last stitch, in whatever order the spots are sewn, ends the step once.
class StitchSpotTarget : public DropTarget {
  public:
    engine::Vector3 stitchPokePosition;

    void Start() override { stitches().reset(); }
    engine::Sequence stitch();

    static void register_type();

  protected:
    StitchSpotTarget();
    virtual CountedStep& stitches() const = 0;
    void on_contact(engine::Collider2D& other) override;
    // From the panel's slide-out to its next tool.
    float browseWait = 0.43f;
};

}  // namespace Mother_Module
