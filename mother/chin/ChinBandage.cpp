/*
 * Finishes the chin's bandage cutting, whose main behaviour comes from the shared scissor classes.
 * A constructor tunes how the cut runs, and once both halves are put away sendBack plays the
 * holder's slide backwards and moves the panel on. The registrations expose the classes, one hint
 * field and that sequence by name.
 */
#include "mother/chin/ChinBandage.h"

#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"

namespace Mother_Module {

scissorCutCollisionChinSurgery::scissorCutCollisionChinSurgery() {
    fillStep = 0.036f;
    firstSnipWait = 0.2f;
    marksCutAtContact = true;
    emptiesAtEnd = true;
}

engine::Sequence scissorPutCollisionChinSurgery::sendBack() {
    co_await engine::Wait{0.3f};
    // Without a holder, or with one that has no TweenPosition, the slide is skipped but the panel
    // still moves on.
    if (auto* slide = bandageHolder ? bandageHolder->get_component<engine::TweenPosition>() : nullptr) {
        slide->set_enabled(true);
        slide->play_reverse();
    }
    co_await panel_next(1);
}

void scissorDragChinSurgery::register_type() {
    engine::Registry::instance()
        .add<scissorDragChinSurgery>("Mother_Module.scissorDragChinSurgery")
        .base<ScissorDrag>();
}

void scissorCutCollisionChinSurgery::register_type() {
    engine::Registry::instance()
        .add<scissorCutCollisionChinSurgery>("Mother_Module.scissorCutCollisionChinSurgery")
        .base<BandageCutTarget>()
        .field<engine::Ref<engine::GameObject>>("hintMainBandage",
                                                &scissorCutCollisionChinSurgery::bandageMainHint);
}

void scissorCollisionChinSurgery::register_type() {
    engine::Registry::instance()
        .add<scissorCollisionChinSurgery>("Mother_Module.scissorCollisionChinSurgery")
        .base<BandageHalfTarget>();
}

// both_put_away starts the sequence by the string sendBack, so the name registered here has to
// stay the same as the one used there.
void scissorPutCollisionChinSurgery::register_type() {
    engine::Registry::instance()
        .add<scissorPutCollisionChinSurgery>("Mother_Module.scissorPutCollisionChinSurgery")
        .base<BandagePutTarget>()
        .sequence("sendBack", &scissorPutCollisionChinSurgery::sendBack);
}

}  // namespace Mother_Module
