/*
 * Fixes the new bones in place: the plate is laid, the screws are seated and drilled, and the
 * opener is taken out while the wound closes. The plate's step brings in the screw box, the last
 * seated screw makes the panel move on, and the drill's last contact runs the long closing
 * sequence. That sequence undoes what the opener did, using the same wound step as
 * openerCollision, and stops the drip started after the scalpel's cut. Its timings depend on one
 * another, so they have to be changed together.
 */
#include "mother/nose/NosePlate.h"

#include "engine/Reflection.h"
#include "engine/tween/iTween.h"
#include "mother/frame/StepActions.h"
#include "mother/frame/toolRegulatorBrainPanel.h"
#include "mother/nose/NoseBones.h"
#include "mother/nose/NoseIncision.h"

namespace Mother_Module {

// ---- the plate

noseplateCollisionNoseSurgery::noseplateCollisionNoseSurgery() {
    toolTag = "noseplate";
    stepName = "nextTool";
    contactSound = &SoundControlPanel::PlaySteelPlate;
}

void noseplateCollisionNoseSurgery::on_contact(engine::Collider2D& /*other*/) {
    // Later siblings are drawn on top. The spot comes forward first and the tool after it, so if
    // they share a parent the plate ends up above its own spot.
    transform().set_as_last_sibling();
    tool->transform().set_as_last_sibling();
    tool->transform().set_local_scale({1, 1, 1});
}

engine::Sequence noseplateCollisionNoseSurgery::nextTool() {
    co_await engine::Wait{0.2f};
    // The plate was set to full size at contact and now shrinks to 0.96, which makes it look
    // pressed down. No time is given, so the tween's default applies, and the panel is taken back
    // without waiting for it.
    engine::iTween::scale_to(*tool, {{"scale", engine::Vector3(0.96f, 0.96f, 0.96f)}, {"islocal", true}});
    panel_takeback();
    co_await engine::Wait{0.301f};
    // The screw box is brought in directly and not through panel_browse, so the panel does not
    // step to its next tool here. That step waits until the screws are seated.
    if (engine::Ref<toolRegulatorBrainPanel> panel = toolRegulatorBrainPanel::Instance())
        panel->Induct(screwHolder.get());
}

// ---- the screws

screwDragNoseSurgery::screwDragNoseSurgery() {
    homeFromStart = true;
    resetWaits = {0.1f, 0.01f};
}

void screwCollisionNoseSurgery::on_all_seated() {
    // The plate, the panel's current tool, stays shown.
    if (engine::Ref<toolRegulatorBrainPanel> panel = toolRegulatorBrainPanel::Instance())
        panel->browseToolWithoutDeactivatingPrevious();
}

// ---- the drill

drillCollisionNoseSurgery::drillCollisionNoseSurgery() : DrillContact(5) {
    startWait = 0.1f;
    drillTime = 0.96f;
}

// Finds the object to spin through the hole's own screw picture. Gives null when there is no
// screw, when it is not a screw hole, or when the hole has no child picture. The pointer is
// borrowed from the scene, not owned.
engine::GameObject* drillCollisionNoseSurgery::turning() const {
    auto* hole = screw ? screw->get_component<ScrewHoleTarget>() : nullptr;
    return hole && hole->childScrewImage ? &hole->childScrewImage->game_object() : nullptr;
}

// The repeating timer calls a method by name, so this one exists to start the CLOSE sequence at
// each tick.
void drillCollisionNoseSurgery::closeWound() {
    start_sequence("CLOSE");
}

engine::Sequence drillCollisionNoseSurgery::CLOSE() {
    co_await engine::Wait{0.1f};
    // A negative width narrows the wound by the amount one opener step widened it, so it returns
    // to its old width only if both run the same number of steps.
    widen(noseWound.get(), -openerCollision::kWoundStep);
}

// Runs in three stages: the drill is put away and hidden, the arms close while the wound narrows,
// and the opener is released, locked and hidden. The panel brings its next tool at the very end,
// after the opener is gone.
engine::Sequence drillCollisionNoseSurgery::after_last() {
    auto* drill = get_component<DrillTool>();
    co_await engine::Wait{0.301f};
    panel_takeback();
    co_await engine::Wait{0.3f};
    if (drill->thisImage()) drill->thisImage()->set_enabled(false);
    if (drill->dragImage) drill->dragImage->set_enabled(false);
    engine::Ref<toolRegulatorBrainPanel> panel = toolRegulatorBrainPanel::Instance();
    if (panel) panel->Induct(panel->panelTray.get());
    // Ticks come at 0.1 s, 0.35 s and so on up to 1.85 s, eight before the timer is cancelled at
    // about 1.96 s. Eight steps of 33 take off 264, matching the opener's eight. The last CLOSE
    // narrows the wound 0.1 s after its tick, at about 1.95 s, so the wait has little room to
    // shrink.
    invoke_repeating("closeWound", 0.1f, 0.25f);
    // The arms turn to mirrored angles over 1.7 s, which ends inside the 1.96 s wait, so they are
    // at rest before the opener is moved.
    for (auto [tong, z] : {std::pair{leftTong.get(), 20.0f}, std::pair{rightTong.get(), -20.0f}})
        if (tong)
            engine::iTween::rotate_to(*tong,
                                      {{"z", z}, {"time", 1.7f}, {"easetype", "linear"}, {"islocal", true}});
    co_await engine::Wait{1.96f};
    if (scalpelCutImage) scalpelCutImage->set_enabled(true);
    if (engine::Ref<NostrilbloodController> drip = NostrilbloodController::Instance())
        drip->stopNostrilDrip();
    cancel_invoke("closeWound");
    ToolDrag* opener = openerTool ? ToolDrag::of(*openerTool) : nullptr;
    // The opener gets its original parent back before the release, so EndDrag works from the place
    // it was taken from and not from inside the wound.
    if (openerTool && originalParent) openerTool->transform().set_parent(&originalParent->transform());
    if (opener) {
        // Movement is allowed just for this release and locked again 0.301 s later, so the opener
        // cannot be picked up a second time.
        opener->canMove = true;
        opener->EndDrag();
    }
    co_await engine::Wait{0.301f};
    if (opener) opener->canMove = false;
    panel_takeback();
    co_await engine::Wait{0.3f};
    if (openerTool) openerTool->set_active(false);
    panel_browse();
}

void noseplateDragNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<noseplateDragNoseSurgery>("Mother_Module.noseplateDragNoseSurgery")
        .base<ToolDrag>();
}

void noseplateCollisionNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<noseplateCollisionNoseSurgery>("Mother_Module.noseplateCollisionNoseSurgery")
        .base<DropTarget>()
        .field<engine::Ref<engine::GameObject>>("noseplateHint", &noseplateCollisionNoseSurgery::Hint)
        .field("screwHolder", &noseplateCollisionNoseSurgery::screwHolder)
        .sequence("nextTool", &noseplateCollisionNoseSurgery::nextTool);
}

void screwDragNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<screwDragNoseSurgery>("Mother_Module.screwDragNoseSurgery")
        .base<ToolDrag>();
}

void screwCollisionNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<screwCollisionNoseSurgery>("Mother_Module.screwCollisionNoseSurgery")
        .base<ScrewHoleTarget>();
}

void drillDragNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<drillDragNoseSurgery>("Mother_Module.drillDragNoseSurgery")
        .base<DrillTool>();
}

void drillCollisionNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<drillCollisionNoseSurgery>("Mother_Module.drillCollisionNoseSurgery")
        .base<DrillContact>()
        .field("openerTool", &drillCollisionNoseSurgery::openerTool)
        .field("leftTong", &drillCollisionNoseSurgery::leftTong)
        .field("rightTong", &drillCollisionNoseSurgery::rightTong)
        .field("scalpelCutImage", &drillCollisionNoseSurgery::scalpelCutImage)
        .field("noseWound", &drillCollisionNoseSurgery::noseWound)
        .method("closeWound", &drillCollisionNoseSurgery::closeWound)
        .sequence("CLOSE", &drillCollisionNoseSurgery::CLOSE);
}

}  // namespace Mother_Module
