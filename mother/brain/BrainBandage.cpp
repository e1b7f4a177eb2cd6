/*
 * Ends the brain's bandage step and hands over to the hair trimming. Once both halves are put
 * away, both_put_away starts sendBack by its registered name; that sequence plays the holder's
 * slide backwards, returns the tool panel and changes the stage between two fades. The scissor
 * classes add only their registrations here, on top of shared bases.
 */
#include "mother/brain/BrainBandage.h"

#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "mother/brain/HairTrimming.h"
#include "mother/frame/toolRegulatorBrainPanel.h"

namespace Mother_Module {

engine::Sequence scissorPutCollision::sendBack() {
    co_await engine::Wait{0.3f};
    if (auto* slide = bandageHolder ? bandageHolder->get_component<engine::TweenPosition>() : nullptr) {
        slide->set_enabled(true);
        slide->play_reverse();
    }
    panel_takeback();
    co_await engine::Wait{1};
    // The fade starts 1.3 s into the sequence (0.3 + 1) and the hair trimming is activated at
    // 2.901 s, after FadeIn has had its 1.601 s and before FadeOut.
    engine::Ref<hairTrimmingController> stage = hairTrimmingController::Instance();
    stage->Fadeprep();
    stage->FadeIn();
    co_await engine::Wait{1.601f};
    panel_browse();
    stage->activateHairTrimStuff();
    stage->FadeOut();
}

void scissorDragBrianSurgery::register_type() {
    engine::Registry::instance()
        .add<scissorDragBrianSurgery>("Mother_Module.scissorDragBrianSurgery")
        .base<ScissorDrag>();
}

void scissorCutCollisionBrainSurgery::register_type() {
    engine::Registry::instance()
        .add<scissorCutCollisionBrainSurgery>("Mother_Module.scissorCutCollisionBrainSurgery")
        .base<BandageCutTarget>();
}

void scissorCollisionBrainSurgery::register_type() {
    engine::Registry::instance()
        .add<scissorCollisionBrainSurgery>("Mother_Module.scissorCollisionBrainSurgery")
        .base<BandageHalfTarget>();
}

void scissorPutCollision::register_type() {
    engine::Registry::instance()
        .add<scissorPutCollision>("Mother_Module.scissorPutCollision")
        .base<BandagePutTarget>()
        .sequence("sendBack", &scissorPutCollision::sendBack);
}

}  // namespace Mother_Module
