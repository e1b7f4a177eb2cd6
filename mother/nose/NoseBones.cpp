/*
 * Plays the nose's bone steps, from opening the wound to placing the white bones. The opener's
 * contact hides the bandage and spreadTongs widens the wound, then slides in the holder with the
 * bloody bones. Those are dropped one by one on their target, which slides away when its count is
 * full and brings in the white bones. When the white bones are all placed, finish clears the tray
 * and moves the panel on. The drop targets count through collisionCount and start their closing
 * sequence by its registered name.
 */
#include "mother/nose/NoseBones.h"

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/iTween.h"
#include "mother/frame/HintController.h"
#include "mother/frame/StepActions.h"
#include "mother/frame/toolRegulatorBrainPanel.h"

namespace Mother_Module {

// Adds to the width only and leaves the height alone; a null wound is skipped.
void widen(engine::RectTransform* wound, float by) {
    if (wound) wound->set_size_delta(wound->size_delta() + engine::Vector2{by, 0});
}

// ---- the opener

openerDrag::openerDrag() {
    singleImage = true;
    homeFromStart = true;
    resetWaits = {0.1f};
}

void openerDrag::set_images_raycast(bool on) {
    set_raycast(on);
    for (auto& image : images)
        if (image) image->raycast_target = on;
}

// The opener keeps its one picture in the hand, so this only stops its images from catching the
// pointer; reset() turns them on again.
void openerDrag::ShowHandPicture() {
    set_images_raycast(false);
}

engine::Sequence openerDrag::reset() {
    co_await engine::Wait{0.1f};
    set_images_raycast(true);
}

// stepName has to equal the name under which the spreadTongs sequence is registered. The contact
// itself is silent, because spreadTongs plays its own sound.
openerCollision::openerCollision() {
    toolTag = "opener";
    stepName = "spreadTongs";
    contactSound = nullptr;
}

void openerCollision::on_contact(engine::Collider2D& /*other*/) {
    if (bandageParent) bandageParent->set_active(false);
    if (cutImage) cutImage->set_enabled(false);
}

void openerCollision::openWound() {
    start_sequence("OPEN");
}

// Each call widens the wound by one kWoundStep, 0.1 s after it was started.
engine::Sequence openerCollision::OPEN() {
    co_await engine::Wait{0.1f};
    widen(noseWound.get(), kWoundStep);
}

engine::Sequence openerCollision::spreadTongs() {
    co_await engine::Wait{0.5f};
    // Ticks come at 0.1, 0.35 and so on up to 1.85 s, and the cancel at 1.95 s stops the one due
    // at 2.1. That makes eight steps of kWoundStep, frame timing aside, so changing the interval
    // or the wait changes how wide the wound ends up.
    invoke_repeating("openWound", 0.1f, 0.25f);
    SoundControlPanel::Play(&SoundControlPanel::PlayWoundOpener, true);
    for (auto [tong, z] : {std::pair{leftTong.get(), 3.0f}, std::pair{rightTong.get(), -2.0f}})
        if (tong)
            engine::iTween::rotate_to(*tong,
                                      {{"z", z}, {"time", 1.7f}, {"easetype", "linear"}, {"islocal", true}});
    // Longer than the 1.7 s turn, so the tongs are at rest before the sound stops.
    co_await engine::Wait{1.95f};
    SoundControlPanel::Play(&SoundControlPanel::PlayWoundOpener, false);
    cancel_invoke("openWound");
    if (bottomBlood)
        engine::iTween::scale_to(
            *bottomBlood, {{"scale", engine::Vector3(1, 1, 1)}, {"easetype", "linear"}, {"islocal", true}});
    co_await engine::Wait{0.5f};
    slide(bloodyboneHolder.get(), true);
}

// ---- the bones

bloodyBoneDragNoseSurgery::bloodyBoneDragNoseSurgery() {
    singleImage = true;
    homeFromStart = true;
    pickUpSound = &SoundControlPanel::PickBoneSound;
    resetWaits = {0.3f};
}

// The bone leaves maskParent while it is carried; glide_home puts it back.
void bloodyBoneDragNoseSurgery::on_pick_up() {
    if (outerParent) move_under(*outerParent);
}

void bloodyBoneDragNoseSurgery::glide_home() {
    // The home is local to the mask, so the bone is back under it before it glides.
    if (maskParent) move_under(*maskParent);
    ToolDrag::glide_home();
}

whiteboneDragNoseSurgery::whiteboneDragNoseSurgery() {
    singleImage = true;
    homeFromStart = true;
    pickUpSound = &SoundControlPanel::PickBoneSound;
    resetWaits = {0.3f};
}

// The count starts afresh, so bones counted earlier can't finish the step too soon. The level loop
// only writes to the log.
void bloodybonesCollisionNoseSurgery::Start() {
    collisionCount.reset();
    // A short level would change the scene here; none of the nose's levels is short.
    engine::Ref<toolRegulatorBrainPanel> panel = toolRegulatorBrainPanel::Instance();
    for (int level : MyShortLevelsToChangeEnvoiremnt)
        if (panel && panel->is_short_level(level))
            engine::log_info("bloody bones: short level " + std::to_string(level));
}

void bloodybonesCollisionNoseSurgery::contact(engine::Collider2D& other) {
    SoundControlPanel::Play(&SoundControlPanel::PickBoneSound);
    hide_hint_picture(hint.get());
    // Set before drag() and put_under(), which are given no bone of their own to work on.
    tool = &other.game_object();
    // With its collider off, the same bone can't touch the target again and be counted twice.
    other.set_enabled(false);
    if (ToolDrag* d = drag()) d->canMove = false;
    put_under(&game_object());
    // Local to this target, so it must follow put_under. The bones share this one position, at
    // half size and turned by 90 degrees.
    tool->transform().set_local_position(collisionPosition);
    engine::iTween::scale_to(*tool, {{"scale", engine::Vector3(0.5f, 0.5f, 0.5f)}, {"islocal", true}});
    engine::iTween::rotate_to(*tool, {{"z", 90.0f}, {"islocal", true}});
    // Until add() reports the count complete, the contact ends here; the lines below run for the
    // last bone.
    if (!collisionCount.add()) return;
    mark_hint_done(hint.get());
    if (engine::Collider2D* own = own_collider()) own->set_enabled(false);
    start_sequence("takeaway");
}

engine::Sequence bloodybonesCollisionNoseSurgery::takeaway() {
    co_await engine::Wait{0.7f};
    // The dropped bones are children of this object by now and leave with it.
    slide(&game_object(), false);
    // The white bones come in only after this pause, so the two holders don't start moving
    // together.
    co_await engine::Wait{0.301f};
    TakeIn();
}

void bloodybonesCollisionNoseSurgery::TakeIn() {
    slide(whitebonesHolder.get(), true);
}

void whiteboneCollisionNoseSurgery::contact(engine::Collider2D& other) {
    SoundControlPanel::Play(&SoundControlPanel::PickBoneSound);
    other.set_enabled(false);
    hide_hint_picture(whiteBoneHint.get());
    tool = &other.game_object();
    if (ToolDrag* d = drag()) d->canMove = false;
    put_under(&game_object());
    auto* bone = tool->get_component<whiteboneDragNoseSurgery>();
    // Unlike the bloody bones, a white bone brings its own resting place in bonePosition. A tool
    // without that component gets a default Vector3.
    tool->transform().set_local_position(bone ? bone->bonePosition : engine::Vector3{});
    engine::iTween::scale_to(*tool, {{"scale", engine::Vector3(1, 1, 1)}, {"islocal", true}});
    if (!collisionCount.add()) return;
    mark_hint_done(whiteBoneHint.get());
    if (engine::Collider2D* own = own_collider()) own->set_enabled(false);
    start_sequence("finish");
}

// The tray goes out after 0.5 s and the panel browses on about 0.8 s after the last bone. The
// panel is looked up after the waits, and the step is skipped if there is none.
engine::Sequence whiteboneCollisionNoseSurgery::finish() {
    co_await engine::Wait{0.5f};
    slide(boneWhiteTray.get(), false);
    panel_takeback();
    co_await engine::Wait{0.301f};
    // The opener, the panel's current tool, stays in the wound.
    if (engine::Ref<toolRegulatorBrainPanel> panel = toolRegulatorBrainPanel::Instance())
        panel->browseToolWithoutDeactivatingPrevious();
}

void openerDrag::register_type() {
    engine::Registry::instance()
        .add<openerDrag>("Mother_Module.openerDrag")
        .base<ToolDrag>()
        .field("images", &openerDrag::images);
}

// openWound is a method because invoke_repeating calls it by name, while OPEN and spreadTongs are
// registered as sequences. The member Hint goes by the name "hint" in data.
void openerCollision::register_type() {
    engine::Registry::instance()
        .add<openerCollision>("Mother_Module.openerCollision")
        .base<DropTarget>()
        .field("leftTong", &openerCollision::leftTong)
        .field("rightTong", &openerCollision::rightTong)
        .field("bottomBlood", &openerCollision::bottomBlood)
        .field("bloodyboneHolder", &openerCollision::bloodyboneHolder)
        .field<engine::Ref<engine::GameObject>>("hint", &openerCollision::Hint)
        .field("bandageParent", &openerCollision::bandageParent)
        .field("cutImage", &openerCollision::cutImage)
        .field("noseWound", &openerCollision::noseWound)
        .method("openWound", &openerCollision::openWound)
        .sequence("spreadTongs", &openerCollision::spreadTongs)
        .sequence("OPEN", &openerCollision::OPEN);
}

void bloodyBoneDragNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<bloodyBoneDragNoseSurgery>("Mother_Module.bloodyBoneDragNoseSurgery")
        .base<ToolDrag>()
        .field("maskParent", &bloodyBoneDragNoseSurgery::maskParent)
        .field("outerParent", &bloodyBoneDragNoseSurgery::outerParent);
}

void whiteboneDragNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<whiteboneDragNoseSurgery>("Mother_Module.whiteboneDragNoseSurgery")
        .base<ToolDrag>()
        .field("bonePosition", &whiteboneDragNoseSurgery::bonePosition);
}

// contact() starts "takeaway" by this name, so the two strings must stay equal.
void bloodybonesCollisionNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<bloodybonesCollisionNoseSurgery>("Mother_Module.bloodybonesCollisionNoseSurgery")
        .base<DropTarget>()
        .field("hint", &bloodybonesCollisionNoseSurgery::hint)
        .field("whitebonesHolder", &bloodybonesCollisionNoseSurgery::whitebonesHolder)
        .field("MyShortLevelsToChangeEnvoiremnt",
               &bloodybonesCollisionNoseSurgery::MyShortLevelsToChangeEnvoiremnt)
        .method("TakeIn", &bloodybonesCollisionNoseSurgery::TakeIn)
        .sequence("takeaway", &bloodybonesCollisionNoseSurgery::takeaway);
}

void whiteboneCollisionNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<whiteboneCollisionNoseSurgery>("Mother_Module.whiteboneCollisionNoseSurgery")
        .base<DropTarget>()
        .field("boneWhiteTray", &whiteboneCollisionNoseSurgery::boneWhiteTray)
        .field("whiteBoneHint", &whiteboneCollisionNoseSurgery::whiteBoneHint)
        .sequence("finish", &whiteboneCollisionNoseSurgery::finish);
}

}  // namespace Mother_Module
