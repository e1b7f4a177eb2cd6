#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "kit/RunState.h"
#include "mother/frame/CottonWipe.h"
#include "mother/frame/CountedStep.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/PiodineFamily.h"
#include "mother/frame/StitchFamily.h"

namespace Mother_Module {

// The blood over the screws: wiped clean, it makes the drill pickable once the panel has brought it.
class cottonCollisionNoseSurgery : public CottonWipeTarget {
  public:
    using CottonWipeTarget::cleanBlood;
    engine::Ref<engine::Image> drill;

    cottonCollisionNoseSurgery() { cottonToFull = true; }

    static void register_type();

  protected:
    engine::Sequence after_clean() override;
};

class stitchtoolDragNoseSurgery : public StitchToolDrag {
  public:
    stitchtoolDragNoseSurgery();

    static void register_type();
};

// On the stitch picture: what it shows after each stitch and the stitches' colliders in sewing order.
class stitchcollisionDataNoseSurgery : public engine::Behaviour {
  public:
    std::vector<engine::Sprite> stitchSprites;
    std::vector<engine::Ref<engine::BoxCollider2D>> colliderArray;

    static void register_type();
};

// The eight stitches, sewn in order: each arms the next and sends the tool home; the eighth ends the step
// once.
class stitchCollisionNoseSurgery : public DropTarget {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        CountedStep collisionCount{8};
    };
    inline static CountedStep& collisionCount = kit::RunState::of<RunValues>().collisionCount;
    engine::Vector3 stitchPokePosition;
    engine::Ref<engine::GameObject> stitchParent;
    engine::Ref<engine::Image> scalpelCutImage;

    stitchCollisionNoseSurgery();
    void Start() override;
    engine::Sequence stitch();
    engine::Sequence nextTool();

    static void register_type();

  protected:
    void on_contact(engine::Collider2D& other) override;
    stitchcollisionDataNoseSurgery* data() const;
};

// The jar opens in the hand and closes after a release; no pick-up sound.
class piodineDragNoseSurgery : public piodineDrag {
  public:
    piodineDragNoseSurgery();

    static void register_type();
};

// The wound: the piodine is poured, the paste and the swelling fade, and the level ends through the panel
// fade; the patient blinks again. A short level only asks the panel for its finish.
class piodineCollisionNoseSurgery : public PiodineTarget {
  public:
    engine::Ref<engine::GameObject> NoseSurgeryPanel;
    engine::Ref<engine::Image> swellingImage;

    piodineCollisionNoseSurgery() { blinksAtContact = false; }

    static void register_type();

  protected:
    engine::Sequence after_pouring() override;
};

}  // namespace Mother_Module
