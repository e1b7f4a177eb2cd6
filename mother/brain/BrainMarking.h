/*
 * Declares the two drag tools and the two stroke targets of the cut. The drags add nothing but
 * their registration, while each target hands its own animator controller to the shared base
 * through controller().
 */
#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/ui/Image.h"
#include "mother/frame/MarkingFamily.h"

namespace Mother_Module {

// The brain's marker and scalpel: the line of the cut is drawn, then cut, and the brain shows.
class markerDrag : public MarkingDrag {
  public:
    static void register_type();
};

class scalpelDrag : public MarkingDrag {
  public:
    static void register_type();
};

class markerCollision : public AnimatedStrokeTarget {
  public:
    engine::AnimatorControllerRef MarkingDraw;

    markerCollision();
    // Forwards to the inherited stroke() so that the marker's sequence has a member of its own to
    // register; the scalpel registers stroke itself.
    engine::Sequence markerDraw() { return stroke(); }

    static void register_type();

  protected:
    engine::AnimatorControllerRef controller() const override { return MarkingDraw; }
    void sound(bool on) override;
};

class scalpelCollision : public AnimatedStrokeTarget {
  public:
    engine::AnimatorControllerRef ScalpelCut;
    engine::Ref<engine::Image> markingImage;
    engine::Ref<engine::Image> skinInjuryImage;
    // Serves as a sprite source for skinInjuryImage; after_stroke neither shows nor hides it.
    engine::Ref<engine::Image> skinInjuryCut;
    engine::Ref<engine::Image> brainImage;

    scalpelCollision();

    static void register_type();

  protected:
    engine::AnimatorControllerRef controller() const override { return ScalpelCut; }
    void sound(bool on) override;
    void after_stroke() override;
};

}  // namespace Mother_Module
