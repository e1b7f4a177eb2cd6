#pragma once

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "mother/frame/CountedStep.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/PlacedPieceDrag.h"

namespace Mother_Module {

// The clean skin patch laid over the opened head; its own contact with the patient closes the head.
class cleanskinDrag : public PlacedPieceDrag {
  public:
    cleanskinDrag() { pickUpSound = nullptr; }

    static void register_type();
};

class cleanskinCollision : public engine::Behaviour {
  public:
    engine::Vector3 collisionPosition;
    engine::Ref<engine::GameObject> cleanskinHint;
    engine::Ref<engine::GameObject> cleanskinHolder;
    engine::Ref<engine::Image> brainImage;
    engine::Ref<engine::Image> headCutImage;
    engine::Ref<engine::GameObject> stitchesParent;
    engine::Ref<engine::Image> stapler;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence enableStapler();

    static void register_type();

  private:
    bool laid_ = false;
};

// A stitch mark of the patch: where the stapler sits on it, and whether it is mirrored there.
class positionRotationInformationScript : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> hint;
    engine::Vector3 position;
    bool isScale = false;

    static void register_type();
};

// The stapler, a panel tool that is never sent home: it stays where it is let go, showing its working
// picture, with its hints on.
class staplerDrag : public ToolDrag {
  public:
    using ToolDrag::endDrag;
    engine::Ref<engine::GameObject> dragObject;

    staplerDrag() { gate = Gate::Panel; }
    void Start() override;
    void ShowHandPicture() override;
    engine::Sequence reset() override;

    static void register_type();

  protected:
    bool swaps_back() const override { return false; }
    void glide_home() override {}
    void hide_hint() override {}
};

// The stapler's own contact with a stitch mark: one staple; the thirteenth sends the panel away and brings
// the piodine, once.
class staplerCollision : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> staplerHook;
    engine::Ref<engine::GameObject> originalParent;
    engine::Ref<engine::GameObject> piodineCollider;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    engine::Sequence stapleStitch(engine::GameObject* mark);

    int staples() const { return collisionCount.count(); }

    static void register_type();

  private:
    CountedStep collisionCount{13};
};

}  // namespace Mother_Module
