/*
 * Gathers the registration of the knee's types into one call, which hands over to the
 * register_type of each class in turn.
 */
#include "mother/knee/KneeTypes.h"

#include "mother/knee/KneeBoneTools.h"
#include "mother/knee/KneePreOp.h"
#include "mother/knee/KneeSpriteSurgery.h"

namespace Mother_Module {

// A new knee class needs its own line here, or this call leaves it unregistered. JunkItemTarget
// stands ahead of the spike, nail and plant classes that derive from it; it is abstract, since its
// kind() is pure virtual, and the list keeps that base-first order.
void register_knee_types() {
    stethoscopeCollisionKneeSurgery::register_type();
    oxygenMaskCollideKneeSurgery::register_type();
    oxygenMaskDragKnee::register_type();
    tweezerDragKneeSurgeryCommon::register_type();
    JunkItemTarget::register_type();
    spikeCollisionKneeSurgery::register_type();
    nailCollisionKneeSurgery::register_type();
    plantCollisionKneeSurgery::register_type();
    junkCollisionScriptKnee::register_type();
    cottonCollisionKneeSurgery::register_type();
    injectionPrickCollisionKneeSurgery::register_type();
    KneeSurgeryManager_Marlix::register_type();
    Tool_Drag_Marlix::register_type();
    MySetAnchor_Marlix::register_type();
    ScaleWidthToScreenWidth_Marlix::register_type();
    KneeToolScript::register_type();
    Marker_Marlix::register_type();
    Knife_Marlix::register_type();
    Marker2_Marlix::register_type();
    CutterScript_Marlix::register_type();
    PlierScript::register_type();
    Plier_Marlix::register_type();
    piler_Marlix::register_type();
    CircularBone_Marlix::register_type();
    ClipScript_Marlix::register_type();
    Cotton_Marlix::register_type();
    Stapler_Marlix::register_type();
    SteelBone::register_type();
    Patti_Marlix::register_type();
}

}  // namespace Mother_Module
