/*
 * Runs the plate and screw steps on the jaw, from the first plate set down to the closed wound. A
 * plate's contact() answers the drop at once with sound, hint, picture and colliders, then starts
 * the sequence named in stepName, whose waits pace the tool panel. The small plate's sequence also
 * brings in the screw holder, and after_last() of the drill shuts the wound, throws the clips out
 * and moves the panel on. Sequences are started by name, so the strings used here must match those
 * given in register_type().
 */
#include "mother/chin/ChinPlates.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/iTween.h"
#include "mother/chin/ChinIncision.h"
#include "mother/frame/StepActions.h"
#include "mother/frame/toolRegulatorBrainPanel.h"

namespace Mother_Module {

namespace {

void move_local(engine::GameObject* object, const engine::Vector3& to, float time) {
    if (object) engine::iTween::move_to(*object, {{"position", to}, {"time", time}, {"islocal", true}});
}

// Without a time argument the duration is left to the tween's own default; the clips' final throw
// uses this form.
void move_local(engine::GameObject* object, const engine::Vector3& to) {
    if (object) engine::iTween::move_to(*object, {{"position", to}, {"islocal", true}});
}

// The dragged plate leaves the finger and glides home hidden.
void send_plate_home(engine::GameObject& plate) {
    // Only the picture is switched off, not the object, so the plate can still run its glide home.
    if (auto* image = plate.get_component<engine::Image>()) image->set_enabled(false);
    if (ToolDrag* d = ToolDrag::of(plate)) d->EndDrag();
}

}  // namespace

// ---- the plates

silverplateCollisionChinSurgery::silverplateCollisionChinSurgery() {
    toolTag = "silverplate1";
    // contact() passes this name to start_sequence(), so it has to equal the name registered for
    // sendback.
    stepName = "sendback";
}

void silverplateCollisionChinSurgery::contact(engine::Collider2D& other) {
    SoundControlPanel::Play(&SoundControlPanel::PlaySteelPlate);
    tool = &other.game_object();
    // The copy is taken while the dragged plate is still visible. Taken after send_plate_home() it
    // would be a copy of a plate whose picture is already off.
    Clone = game_object().engine().instantiate(*tool, &transform());
    if (Clone) {
        // The copy now hangs under this place, so position and scale are set in the place's own
        // space, replacing what it brought from the tray.
        Clone->transform().set_local_position(collisionPosition);
        Clone->transform().set_local_scale({1, 1, 1});
    }
    mark_hint_done(Hint.get());
    send_plate_home(*tool);
    // With its collider off the place can't take a second plate and start the sequence again.
    if (engine::Collider2D* own = own_collider()) own->set_enabled(false);
    start_sequence(stepName);
}

// Leaves 0.3 s for the hidden plate to glide home before the panel slides away, then 0.4 s for
// that slide, so the panel browses on 0.7 s after the drop.
engine::Sequence silverplateCollisionChinSurgery::sendback() {
    co_await engine::Wait{0.3f};
    panel_takeback();
    co_await engine::Wait{0.4f};
    panel_browse();
}

smallsilverplateCollisionChinSurgery::smallsilverplateCollisionChinSurgery() {
    toolTag = "silverplate2";
    stepName = "sendback";
}

void smallsilverplateCollisionChinSurgery::contact(engine::Collider2D& other) {
    SoundControlPanel::Play(&SoundControlPanel::PlaySteelPlate);
    tool = &other.game_object();
    mark_hint_done(Hint.get());
    send_plate_home(*tool);
    // No copy is made here: the plate already drawn in the scene is switched on in place of the
    // dragged one.
    if (steelplate2) steelplate2->set_enabled(true);
    other.set_enabled(false);
    if (engine::Collider2D* own = own_collider()) own->set_enabled(false);
    start_sequence(stepName);
}

// Follows the same 0.3 s and 0.4 s pacing as the large plate, then slides the screw holder in. The
// screw is handed to the panel about 1 s after the drop (0.3 + 0.4 + 0.301), once the holder has
// had time to arrive.
engine::Sequence smallsilverplateCollisionChinSurgery::sendback() {
    co_await engine::Wait{0.3f};
    panel_takeback();
    co_await engine::Wait{0.4f};
    panel_browse();
    slide(screwHolder.get(), true);
    co_await engine::Wait{0.301f};
    // The screw becomes the panel's current tool, so the panel's next switch hides it.
    if (engine::Ref<toolRegulatorBrainPanel> panel = toolRegulatorBrainPanel::Instance())
        panel->scaleToolsManual(screw.get());
}

// ---- the drill

drillCollisionChinSurgery::drillCollisionChinSurgery() : DrillContact(2) {
    drillTime = 0.96f;
    backUnderSlotAtOnce = false;
}

// Finds the picture to turn through the current screw's hole. The result is null when there is no
// screw, no ScrewHoleTarget on it or no child picture.
engine::GameObject* drillCollisionChinSurgery::turning() const {
    auto* hole = screw ? screw->get_component<ScrewHoleTarget>() : nullptr;
    return hole && hole->childScrewImage ? &hole->childScrewImage->game_object() : nullptr;
}

// A plain method wrapped around the sequence, so that invoke_repeating() and cancel_invoke() can
// address it by name.
void drillCollisionChinSurgery::closeWound() {
    start_sequence("CLOSE");
}

engine::Sequence drillCollisionChinSurgery::CLOSE() {
    co_await engine::Wait{0.1f};
    // The negative amount makes the widening helper draw the wound together by one step.
    widen_wound(wound.get(), woundMask.get(), -33);
}

// Needs a DrillTool on the same object. The drill is locked and its pictures stop taking touches
// before the closing starts, so it can't be dragged during the animation.
engine::Sequence drillCollisionChinSurgery::after_last() {
    auto* drill = get_component<DrillTool>();
    co_await engine::Wait{0.301f};
    drill->canMove = false;
    if (drill->dragImage) drill->dragImage->raycast_target = false;
    if (drill->thisImage()) drill->thisImage()->raycast_target = false;
    // The plate becomes a child of the mask, so it goes out of sight with the mask when that is
    // deactivated further down.
    if (steelplate2 && woundMask) steelplate2->transform().set_parent(&woundMask->transform());
    closeWound();
    // One closing step starts at once and others follow every 0.2 s until the cancel at 2 s, which
    // makes about ten steps of -33.
    invoke_repeating("closeWound", 0.2f, 0.2f);
    // These slow moves are not meant to finish here: the throw-out starts after 2.5 s, a third of
    // the 7.5 s.
    move_local(rightClipOverallObject.get(), rightClipDestination, 7.5f);
    move_local(leftClipOverallObject.get(), leftClipDestination, 7.5f);
    co_await engine::Wait{2};
    cancel_invoke("closeWound");
    // A closing step started just before the cancel still has its 0.1 s wait to run, so the wound
    // stays active a little longer.
    co_await engine::Wait{0.5f};
    if (wound) wound->game_object().set_active(false);
    if (woundMask) woundMask->game_object().set_active(false);
    move_local(rightClipOverallObject.get(), rightClipexpulsionPosition);
    move_local(leftClipOverallObject.get(), leftClipexpulsionPosition);
    co_await panel_next(0.91f);
}

void silverplateDragChinSurgery::register_type() {
    engine::Registry::instance()
        .add<silverplateDragChinSurgery>("Mother_Module.silverplateDragChinSurgery")
        .base<ChinPieceDrag>();
}

void smallsilverplateDragChinSurgery::register_type() {
    engine::Registry::instance()
        .add<smallsilverplateDragChinSurgery>("Mother_Module.smallsilverplateDragChinSurgery")
        .base<ChinPieceDrag>();
}

void silverplateCollisionChinSurgery::register_type() {
    engine::Registry::instance()
        .add<silverplateCollisionChinSurgery>("Mother_Module.silverplateCollisionChinSurgery")
        .base<DropTarget>()
        .field<engine::Ref<engine::GameObject>>("hint", &silverplateCollisionChinSurgery::Hint)
        .sequence("sendback", &silverplateCollisionChinSurgery::sendback);
}

void smallsilverplateCollisionChinSurgery::register_type() {
    engine::Registry::instance()
        .add<smallsilverplateCollisionChinSurgery>("Mother_Module.smallsilverplateCollisionChinSurgery")
        .base<DropTarget>()
        .field<engine::Ref<engine::GameObject>>("hint", &smallsilverplateCollisionChinSurgery::Hint)
        .field("screwHolder", &smallsilverplateCollisionChinSurgery::screwHolder)
        .field("screw", &smallsilverplateCollisionChinSurgery::screw)
        .field("steelplate2", &smallsilverplateCollisionChinSurgery::steelplate2)
        .sequence("sendback", &smallsilverplateCollisionChinSurgery::sendback);
}

void screwDragChinSurgery::register_type() {
    engine::Registry::instance()
        .add<screwDragChinSurgery>("Mother_Module.screwDragChinSurgery")
        .base<PlacedPieceDrag>();
}

void screwCollisionScriptChinSurgery::register_type() {
    engine::Registry::instance()
        .add<screwCollisionScriptChinSurgery>("Mother_Module.screwCollisionScriptChinSurgery")
        .base<ScrewHoleTarget>();
}

void drillDragChinSurgery::register_type() {
    engine::Registry::instance()
        .add<drillDragChinSurgery>("Mother_Module.drillDragChinSurgery")
        .base<DrillTool>();
}

// closeWound and CLOSE are registered because the closing loop reaches both by name; renaming
// either means changing the strings in closeWound() and after_last() too.
void drillCollisionChinSurgery::register_type() {
    engine::Registry::instance()
        .add<drillCollisionChinSurgery>("Mother_Module.drillCollisionChinSurgery")
        .base<DrillContact>()
        .field("rightClipOverallObject", &drillCollisionChinSurgery::rightClipOverallObject)
        .field("leftClipOverallObject", &drillCollisionChinSurgery::leftClipOverallObject)
        .field("rightClipDestination", &drillCollisionChinSurgery::rightClipDestination)
        .field("leftClipDestination", &drillCollisionChinSurgery::leftClipDestination)
        .field("rightClipexpulsionPosition", &drillCollisionChinSurgery::rightClipexpulsionPosition)
        .field("leftClipexpulsionPosition", &drillCollisionChinSurgery::leftClipexpulsionPosition)
        .field("steelplate2", &drillCollisionChinSurgery::steelplate2)
        .field("wound", &drillCollisionChinSurgery::wound)
        .field("woundMask", &drillCollisionChinSurgery::woundMask)
        .method("closeWound", &drillCollisionChinSurgery::closeWound)
        .sequence("CLOSE", &drillCollisionChinSurgery::CLOSE);
}

}  // namespace Mother_Module
