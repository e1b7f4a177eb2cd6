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
    // The jab: how long each move takes, the wait before the way back, the wait before the hand-back.
    float pokeTime = 1;
    float pokeWait = 0.2f;
    float backWait = 0.85f;
    // The needle jabs down-left of where it is held, not at `stitchPokePosition`.
    bool pokesFromTool = false;
    // The spot is drawn above its siblings and switches the tool's hints off at the contact.
    bool comesToFront = false;
};

}  // namespace Mother_Module
