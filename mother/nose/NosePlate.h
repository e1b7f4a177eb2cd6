#pragma once

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/RunState.h"
#include "mother/frame/CountedStep.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/ScrewFamily.h"
#include "mother/frame/ToolDrag.h"

namespace Mother_Module {

class noseplateDragNoseSurgery : public ToolDrag {
  public:
    noseplateDragNoseSurgery() { gate = Gate::Panel; }

    static void register_type();
};

// The plate stays on the new bones for good; the screw box slides in in place of a panel tool.
class noseplateCollisionNoseSurgery : public DropTarget {
  public:
    engine::Ref<engine::GameObject> screwHolder;

    noseplateCollisionNoseSurgery();
    engine::Sequence nextTool();

    static void register_type();

  protected:
    void on_contact(engine::Collider2D& other) override;
};

// The one screw of the box, picked with no gate from where it lies.
class screwDragNoseSurgery : public ToolDrag {
  public:
    screwDragNoseSurgery();

    static void register_type();
};

// The plate's five holes: after the fifth screw the box goes, the drilling spots arm and the panel brings the
// cotton with the plate still shown.
class screwCollisionNoseSurgery : public ScrewHoleTarget {
  public:
    using ScrewHoleTarget::enableColliders;
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        CountedStep collisionCount{5};
    };
    inline static CountedStep& collisionCount = kit::RunState::of<RunValues>().collisionCount;

    static void register_type();

  protected:
    CountedStep& seated() const override { return collisionCount; }
    void on_all_seated() override;
};

class drillDragNoseSurgery : public DrillTool {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        bool hasDrilled = false;
    };
    inline static bool& hasDrilled = kit::RunState::of<RunValues>().hasDrilled;

    drillDragNoseSurgery() { drilledWait = 0.1f; }
    bool& drilled() const override { return hasDrilled; }

    static void register_type();
};

// After the fifth screw the drill leaves the panel, the opener's arms close while the wound narrows back, the
// drip stops and the opener is taken out; then the stitch tool comes.
class drillCollisionNoseSurgery : public DrillContact {
  public:
    engine::Ref<engine::GameObject> openerTool;
    engine::Ref<engine::GameObject> leftTong;
    engine::Ref<engine::GameObject> rightTong;
    engine::Ref<engine::Image> scalpelCutImage;
    engine::Ref<engine::RectTransform> noseWound;

    drillCollisionNoseSurgery();
    void closeWound();
    engine::Sequence CLOSE();

    static void register_type();

  protected:
    engine::GameObject* turning() const override;
    engine::Sequence after_last() override;
};

}  // namespace Mother_Module
