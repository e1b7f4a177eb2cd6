/*
 * Gathers the registration of the brain surgery's classes into one function, which calls each
 * class's static register_type in turn. Those calls publish the types, fields and sequences under
 * their string names.
 */
#include "mother/brain/BrainTypes.h"

#include "mother/brain/BrainBandage.h"
#include "mother/brain/BrainBones.h"
#include "mother/brain/BrainClosing.h"
#include "mother/brain/BrainMarking.h"
#include "mother/brain/BrainPlate.h"
#include "mother/brain/BrainShrapnel.h"
#include "mother/brain/HairTrimming.h"

namespace Mother_Module {

// The constructors do not register anything, so a new class needs its header included above and a
// line of its own here. Bases such as ToolDrag, DropTarget and MarkingDrag are named by these
// registrations but not registered by this list, so they have to come from elsewhere.
void register_brain_types() {
    hairTrimmingController::register_type();
    TrimmerTool::register_type();
    trimmerDrag::register_type();
    scissorDragBrianSurgery::register_type();
    scissorCutCollisionBrainSurgery::register_type();
    scissorCollisionBrainSurgery::register_type();
    scissorPutCollision::register_type();
    markerDrag::register_type();
    scalpelDrag::register_type();
    markerCollision::register_type();
    scalpelCollision::register_type();
    tweezerDrag::register_type();
    tweezerCollision::register_type();
    plierDrag::register_type();
    plierPickCollision::register_type();
    plierCollision::register_type();
    skinCollision::register_type();
    boneredDrag::register_type();
    boneWhiteDrag::register_type();
    boneRedCollision::register_type();
    bonePieceCollision::register_type();
    steelplateDrag::register_type();
    steelPlateCollision::register_type();
    screwDrag::register_type();
    screwCollision::register_type();
    drillDrag::register_type();
    drillCollision::register_type();
    cleanskinDrag::register_type();
    cleanskinCollision::register_type();
    positionRotationInformationScript::register_type();
    staplerDrag::register_type();
    staplerCollision::register_type();
}

}  // namespace Mother_Module
