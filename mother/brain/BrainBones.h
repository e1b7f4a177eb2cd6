#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "mother/frame/CountedStep.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/PlacedPieceDrag.h"

namespace Mother_Module {

// The skin plate takes the skin the tweezer carries; then the broken bone pieces can be lifted out.
class skinCollision : public DropTarget {
  public:
    engine::Ref<engine::GameObject> tweezerPutHint;
    engine::Ref<engine::Image> tweezerWithoutSkinImage;
    engine::Ref<engine::Image> skin;
    std::vector<engine::Ref<engine::Image>> redBoneArrayForRaycastEnable;
    engine::Ref<engine::GameObject> redBoneHolder;
    engine::Ref<engine::GameObject> _RedBoneDragHint;

    skinCollision();
    engine::Sequence nextTool();

    static void register_type();

  protected:
    bool accepts(engine::Collider2D& other) const override;
    void contact(engine::Collider2D& other) override;
};

// Red pieces are broken bone, lifted out into the dish; white pieces are new bone, set into the head.
class boneredDrag : public PlacedPieceDrag {
  public:
    boneredDrag();

    static void register_type();
};

class boneWhiteDrag : public PlacedPieceDrag {
  public:
    engine::Vector3 boneAttachPosition;

    static void register_type();
};

// The dish of the red pieces: each lies in it at a random place, shrunk; the sixth sends the dish out and
// brings the white pieces.
class boneRedCollision : public DropTarget {
  public:
    engine::Ref<engine::GameObject> redboneHint;
    engine::Ref<engine::GameObject> boneWhiteTray;

    boneRedCollision();
    engine::Sequence introduceBoneWhite();
    int received() const { return count.count(); }

    static void register_type();

  protected:
    void contact(engine::Collider2D& other) override;
    CountedStep count{6};
};

// The bone slot in the head: each white piece takes its own place; the sixth brings the steel plate.
class bonePieceCollision : public DropTarget {
  public:
    engine::Ref<engine::GameObject> whiteBoneHint;
    engine::Ref<engine::GameObject> boneWhiteTray;
    engine::Ref<engine::GameObject> steelplateHolder;

    bonePieceCollision();
    void Start() override { collisionCount.reset(); }
    engine::Sequence finish();

    static void register_type();

  protected:
    void contact(engine::Collider2D& other) override;
    CountedStep collisionCount{6};
};

}  // namespace Mother_Module
