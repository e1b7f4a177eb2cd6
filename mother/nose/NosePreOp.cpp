/*
 * Sets up the steps before the operation, the oxygen mask, the stethoscope and the injection,
 * mostly by giving the shared tool and target classes their timings, sounds and gates. The mask
 * alone adds behaviour: it holds the scene's scrolling from contact until the mask is done, then
 * asks the tray for its next tool.
 */
#include "mother/nose/NosePreOp.h"

#include "engine/Reflection.h"
#include "mother/frame/scrollManager.h"

namespace Mother_Module {

oxygenMaskDragNoseSurgery::oxygenMaskDragNoseSurgery() {
    gate = Gate::Tray;
    pickUpSound = nullptr;
    resetWaits = {0.3f, 0.1f};
}

oxygenMaskCollideNoseSurgery::oxygenMaskCollideNoseSurgery() {
    holdTime = 2;
    putBackWait = 2;
    // The oxygen sound is left to run out by itself.
    stopsSound = false;
}

void oxygenMaskCollideNoseSurgery::on_contact(engine::Collider2D& other) {
    // Scrolling stops before the base class starts the mask step, so the view is already still
    // when the mask is held. The flag keeps scenes without a scroll manager from reaching for one.
    if (isScrollingSingletonPresentInScene) scrollManager::set_scrolling(false);
    OxygenMaskTarget::on_contact(other);
}

void oxygenMaskCollideNoseSurgery::after_mask() {
    // Undoes the stop made at contact, under the same flag. A change to one of the two conditions
    // must be made in the other, or scrolling would stay off.
    if (isScrollingSingletonPresentInScene) scrollManager::set_scrolling(true);
    tray_next();
}

stethoscopeCollisionNoseSurgery::stethoscopeCollisionNoseSurgery() {
    contactSound = nullptr;
    releaseWait = 1;
    ampuleWait = 0;
}

void oxygenMaskDragNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<oxygenMaskDragNoseSurgery>("Mother_Module.oxygenMaskDragNoseSurgery")
        .base<ToolDrag>();
}

void cottonDragNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<cottonDragNoseSurgery>("Mother_Module.cottonDragNoseSurgery")
        .base<cottonDrag>();
}

void oxygenMaskCollideNoseSurgery::register_type() {
    // The flag is registered by name so that a scene can say whether it has a scroll manager.
    engine::Registry::instance()
        .add<oxygenMaskCollideNoseSurgery>("Mother_Module.oxygenMaskCollideNoseSurgery")
        .base<OxygenMaskTarget>()
        .field("isScrollingSingletonPresentInScene",
               &oxygenMaskCollideNoseSurgery::isScrollingSingletonPresentInScene);
}

void stethoscopeCollisionNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<stethoscopeCollisionNoseSurgery>("Mother_Module.stethoscopeCollisionNoseSurgery")
        .base<stethoscopeCollision>();
}

void injectionPrickCollisionNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<injectionPrickCollisionNoseSurgery>("Mother_Module.injectionPrickCollisionNoseSurgery")
        .base<PrickToPanelTarget>();
}

}  // namespace Mother_Module
