#include "mother/nose/NosePreOp.h"

#include "engine/Reflection.h"
#include "engine/tween/iTween.h"
#include "mother/frame/EyeBlink.h"
#include "mother/frame/Fade_Mother.h"
#include "mother/frame/ToolRegulator.h"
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

void oxygenMaskCollideNoseSurgery::scroll(bool on) const {
    if (!isScrollingSingletonPresentInScene) return;
    if (engine::Ref<scrollManager> scroller = scrollManager::Instance()) {
        if (on)
            scroller->enableScroll();
        else
            scroller->disableScroll();
    }
}

void oxygenMaskCollideNoseSurgery::on_contact(engine::Collider2D& other) {
    scroll(false);
    OxygenMaskTarget::on_contact(other);
}

void oxygenMaskCollideNoseSurgery::after_mask() {
    scroll(true);
    tray_next();
}

stethoscopeCollisionNoseSurgery::stethoscopeCollisionNoseSurgery() {
    contactSound = nullptr;
    releaseWait = 1;
}

engine::Sequence stethoscopeCollisionNoseSurgery::after_switch() {
    if (engine::Ref<ToolRegulator> tray = ToolRegulator::Instance()) tray->Induct(injectionAmpule.get());
    co_return;
}

injectionPrickCollisionNoseSurgery::injectionPrickCollisionNoseSurgery() {
    toolTag = "injectionFilled";
    contactSound = nullptr;
}

void injectionPrickCollisionNoseSurgery::on_contact(engine::Collider2D& /*other*/) {
    tool->set_tag("Untagged");
    engine::iTween::rotate_to(*tool, {{"rotation", collisionRotation}, {"islocal", true}});
    hold_for_tap();
}

void injectionPrickCollisionNoseSurgery::inject() {
    if (take_tap()) start_sequence("injectionPrick");
}

engine::Sequence injectionPrickCollisionNoseSurgery::injectionPrick() {
    co_await engine::Wait{0.2f};
    co_await engine::Wait{0.5f};
    co_await show_pictures(injectionEmptyingImages);
    if (!injectionEmptyingImages.empty())
        SoundControlPanel::Play(&SoundControlPanel::playInjectionInsertSound);
    co_await engine::Wait{0.1f};
    if (engine::Ref<EyeBlink> eyes = EyeBlink::Instance()) eyes->closeEyes();
    put_under(originalParent.get());
    co_await engine::Wait{0.1f};
    release_tool();
    co_await engine::Wait{0.301f};
    if (ToolDrag* d = drag()) d->canMove = false;
    fade_to(NoseSurgeryPanel.get(), false);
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
    engine::Registry::instance()
        .add<oxygenMaskCollideNoseSurgery>("Mother_Module.oxygenMaskCollideNoseSurgery")
        .base<OxygenMaskTarget>()
        .field("isScrollingSingletonPresentInScene",
               &oxygenMaskCollideNoseSurgery::isScrollingSingletonPresentInScene);
}

void stethoscopeCollisionNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<stethoscopeCollisionNoseSurgery>("Mother_Module.stethoscopeCollisionNoseSurgery")
        .base<StethoscopeTarget>()
        .field("injectionAmpule", &stethoscopeCollisionNoseSurgery::injectionAmpule);
}

void injectionPrickCollisionNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<injectionPrickCollisionNoseSurgery>("Mother_Module.injectionPrickCollisionNoseSurgery")
        .base<InjectionTapTarget>()
        .field("NoseSurgeryPanel", &injectionPrickCollisionNoseSurgery::NoseSurgeryPanel)
        .field("injectionEmptyingImages", &injectionPrickCollisionNoseSurgery::injectionEmptyingImages)
        .field("collisionRotation", &injectionPrickCollisionNoseSurgery::collisionRotation)
        .method("inject", &injectionPrickCollisionNoseSurgery::inject)
        .sequence("injectionPrick", &injectionPrickCollisionNoseSurgery::injectionPrick);
}

}  // namespace Mother_Module
