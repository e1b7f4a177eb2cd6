/*
 * Closes the skin wound: blood is wiped away, a clean skin patch is laid on, and stitching and
 * piodine follow. Most classes here set timings and flags on shared base classes, which run the
 * contacts and call back into hooks such as after_clean and after_pouring. The patch's contact is
 * written out in full instead, with its own trigger handler and sequence. Wiping the outer blood
 * brings in the patch's holder, and laying the patch sends that holder away and makes the panel
 * bring the next tool.
 */
#include "mother/skin/SkinClosing.h"

#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/iTween.h"
#include "mother/frame/HintController.h"
#include "mother/frame/StepActions.h"
#include "mother/frame/toolRegulatorBrainPanel.h"

namespace Mother_Module {

cottonCollisionOuterBloodSkinSurgery::cottonCollisionOuterBloodSkinSurgery() {
    toolTag = "cotton2";
    cottonToFull = true;
}

// Takes the used tool back without a panel_browse, because the next thing to drag is the patch in
// its holder. The panel moves on later, at the end of enableStitchTool.
engine::Sequence cottonCollisionOuterBloodSkinSurgery::after_clean() {
    panel_takeback();
    slide(cleanskinHolder.get(), true);
    co_return;
}

void cleanskinCollisionSkinSurgery::OnTriggerEnter2D(engine::Collider2D& other) {
    // laid_ is set at the first accepted contact and never cleared, so the sound, the fade and the
    // sequence run once per patch.
    if (laid_ || !other.compare_tag("innerskin")) return;
    laid_ = true;
    SoundControlPanel::Play(&SoundControlPanel::SkinRemoveSound);
    mark_hint_done(cleanskinHint.get());
    if (kneeCutImage) kneeCutImage->cross_fade_alpha(0, 1, false);
    if (auto* own = get_component<engine::Collider2D>()) own->set_enabled(false);
    // With its collider off and movement disabled the patch stays where it is laid; nothing in
    // this class turns either on again.
    if (auto* patch = get_component<ToolDrag>()) patch->canMove = false;
    // The position is set after the new parent, since it is local to the place the patch lies on.
    transform().set_parent(&other.transform());
    transform().set_local_position(collisionPosition);
    start_sequence("enableStitchTool");
}

// Runs from the contact: the patch grows or shrinks to scale 1, the holder slides out after 0.5 s,
// and the panel browses 1.1 s later, 1.6 s in all.
engine::Sequence cleanskinCollisionSkinSurgery::enableStitchTool() {
    engine::iTween::scale_to(game_object(), {{"scale", engine::Vector3(1, 1, 1)}, {"islocal", true}});
    co_await engine::Wait{0.5f};
    slide(cleanskinHolder.get(), false);
    co_await engine::Wait{1.1f};
    panel_browse();
}

stitchtoolCollisionSkinSurgery::stitchtoolCollisionSkinSurgery() {
    pokeTime = 0.5f;
    pokeWait = 0.55f;
    backWait = 0.55f;
    pokesFromTool = true;
    comesToFront = true;
    browseWait = 1;
}

engine::Sequence piodineCollisionSkinSurgery::after_pouring() {
    if (piodinepasteImage) piodinepasteImage->cross_fade_alpha(0, 1, false);
    // The paste takes 1 s to fade, so the 1.1 s wait lets it vanish before the bottle is locked
    // and the panel moves on.
    co_await engine::Wait{1.1f};
    if (piodineDrag* d = bottle_drag()) d->canMove = false;
    co_await panel_next(0.301f);
}

void cottonDragSkinSurgery::register_type() {
    engine::Registry::instance()
        .add<cottonDragSkinSurgery>("Mother_Module.cottonDragSkinSurgery")
        .base<cottonDrag>();
}

void cottonCollisionSkinSurgery::register_type() {
    engine::Registry::instance()
        .add<cottonCollisionSkinSurgery>("Mother_Module.cottonCollisionSkinSurgery")
        .base<CottonWipeTarget>();
}

// The two hints are inherited members, so their type is spelled out for the registry. The key
// "cottonbloodhint1" differs from its member, cottonbloodhint; data stored under the key depends
// on that spelling.
void cottonCollisionOuterBloodSkinSurgery::register_type() {
    engine::Registry::instance()
        .add<cottonCollisionOuterBloodSkinSurgery>("Mother_Module.cottonCollisionOuterBloodSkinSurgery")
        .base<CottonWipeTarget>()
        .field<engine::Ref<engine::GameObject>>("cottonbloodhint1",
                                                &cottonCollisionOuterBloodSkinSurgery::cottonbloodhint)
        .field<engine::Ref<engine::GameObject>>("cottonbloodhint2",
                                                &cottonCollisionOuterBloodSkinSurgery::cottonbloodhint2)
        .field("cleanskinHolder", &cottonCollisionOuterBloodSkinSurgery::cleanskinHolder);
}

void cleanskinDragSkinSurgery::register_type() {
    engine::Registry::instance()
        .add<cleanskinDragSkinSurgery>("Mother_Module.cleanskinDragSkinSurgery")
        .base<PlacedPieceDrag>();
}

// laid_ is not registered: it is state of the running patch and starts false with a new instance.
void cleanskinCollisionSkinSurgery::register_type() {
    engine::Registry::instance()
        .add<cleanskinCollisionSkinSurgery>("Mother_Module.cleanskinCollisionSkinSurgery")
        .field("cleanskinHolder", &cleanskinCollisionSkinSurgery::cleanskinHolder)
        .field("cleanskinHint", &cleanskinCollisionSkinSurgery::cleanskinHint)
        .field("collisionPosition", &cleanskinCollisionSkinSurgery::collisionPosition)
        .field("kneeCutImage", &cleanskinCollisionSkinSurgery::kneeCutImage)
        .sequence("enableStitchTool", &cleanskinCollisionSkinSurgery::enableStitchTool);
}

void stitchtoolDragSkinSurgery::register_type() {
    engine::Registry::instance()
        .add<stitchtoolDragSkinSurgery>("Mother_Module.stitchtoolDragSkinSurgery")
        .base<StitchToolDrag>();
}

void stitchtoolCollisionSkinSurgery::register_type() {
    engine::Registry::instance()
        .add<stitchtoolCollisionSkinSurgery>("Mother_Module.stitchtoolCollisionSkinSurgery")
        .base<StitchSpotTarget>();
}

void piodineDragSkinSurgery::register_type() {
    engine::Registry::instance()
        .add<piodineDragSkinSurgery>("Mother_Module.piodineDragSkinSurgery")
        .base<piodineDrag>();
}

void piodineCollisionSkinSurgery::register_type() {
    engine::Registry::instance()
        .add<piodineCollisionSkinSurgery>("Mother_Module.piodineCollisionSkinSurgery")
        .base<PiodineTarget>();
}

}  // namespace Mother_Module
