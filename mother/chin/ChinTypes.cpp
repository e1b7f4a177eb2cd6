/*
 * Enters the chin's classes in the engine's registry through one call, by running each class's own
 * register_type() in turn. A chin class left out of this list would not be registered from here,
 * and neither would the fields, methods and sequences it exposes by name.
 */
#include "mother/chin/ChinTypes.h"

#include "mother/chin/ChinBandage.h"
#include "mother/chin/ChinBone.h"
#include "mother/chin/ChinClosing.h"
#include "mother/chin/ChinIncision.h"
#include "mother/chin/ChinPlates.h"
#include "mother/chin/ChinPreOp.h"

namespace Mother_Module {

// The list follows the order of the operation, from the tray tools to the bandage, which makes a
// missing class easier to spot. A new class needs its own line here.
void register_chin_types() {
    stethoscopeDragChin::register_type();
    oxygenMaskDragChin::register_type();
    thermometerDragChin::register_type();
    stethoscopeCollisionChin::register_type();
    oxygenMaskCollideChin::register_type();
    thermometerCollideChin::register_type();
    scissorDragChinSurgery::register_type();
    scissorCutCollisionChinSurgery::register_type();
    scissorCollisionChinSurgery::register_type();
    scissorPutCollisionChinSurgery::register_type();
    scalpelDragChinSurgery::register_type();
    scalpelWoundCollisionChinSurgery::register_type();
    clipDragChinSurgery::register_type();
    leftclipCollisionChinSurgery::register_type();
    rightclipCollisionChinSurgery::register_type();
    // Stands ahead of the two plate drags, which name this class as their base when they register.
    ChinPieceDrag::register_type();
    markerDragChinSurgery::register_type();
    markerCollisionChinSurgery::register_type();
    cutterDragChinSurgery::register_type();
    cutterCollisionChinSurgery::register_type();
    crackedboneDragChinSurgery::register_type();
    brokenboneDishCollisionChinSurgery::register_type();
    silverplateDragChinSurgery::register_type();
    smallsilverplateDragChinSurgery::register_type();
    silverplateCollisionChinSurgery::register_type();
    smallsilverplateCollisionChinSurgery::register_type();
    screwDragChinSurgery::register_type();
    screwCollisionScriptChinSurgery::register_type();
    drillDragChinSurgery::register_type();
    drillCollisionChinSurgery::register_type();
    stitchtoolDragChinSurgery::register_type();
    stitchtoolCollisionChinSurgery::register_type();
    piodineDragChinSurgery::register_type();
    piodineCollisionChinSurgery::register_type();
    bandageDragChinSurgery::register_type();
    bandageCollisionChinSurgery::register_type();
}

}  // namespace Mother_Module
