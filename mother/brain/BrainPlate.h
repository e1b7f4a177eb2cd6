#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "kit/RunState.h"
#include "mother/frame/CountedStep.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/PlacedPieceDrag.h"
#include "mother/frame/ScrewFamily.h"

namespace Mother_Module {

// The steel plate laid over the new bone; it brings the screw tray and the panel's next tool.
class steelplateDrag : public PlacedPieceDrag {
  public:
    static void register_type();
};

class steelPlateCollision : public DropTarget {
  public:
    engine::Ref<engine::GameObject> steelplateHint;
    engine::Ref<engine::GameObject> steelholder;
    engine::Ref<engine::GameObject> screwHolder;

    steelPlateCollision();
    engine::Sequence nextTool();

    static void register_type();

  protected:
    void on_contact(engine::Collider2D& other) override;
};

// The one screw of the screw tray, offered again for every hole.
class screwDrag : public PlacedPieceDrag {
  public:
    screwDrag();

    static void register_type();
};

// The seven holes of the brain's plate.
class screwCollision : public ScrewHoleTarget {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        CountedStep collisionCount{7};
    };
    inline static CountedStep& collisionCount = kit::RunState::of<RunValues>().collisionCount;

    static void register_type();

  protected:
    CountedStep& seated() const override { return collisionCount; }
};

// The brain's drill.
class drillDrag : public DrillTool {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        bool hasDrilled = false;
    };
    inline static bool& hasDrilled = kit::RunState::of<RunValues>().hasDrilled;

    bool& drilled() const override { return hasDrilled; }

    static void register_type();
};

// The last of the seven screws driven brings the clean skin.
class drillCollision : public DrillContact {
  public:
    engine::Ref<engine::GameObject> cleanskinHolder;

    drillCollision() : DrillContact(7) {}

    static void register_type();

  protected:
    engine::Sequence after_last() override;
};

}  // namespace Mother_Module
