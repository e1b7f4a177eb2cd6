/*
 * Sets the nose's timings for the shared bandage classes and adds the closing step. The drag, cut,
 * half and put behaviour comes from the base classes; once both halves are put away, sendBack
 * clears the holder and moves the panel on.
 */
#include "mother/nose/NoseBandage.h"

#include "engine/Reflection.h"
#include "mother/frame/StepActions.h"

namespace Mother_Module {

scissorDragNoseSurgery::scissorDragNoseSurgery() {
    pickUpSound = &SoundControlPanel::playToolPickupSound;
    resetWaits = {0.1f, 0.05f};
}

// cutWait is 0.15 s longer than cutTime; keep it the longer one when changing either.
scissorCutCollisionNoseSurgery::scissorCutCollisionNoseSurgery() {
    cutTime = 5.35f;
    cutWait = 5.5f;
    fillStep = 0.0256f;
    emptiesAtEnd = true;
}

// both_put_away starts this by name, so the string there and the one registered below must match.
// The pause comes before the holder slides out.
engine::Sequence scissorPutCollisionNoseSurgery::sendBack() {
    co_await engine::Wait{0.3f};
    slide(bandageHolder.get(), false);
    co_await panel_next(1);
}

void scissorDragNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<scissorDragNoseSurgery>("Mother_Module.scissorDragNoseSurgery")
        .base<ScissorDrag>();
}

void scissorCutCollisionNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<scissorCutCollisionNoseSurgery>("Mother_Module.scissorCutCollisionNoseSurgery")
        .base<BandageCutTarget>();
}

void scissorCollisionNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<scissorCollisionNoseSurgery>("Mother_Module.scissorCollisionNoseSurgery")
        .base<BandageHalfTarget>();
}

void scissorPutCollisionNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<scissorPutCollisionNoseSurgery>("Mother_Module.scissorPutCollisionNoseSurgery")
        .base<BandagePutTarget>()
        .sequence("sendBack", &scissorPutCollisionNoseSurgery::sendBack);
}

}  // namespace Mother_Module
