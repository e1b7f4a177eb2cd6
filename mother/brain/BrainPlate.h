#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "mother/frame/CountedStep.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/PlacedPieceDrag.h"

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

// A screw hole of the plate: a screw seats in it; once every hole holds one the screw tray goes, the holes
// wait for the drill and the drill can be picked. The holes share their count, and the step hands over once.
class screwCollision : public DropTarget {
  public:
    engine::Ref<engine::GameObject> screwHint;
    engine::Ref<engine::GameObject> drillingHint;
    engine::Ref<engine::GameObject> screwHolder;
    std::vector<engine::Ref<engine::BoxCollider2D>> screwColliders;
    engine::Ref<engine::Image> drillImage;

    inline static CountedStep collisionCount{7};

    screwCollision();
    void Start() override { collisionCount.reset(); }
    engine::Sequence retainScrew();

    static void register_type();

  protected:
    void contact(engine::Collider2D& other) override;
};

// The drill, a panel tool: after each hole but the last it stays beside the hole it worked, for the next one.
class drillDrag : public ToolDrag {
  public:
    engine::Ref<engine::GameObject> hint;
    // The drill has just worked a hole and stays beside it.
    inline static bool hasDrilled = false;

    drillDrag();
    void Start() override;
    engine::Sequence reset() override;

    static void register_type();

  protected:
    void on_pick_up() override;
    void glide_home() override;
    bool swaps_back() const override { return !hasDrilled; }
};

// The drill's own contact with a seated screw: it turns the screw home; the last one brings the clean skin.
class drillCollision : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> originalParent;
    engine::Vector3 screwPosition;
    engine::Ref<engine::GameObject> cleanskinHolder;

    void Start() override { drillCount.reset(); }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence drillMachine();

    static void register_type();

  private:
    engine::Ref<engine::GameObject> screw;
    CountedStep drillCount{7};
};

}  // namespace Mother_Module
