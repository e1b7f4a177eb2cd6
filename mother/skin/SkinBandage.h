#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "kit/RunState.h"
#include "mother/frame/CountedStep.h"
#include "mother/frame/HintController.h"
#include "mother/frame/ToolDrag.h"

namespace Mother_Module {

// A strip slot of the skin's bandage: where the roll is laid and where it rolls to, and which strip it is.
class bandageCollisionInformation : public engine::Behaviour {
  public:
    engine::Vector3 tweenDestination;
    engine::Vector3 collisionPosition;
    int bandageNumber = 0;
    engine::Ref<engine::GameObject> hint;

    static void register_type();
};

// The bandage roll: one flag per strip slot marks the strip to lay next; the roll's hints are that slot's.
// Its pick-up sound plays at every press, also when the roll cannot be taken.
class bandageDragSkinSurgery : public ToolDrag {
  public:
    // Filled by the roll itself when it starts (not scene data).
    std::vector<bool> ListOfBools;

    bandageDragSkinSurgery();
    void Start() override;
    void BeginDrag() override;
    engine::Sequence reset() override;
    // The slot to bandage next, or -1 once every strip is laid.
    int next_slot() const;

    static void register_type();

  protected:
    void show_hint() override;
    void hide_hint() override;

  private:
    const HintList* next_hints() const;
};

// On the roll: a slot that is next takes the roll, which rolls along it while its strip fills in; the fifth
// strip ends the level once.
class bandagecollisionSkinSurgery : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> happyImage;
    engine::Ref<engine::GameObject> originalParent;
    engine::Ref<engine::GameObject> SkinSurgeryPanel;

    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        CountedStep count{5};
    };
    inline static CountedStep& count = kit::RunState::of<RunValues>().count;

    void Start() override { count.reset(); }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void fillBandage();
    engine::Sequence patchup();
    engine::Sequence bandageFill();

    static void register_type();

  private:
    engine::Ref<engine::GameObject> bandageStrip;
    engine::Ref<engine::Image> bandageImage;
    int bandageNumber = 0;
};

}  // namespace Mother_Module
