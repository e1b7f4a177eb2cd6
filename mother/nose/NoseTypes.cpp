/*
 * Registers the nose scene's component types by calling their static register_type functions one
 * after another, from the mask, cotton and stethoscope through cutting, marking, bones, plate,
 * screws and drill to the stitches and the piodine.
 */
#include "mother/nose/NoseTypes.h"

#include "mother/nose/NoseBandage.h"
#include "mother/nose/NoseBones.h"
#include "mother/nose/NoseClosing.h"
#include "mother/nose/NoseIncision.h"
#include "mother/nose/NosePlate.h"
#include "mother/nose/NosePreOp.h"

namespace Mother_Module {

// The list is written out by hand: a class added to the nose has to get its own line here, since
// this function finds no type by itself. It reports no result and keeps no flag of an earlier
// call, so a second call would run the registrations again.
void register_nose_types() {
    oxygenMaskDragNoseSurgery::register_type();
    cottonDragNoseSurgery::register_type();
    oxygenMaskCollideNoseSurgery::register_type();
    stethoscopeCollisionNoseSurgery::register_type();
    injectionPrickCollisionNoseSurgery::register_type();
    scissorDragNoseSurgery::register_type();
    scissorCutCollisionNoseSurgery::register_type();
    scissorCollisionNoseSurgery::register_type();
    scissorPutCollisionNoseSurgery::register_type();
    markerDragNoseSurgery::register_type();
    scalpelDragNoseSurgery::register_type();
    NoseLineTarget::register_type();
    markerCollisionNoseSurgery::register_type();
    scalpelCollisionNoseSurgery::register_type();
    NostrilbloodController::register_type();
    openerDrag::register_type();
    openerCollision::register_type();
    bloodyBoneDragNoseSurgery::register_type();
    whiteboneDragNoseSurgery::register_type();
    bloodybonesCollisionNoseSurgery::register_type();
    whiteboneCollisionNoseSurgery::register_type();
    noseplateDragNoseSurgery::register_type();
    noseplateCollisionNoseSurgery::register_type();
    screwDragNoseSurgery::register_type();
    screwCollisionNoseSurgery::register_type();
    drillDragNoseSurgery::register_type();
    drillCollisionNoseSurgery::register_type();
    cottonCollisionNoseSurgery::register_type();
    stitchtoolDragNoseSurgery::register_type();
    stitchcollisionDataNoseSurgery::register_type();
    stitchCollisionNoseSurgery::register_type();
    piodineDragNoseSurgery::register_type();
    piodineCollisionNoseSurgery::register_type();
}

}  // namespace Mother_Module
