#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "mother/frame/CountedStep.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/ToolDrag.h"

namespace Mother_Module {

// The design of the screw holes of a plate (the brain's seven, the chin's two): the one screw of the holder
// seats in a hole and flies back to be offered for the next; once every hole holds one the holder goes, the
// holes wait for the drill and the drill can be picked. The holes of a surgery share their count, and the
// step hands over once.
class ScrewHoleTarget : public DropTarget {
  public:
    engine::Ref<engine::GameObject> screwHint;
    engine::Ref<engine::GameObject> drillingHint;
    engine::Ref<engine::GameObject> screwHolder;
    std::vector<engine::Ref<engine::BoxCollider2D>> screwColliders;
    engine::Ref<engine::Image> drillImage;
    // The screw drawn in this hole; unset: the hole's own picture.
    engine::Ref<engine::Image> childScrewImage;
    // Shown once every hole holds its screw (the drill's hint); may be unset.
    engine::Ref<engine::GameObject> hint;

    void Start() override { seated().reset(); }
    void enableColliders();
    engine::Sequence retainScrew();
    engine::Image* seated_picture() const;

    static void register_type();

  protected:
    ScrewHoleTarget() { toolTag = "screw"; }
    virtual CountedStep& seated() const = 0;
    void contact(engine::Collider2D& other) override;
    // Once the drilling spots are armed: the drill becomes pickable (a variant may bring it from the panel).
    virtual void on_all_seated();
};

// The design of the drills that drive the seated screws: a panel tool, locked until the screws are in,
// that stays over the screw it drove, for the next one, until the last.
class DrillTool : public ToolDrag {
  public:
    engine::Ref<engine::GameObject> hint;

    void Start() override;
    engine::Sequence reset() override;
    // The drill has just driven a screw and stays over it.
    virtual bool& drilled() const = 0;

    static void register_type();

  protected:
    DrillTool();
    void on_pick_up() override;
    void glide_home() override;
    bool swaps_back() const override { return !drilled(); }
    // The reset's later waits; after a drilling the first of them may differ (0: the same).
    float resetStep = 0.05f;
    float drilledWait = 0;
};

// The drill's own contact with a seated screw (on the drill beside its DrillTool): the screw turns home
// while the drill shakes; the last one ends the step, once.
class DrillContact : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> originalParent;
    engine::Vector3 screwPosition;

    void Start() override { drillCount.reset(); }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence drillMachine();
    int drillings() const { return drillCount.count(); }

    static void register_type();

  protected:
    explicit DrillContact(int holes) : drillCount(holes) {}
    // What turns while a screw is driven.
    virtual engine::GameObject* turning() const;
    // After the last screw, with the drill sent home.
    virtual engine::Sequence after_last() = 0;
    // From the contact to the screw turning, and how long it turns.
    float startWait = 0.7f;
    float drillTime = 0.4f;
    // The drill leaves the hole's frame at once (it stays where it is on the screen).
    bool backUnderSlotAtOnce = true;

    engine::Ref<engine::GameObject> screw;
    CountedStep drillCount;
};

}  // namespace Mother_Module
