#pragma once

#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "mother/frame/DropTarget.h"
#include "mother/frame/ToolDrag.h"

namespace Mother_Module {

// The design of the marker and scalpel tools: panel tools that tilt in the hand and turn straight again on
// the way home.
class MarkingDrag : public ToolDrag {
  public:
    static void register_type();

  protected:
    MarkingDrag() {
        gate = Gate::Panel;
        rotatesOnPickUp = true;
    }
};

// The design of the spots a marker or a scalpel works on by an animation: the spot holds the tool, its own
// animator plays the drawing (or cutting) controller for 2.35 s with its sound, then the tool goes home and
// the panel brings its next tool.
class AnimatedStrokeTarget : public DropTarget {
  public:
    engine::Sequence stroke();

    static void register_type();

  protected:
    AnimatedStrokeTarget() { stepName = "stroke"; }
    void Start() override { thisAnim = get_component<engine::Animator>(); }

    virtual engine::AnimatorControllerRef controller() const = 0;
    virtual void sound(bool on) = 0;
    // What the stroke leaves once it is drawn.
    virtual void after_stroke() {}
    // From the panel's slide-out to its next tool.
    float browseWait = 1;
    // From the contact to the animator going on, and how long the stroke plays.
    float animatorWait = 0.5f;
    float controllerWait = 1;
    float strokeTime = 2.35f;
    // From the stroke's end to the tool's hand-back.
    float handBackWait = 0.35f;

    engine::Ref<engine::Animator> thisAnim;
};

}  // namespace Mother_Module
