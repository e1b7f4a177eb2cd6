#pragma once

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/ToolDrag.h"

namespace Mother_Module {

// What a surgery's scissor and its bandage share for the run: the bandage is cut, a half hangs from the
// scissor, how many halves lie in the holder. Each surgery keeps its own; the scissor clears it when it
// starts.
struct BandageState {
    bool isHoldingBandage = false;
    bool bandageCut = false;
    int bandageCount = 0;
    bool handedOver = false;
};

// The design of the surgeries' bandage scissors: a panel tool that first cuts the bandage by itself, then
// carries each half to the holder. Its hint list and whether its slot picture comes back follow the bandage.
class ScissorDrag : public ToolDrag {
  public:
    bool holdingLeft = false;
    bool holdingRight = false;

    void Start() override;
    virtual BandageState& state() const = 0;

    static void register_type();

  protected:
    ScissorDrag();
    const HintList* hint_list() const override;
    bool swaps_back() const override { return !state().isHoldingBandage; }
};

// The bandage around the wound: the scissor runs along it by itself while the bandage image empties, then the
// two halves lie open and the holder slides in.
class BandageCutTarget : public DropTarget {
  public:
    engine::Ref<engine::GameObject> bandageHolder;
    engine::Ref<engine::GameObject> bandageLeft;
    engine::Ref<engine::GameObject> bandageRight;
    engine::Ref<engine::GameObject> bandageMainHint;
    engine::Ref<engine::Image> targetScissorChild;
    engine::Ref<engine::Image> scissorOpen;
    engine::Ref<engine::Image> scissorClose;
    engine::Vector3 scissorDestinationPosition;

    void cutAnim();
    engine::Sequence scissorCut();
    engine::Sequence scissorAnim();

    static void register_type();

  protected:
    BandageCutTarget();
    void on_contact(engine::Collider2D& other) override;
    ScissorDrag* scissor() const;

    float cutTime = 3.5f;
    // From the contact to the end of the snipping; past cutTime by a hair unless a variant waits longer.
    float cutWait = 0;
    float fillStep = 0.056f;
    // The first snip: with the contact (0) or this much later.
    float firstSnipWait = 0;
    // Whether the bandage counts as cut from the contact on (else once the cut is over).
    bool marksCutAtContact = false;
    // Whether what is left of the bandage picture is cleared when the cut is over.
    bool emptiesAtEnd = false;
};

// A half of the cut bandage (tagged "bandageLeft" or "bandageRight"): an empty scissor picks it up and the
// child carries it on.
class BandageHalfTarget : public DropTarget {
  public:
    engine::Sprite scissorHoldingBandageSprite;
    engine::Ref<engine::GameObject> hint;
    engine::Ref<engine::GameObject> scissorChild;

    static void register_type();

  protected:
    BandageHalfTarget();
    bool accepts(engine::Collider2D& other) const override;
    void contact(engine::Collider2D& other) override;
};

// A place in the holder: takes the half the scissor carries. The second half put away sends the scissor home
// and ends the step, once.
class BandagePutTarget : public DropTarget {
  public:
    engine::Ref<engine::GameObject> bandageHolder;
    engine::Ref<engine::GameObject> scissorChild;
    engine::Sprite scissorOriginalSprite;

    static void register_type();

  protected:
    BandagePutTarget();
    void contact(engine::Collider2D& other) override;
    // The step after both halves are away.
    virtual void both_put_away() = 0;
};

}  // namespace Mother_Module
