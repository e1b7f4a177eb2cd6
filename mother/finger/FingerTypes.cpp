/*
 * Enters the finger step's components in the engine's registry with one call, which has to come
 * before anything looks these types up by name.
 */
#include "mother/finger/FingerTypes.h"

#include "mother/finger/FingerSteps.h"
#include "mother/finger/FingerTools.h"

namespace Mother_Module {

void register_finger_types() {
    // The shared base goes ahead of the six tools whose entries name it as their base; a new tool
    // belongs after it.
    FingerToolDrag::register_type();
    scissorDrag::register_type();
    tissueDrag::register_type();
    fingerDishDrag::register_type();
    magnifyingToolDrag::register_type();
    laserDrag::register_type();
    cellJoinerDrag::register_type();
    scissorsCollision::register_type();
    plateController::register_type();
    tissueCollision::register_type();
    fingerCollision::register_type();
    magnifyingCollision::register_type();
    toolLockController::register_type();
    cellJoinerCollision::register_type();
    celljoinerTopCollision::register_type();
    laserCollision::register_type();
}

}  // namespace Mother_Module
