#pragma once

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/RunState.h"
#include "mother/chin/ChinPieces.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/PlacedPieceDrag.h"
#include "mother/frame/ScrewFamily.h"

namespace Mother_Module {

class silverplateDragChinSurgery : public ChinPieceDrag {
  public:
    static void register_type();
};

class smallsilverplateDragChinSurgery : public ChinPieceDrag {
  public:
    static void register_type();
};

// The large plate's place keeps a copy of the plate on the jaw; the dragged one glides home hidden.
class silverplateCollisionChinSurgery : public DropTarget {
  public:
    silverplateCollisionChinSurgery();
    engine::Sequence sendback();
    engine::GameObject* clone() const { return Clone.get(); }

    static void register_type();

  protected:
    void contact(engine::Collider2D& other) override;

  private:
    engine::Ref<engine::GameObject> Clone;
};

// The small plate's place shows the plate drawn in place and brings the screw holder.
class smallsilverplateCollisionChinSurgery : public DropTarget {
  public:
    engine::Ref<engine::GameObject> screwHolder;
    engine::Ref<engine::GameObject> screw;
    engine::Ref<engine::Image> steelplate2;

    smallsilverplateCollisionChinSurgery();
    engine::Sequence sendback();

    static void register_type();

  protected:
    void contact(engine::Collider2D& other) override;
};

// The one screw of the holder, offered again for the second hole.
class screwDragChinSurgery : public PlacedPieceDrag {
  public:
    screwDragChinSurgery() { hidesHintOnPickUp = false; }

    static void register_type();
};

class screwCollisionScriptChinSurgery : public ScrewHoleTarget {
  public:
    using ScrewHoleTarget::enableColliders;
    using ScrewHoleTarget::retainScrew;
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        CountedStep collisionCount{2};
    };
    inline static CountedStep& collisionCount = kit::RunState::of<RunValues>().collisionCount;

    static void register_type();

  protected:
    CountedStep& seated() const override { return collisionCount; }
};

class drillDragChinSurgery : public DrillTool {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        bool hasDrilled = false;
    };
    inline static bool& hasDrilled = kit::RunState::of<RunValues>().hasDrilled;

    drillDragChinSurgery() { resetStep = 0.1f; }
    bool& drilled() const override { return hasDrilled; }

    static void register_type();
};

// The second screw driven closes the wound the clips opened and throws the clips out.
class drillCollisionChinSurgery : public DrillContact {
  public:
    using DrillContact::drillMachine;
    engine::Ref<engine::GameObject> rightClipOverallObject;
    engine::Ref<engine::GameObject> leftClipOverallObject;
    engine::Vector3 rightClipDestination;
    engine::Vector3 leftClipDestination;
    engine::Vector3 rightClipexpulsionPosition;
    engine::Vector3 leftClipexpulsionPosition;
    engine::Ref<engine::GameObject> steelplate2;
    engine::Ref<engine::RectTransform> wound;
    engine::Ref<engine::RectTransform> woundMask;

    drillCollisionChinSurgery();
    void closeWound();
    engine::Sequence CLOSE();

    static void register_type();

  protected:
    engine::GameObject* turning() const override;
    engine::Sequence after_last() override;
};

}  // namespace Mother_Module
