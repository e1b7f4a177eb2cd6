/*
 * Runs the chin's bone step: the saw cuts along the drawn line, a bone piece comes loose and the
 * child carries it to a dish. The saw's drag class handles the motor sound and blade flicker,
 * while cutterDraw plays the cut, unlocks the piece through its canMove flag and brings in the
 * holder. When the piece reaches the dish, sendback slides the dish away and lets the panel go on.
 * Sequences and repeated calls are started by name, so the registered names must match the strings
 * used in the code.
 */
#include "mother/chin/ChinBone.h"

#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/iTween.h"
#include "mother/frame/StepActions.h"

namespace Mother_Module {

ChinPieceDrag::ChinPieceDrag() {
    gate = Gate::Panel;
    homeFromStart = false;
    // crackedboneDragChinSurgery turns this back on in its own constructor, which runs after this
    // one.
    hidesHintOnPickUp = false;
}

// The piece reacts to the pointer again only after 0.3 + 0.1 = 0.4 seconds.
engine::Sequence ChinPieceDrag::reset() {
    co_await engine::Wait{0.3f};
    co_await engine::Wait{0.1f};
    set_raycast(true);
}

// ---- the saw

cutterDragChinSurgery::cutterDragChinSurgery() {
    gate = Gate::Panel;
    pickUpSound = &SoundControlPanel::playlaserSound;
}

// Switches the saw and both blade images together, since a blade left as a raycast target could
// still take the pointer while the saw is meant to ignore it. A missing blade is skipped.
void cutterDragChinSurgery::set_all_raycast(bool on) {
    set_raycast(on);
    for (engine::Image* fan : {fan2.get(), fan3.get()})
        if (fan) fan->raycast_target = on;
}

// ShowTrayPicture is empty for the saw, so it does not undo the picture enabled here; the raycasts
// turned off here come back in reset.
void cutterDragChinSurgery::ShowHandPicture() {
    if (dragImage) dragImage->set_enabled(true);
    set_all_raycast(false);
}

void cutterDragChinSurgery::on_pick_up() {
    // The first flicker starts at once, because the repeating call waits 0.1 seconds before its
    // first run.
    cutterAnim();
    invoke_repeating("cutterAnim", 0.1f, 0.1f);
}

void cutterDragChinSurgery::on_let_go() {
    SoundControlPanel::Play(&SoundControlPanel::stoplaserSound);
    cancel_invoke("cutterAnim");
    if (hint) hint->set_active(true);
}

void cutterDragChinSurgery::cutterAnim() {
    start_sequence("cutterFan");
}

// One flicker lasts 0.3 seconds: fan2 is on throughout, fan3 only from 0.1 to 0.2. cutterAnim
// starts a new run every 0.1 seconds, so runs overlap while the motor is on, and the last one to
// finish leaves both images off.
engine::Sequence cutterDragChinSurgery::cutterFan() {
    if (fan2) fan2->set_enabled(true);
    co_await engine::Wait{0.1f};
    if (fan3) fan3->set_enabled(true);
    co_await engine::Wait{0.1f};
    if (fan3) fan3->set_enabled(false);
    co_await engine::Wait{0.1f};
    if (fan2) fan2->set_enabled(false);
}

engine::Sequence cutterDragChinSurgery::reset() {
    co_await engine::Wait{0.2f};
    set_all_raycast(true);
}

cutterCollisionChinSurgery::cutterCollisionChinSurgery() {
    toolTag = "cutter";
    stepName = "cutterDraw";
}

// Counted from the start, the animator is enabled at 0.5 seconds and gets the cutting controller
// at 1.5, the cut ends at 3.1, the piece has dropped by 3.51 and the saw is handed back at 3.86. A
// missing animator, marking or bone piece loses only its own part; the waits stay the same.
engine::Sequence cutterCollisionChinSurgery::cutterDraw() {
    co_await engine::Wait{0.5f};
    if (thisAnim) thisAnim->set_enabled(true);
    co_await engine::Wait{1};
    if (thisAnim) thisAnim->set_controller(cutterAnimation);
    SoundControlPanel::Play(&SoundControlPanel::playDrillCutting, true);
    co_await engine::Wait{1.6f};
    if (markingImage) markingImage->set_enabled(false);
    if (thisAnim) thisAnim->set_enabled(false);
    SoundControlPanel::Play(&SoundControlPanel::playDrillCutting, false);
    co_await engine::Wait{0.2f};
    if (brokenBonePiece) {
        engine::Vector3 at = brokenBonePiece->transform().local_position();
        // The piece falls 20 local units from wherever it is now, so one at y 50 ends at y 30.
        engine::iTween::move_to(
            *brokenBonePiece,
            {{"position", engine::Vector3(at.x, at.y - 20, at.z)}, {"time", 0.2f}, {"islocal", true}});
    }
    // This slightly outlasts the 0.2-second drop. The drop aims at a local position, so changing
    // the parent while it still ran would shift where the piece lands.
    co_await engine::Wait{0.21f};
    if (brokenBonePiece) {
        // Lifts the lock that crackedboneDragChinSurgery sets in its Start.
        if (ToolDrag* piece = ToolDrag::of(*brokenBonePiece)) piece->canMove = true;
        brokenBonePiece->transform().set_parent(&transform());
    }
    co_await engine::Wait{0.35f};
    hand_back();
    slide(brokenBoneHolder.get(), true);
    co_await engine::Wait{0.301f};
    if (ToolDrag* d = drag()) d->canMove = false;
}

// ---- the bone piece and its dish

void crackedboneDragChinSurgery::Start() {
    // The base Start runs first, so nothing it sets can undo the lock on the next line.
    ChinPieceDrag::Start();
    canMove = false;
}

brokenboneDishCollisionChinSurgery::brokenboneDishCollisionChinSurgery() {
    toolTag = "brokenbone";
    stepName = "sendback";
    contactSound = &SoundControlPanel::PickBoneSound;
}

// This target sits on the dish, so it slides out its own object, the reverse of the slide that
// cutterDraw gives the holder.
engine::Sequence brokenboneDishCollisionChinSurgery::sendback() {
    co_await engine::Wait{0.1f};
    slide(&game_object(), false);
    panel_takeback();
    co_await engine::Wait{0.4f};
    panel_browse();
}

void ChinPieceDrag::register_type() {
    engine::Registry::instance()
        .add<ChinPieceDrag>("Mother_Module.ChinPieceDrag")
        .base<PlacedPieceDrag>()
        .field<engine::Ref<engine::GameObject>>("hint", &ChinPieceDrag::Hint);
}

void markerDragChinSurgery::register_type() {
    engine::Registry::instance()
        .add<markerDragChinSurgery>("Mother_Module.markerDragChinSurgery")
        .base<markerDrag>();
}

void markerCollisionChinSurgery::register_type() {
    engine::Registry::instance()
        .add<markerCollisionChinSurgery>("Mother_Module.markerCollisionChinSurgery")
        .base<markerCollision>();
}

void cutterDragChinSurgery::register_type() {
    engine::Registry::instance()
        .add<cutterDragChinSurgery>("Mother_Module.cutterDragChinSurgery")
        .base<ToolDrag>()
        .field("fan2", &cutterDragChinSurgery::fan2)
        .field("fan3", &cutterDragChinSurgery::fan3)
        .field("hint", &cutterDragChinSurgery::hint)
        .method("cutterAnim", &cutterDragChinSurgery::cutterAnim)
        .sequence("cutterFan", &cutterDragChinSurgery::cutterFan);
}

void cutterCollisionChinSurgery::register_type() {
    engine::Registry::instance()
        .add<cutterCollisionChinSurgery>("Mother_Module.cutterCollisionChinSurgery")
        .base<DropTarget>()
        .field("cutterAnimation", &cutterCollisionChinSurgery::cutterAnimation)
        .field<engine::Ref<engine::GameObject>>("cutterHint", &cutterCollisionChinSurgery::Hint)
        .field("brokenBonePiece", &cutterCollisionChinSurgery::brokenBonePiece)
        .field("brokenBoneHolder", &cutterCollisionChinSurgery::brokenBoneHolder)
        .field("markingImage", &cutterCollisionChinSurgery::markingImage)
        .sequence("cutterDraw", &cutterCollisionChinSurgery::cutterDraw);
}

void crackedboneDragChinSurgery::register_type() {
    engine::Registry::instance()
        .add<crackedboneDragChinSurgery>("Mother_Module.crackedboneDragChinSurgery")
        .base<ChinPieceDrag>();
}

void brokenboneDishCollisionChinSurgery::register_type() {
    engine::Registry::instance()
        .add<brokenboneDishCollisionChinSurgery>("Mother_Module.brokenboneDishCollisionChinSurgery")
        .base<DropTarget>()
        .field<engine::Ref<engine::GameObject>>("hint", &brokenboneDishCollisionChinSurgery::Hint)
        .sequence("sendback", &brokenboneDishCollisionChinSurgery::sendback);
}

}  // namespace Mother_Module
