#pragma once

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Image.h"
#include "mother/brain/BrainMarking.h"
#include "mother/chin/ChinPieces.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/ToolDrag.h"

namespace Mother_Module {

class markerDragChinSurgery : public markerDrag {
  public:
    static void register_type();
};

// The chin's line is drawn sooner and quicker than the brain's.
class markerCollisionChinSurgery : public markerCollision {
  public:
    using markerCollision::markerDraw;
    markerCollisionChinSurgery() {
        animatorWait = 0.2f;
        strokeTime = 1.1f;
    }

    static void register_type();
};

// The saw: its motor runs and its blades flicker from the pick-up to the let-go, including the whole cut
// while the bone holds it. Once picked it keeps its working picture.
class cutterDragChinSurgery : public ToolDrag {
  public:
    engine::Ref<engine::Image> fan2;
    engine::Ref<engine::Image> fan3;
    engine::Ref<engine::GameObject> hint;

    cutterDragChinSurgery();
    void cutterAnim();
    engine::Sequence cutterFan();
    void ShowHandPicture() override;
    void ShowTrayPicture() override {}
    engine::Sequence reset() override;

    static void register_type();

  protected:
    bool swaps_back() const override { return false; }
    void on_pick_up() override;
    void on_let_go() override;
    void set_all_raycast(bool on);
};

// The cut along the drawn line: the line goes, the bone piece drops free for the child to take to the dish,
// which slides in. The panel waits for the piece.
class cutterCollisionChinSurgery : public DropTarget {
  public:
    engine::AnimatorControllerRef cutterAnimation;
    engine::Ref<engine::GameObject> brokenBonePiece;
    engine::Ref<engine::GameObject> brokenBoneHolder;
    engine::Ref<engine::Image> markingImage;

    cutterCollisionChinSurgery();
    void Start() override { thisAnim = get_component<engine::Animator>(); }
    engine::Sequence cutterDraw();

    static void register_type();

  private:
    engine::Ref<engine::Animator> thisAnim;
};

// The freed bone piece: locked until the cut frees it.
class crackedboneDragChinSurgery : public ChinPieceDrag {
  public:
    crackedboneDragChinSurgery() {
        pickUpSound = &SoundControlPanel::PickBoneSound;
        hidesHintOnPickUp = true;
    }
    void Start() override;

    static void register_type();
};

class brokenboneDishCollisionChinSurgery : public DropTarget {
  public:
    brokenboneDishCollisionChinSurgery();
    engine::Sequence sendback();

    static void register_type();
};

}  // namespace Mother_Module
