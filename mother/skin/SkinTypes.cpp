/*
 * Calls register_type on twenty skin surgery types, one after another, so that a caller registers
 * them through one function and needs none of the three headers that declare them. Nothing is
 * returned, and no result is checked.
 */
#include "mother/skin/SkinTypes.h"

#include "mother/skin/SkinBandage.h"
#include "mother/skin/SkinClosing.h"
#include "mother/skin/SkinOpening.h"

namespace Mother_Module {

// A type added to those headers must get its own line here to be registered by this call, since
// the list is written out by hand.
void register_skin_types() {
    oxygenMaskCollideSkinSurgery::register_type();
    markerDragSkinSurgery::register_type();
    scalpelDragSkinSurgery::register_type();
    markerCollisionSkinSurgery::register_type();
    scalpelWoundCollisionSkinSurgery::register_type();
    tweezerDragSkinSurgery::register_type();
    tweezerCollisionSkinSurgery::register_type();
    skinCollisionSkinSurgery::register_type();
    cottonDragSkinSurgery::register_type();
    cottonCollisionSkinSurgery::register_type();
    cottonCollisionOuterBloodSkinSurgery::register_type();
    cleanskinDragSkinSurgery::register_type();
    cleanskinCollisionSkinSurgery::register_type();
    stitchtoolDragSkinSurgery::register_type();
    stitchtoolCollisionSkinSurgery::register_type();
    piodineDragSkinSurgery::register_type();
    piodineCollisionSkinSurgery::register_type();
    bandageCollisionInformation::register_type();
    bandageDragSkinSurgery::register_type();
    bandagecollisionSkinSurgery::register_type();
}

}  // namespace Mother_Module
