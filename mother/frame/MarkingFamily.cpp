/*
 * Plays an animated stroke at a spot while it holds the tool, then hands the tool back and asks
 * for the next one.
 */
#include "mother/frame/MarkingFamily.h"

#include "engine/Reflection.h"

namespace Mother_Module {

// Without an animator the waits, sounds and hand-back still run, so the step cannot stall the
// panel.
engine::Sequence AnimatedStrokeTarget::stroke() {
    co_await engine::Wait{animatorWait};
    if (thisAnim) thisAnim->set_enabled(true);
    co_await engine::Wait{controllerWait};
    if (thisAnim) thisAnim->set_controller(controller());
    sound(true);
    co_await engine::Wait{strokeTime};
    if (thisAnim) thisAnim->set_enabled(false);
    sound(false);
    // Runs while the spot still holds the tool, before hand_back.
    after_stroke();
    co_await engine::Wait{handBackWait};
    hand_back();
    co_await engine::Wait{0.301f};
    co_await panel_next(browseWait);
}

void MarkingDrag::register_type() {
    engine::Registry::instance().add<MarkingDrag>("Mother_Module.MarkingDrag").base<ToolDrag>();
}

void AnimatedStrokeTarget::register_type() {
    engine::Registry::instance()
        .add<AnimatedStrokeTarget>("Mother_Module.AnimatedStrokeTarget")
        .base<DropTarget>()
        .sequence("stroke", &AnimatedStrokeTarget::stroke);
}

}  // namespace Mother_Module
