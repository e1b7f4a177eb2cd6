#pragma once

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Image.h"
#include "kit/RunState.h"
#include "mother/frame/MarkingFamily.h"
#include "mother/frame/PreOpTools.h"

namespace Mother_Module {

// The skin's one tray step: the chin's mask grows on the face. There is no further tray tool, so the step
// hands over to the surgery panel behind the fade, as the chin's thermometer does.
class oxygenMaskCollideSkinSurgery : public OxygenMaskTarget {
  public:
    engine::Ref<engine::GameObject> succeedingPanel;

    oxygenMaskCollideSkinSurgery();

    static void register_type();

  protected:
    void after_mask() override;
};

class markerDragSkinSurgery : public MarkingDrag {
  public:
    static void register_type();
};

// The skin's scalpel does not tilt in the hand.
class scalpelDragSkinSurgery : public ToolDrag {
  public:
    scalpelDragSkinSurgery() { gate = Gate::Panel; }

    static void register_type();
};

class markerCollisionSkinSurgery : public AnimatedStrokeTarget {
  public:
    engine::AnimatorControllerRef MarkingDraw;

    markerCollisionSkinSurgery();

    static void register_type();

  protected:
    engine::AnimatorControllerRef controller() const override { return MarkingDraw; }
    void sound(bool on) override;
    void on_contact(engine::Collider2D& other) override;
};

// The cut: the drawn line fades and the infected skin shows cut open, ready for the tweezer.
class scalpelWoundCollisionSkinSurgery : public AnimatedStrokeTarget {
  public:
    engine::AnimatorControllerRef ScalpelCut;
    engine::Ref<engine::Image> markingImage;
    engine::Ref<engine::Image> infectedSkinImage;
    engine::Ref<engine::Image> infectedSkinCut;

    scalpelWoundCollisionSkinSurgery();
    void showCut();

    static void register_type();

  protected:
    engine::AnimatorControllerRef controller() const override { return ScalpelCut; }
    void sound(bool on) override;
    void after_stroke() override;
};

// The tweezer: once it holds the infected skin it keeps its drag picture (the skin in its tips), and its
// hints lead to the plate.
class tweezerDragSkinSurgery : public ToolDrag {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        bool skinGrabbed = false;
    };
    inline static bool& skinGrabbed = kit::RunState::of<RunValues>().skinGrabbed;

    tweezerDragSkinSurgery() { gate = Gate::Panel; }
    void Start() override;

    static void register_type();

  protected:
    const HintList* hint_list() const override;
    bool swaps_back() const override { return !skinGrabbed; }
};

// The cut-open infected skin: the tweezer lifts it and goes on in the child's hand; the plate slides in.
class tweezerCollisionSkinSurgery : public DropTarget {
  public:
    engine::Ref<engine::Image> tweezerHoldingSkin;
    engine::Ref<engine::GameObject> skinPlate;

    tweezerCollisionSkinSurgery();
    engine::Sequence deactivate();

    static void register_type();

  protected:
    void on_contact(engine::Collider2D& other) override;
};

// The plate takes the skin from a tweezer that holds it; an empty tweezer does nothing here.
class skinCollisionSkinSurgery : public DropTarget {
  public:
    engine::Ref<engine::Image> skin;
    engine::Ref<engine::Image> tweezerWithoutSkinImage;

    skinCollisionSkinSurgery();
    engine::Sequence nextTool();

    static void register_type();

  protected:
    bool accepts(engine::Collider2D& /*other*/) const override { return tweezerDragSkinSurgery::skinGrabbed; }
    void on_contact(engine::Collider2D& other) override;
};

}  // namespace Mother_Module
