/*
 * Runs the closing steps of the operation: wiping the blood, sewing the cut and pouring the
 * piodine. The three targets do not call one another; each one's sequence ends by moving the panel
 * on or by ending the level. The stitch spots work together through one static count and the
 * arrays on the stitch picture: the count picks the picture to show, is raised, and then picks the
 * collider to arm. Most of the sequences' waits are a little longer than the movement or fade
 * before them, so shortening one lets two steps overlap.
 */
#include "mother/nose/NoseClosing.h"

#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/iTween.h"
#include "mother/frame/Fade_Mother.h"
#include "mother/frame/HintController.h"
#include "mother/frame/StepActions.h"
#include "mother/frame/toolRegulatorBrainPanel.h"

namespace Mother_Module {

// ---- the cotton

engine::Sequence cottonCollisionNoseSurgery::after_clean() {
    // Waits for the panel's move to finish, then half a second more, before the drill's picture
    // starts to catch the finger. A drill made pickable earlier could be grabbed while the panel
    // is still bringing it.
    co_await panel_next(1);
    co_await engine::Wait{0.5f};
    if (drill) drill->raycast_target = true;
}

// ---- the stitches

stitchtoolDragNoseSurgery::stitchtoolDragNoseSurgery() {
    pickUpSound = &SoundControlPanel::playToolPickupSound;
    resetWaits = {0.1f, 0.01f};
}

stitchCollisionNoseSurgery::stitchCollisionNoseSurgery() {
    toolTag = "stitch";
    // Must match the name under which register_type registers the sequence, since the step is
    // started by that string.
    stepName = "stitch";
    contactSound = nullptr;
}

// Looks the component up afresh at each call and gives null when there is no stitch picture or it
// carries no data; callers check for both.
stitchcollisionDataNoseSurgery* stitchCollisionNoseSurgery::data() const {
    return stitchParent ? stitchParent->get_component<stitchcollisionDataNoseSurgery>() : nullptr;
}

void stitchCollisionNoseSurgery::Start() {
    // The count is static, so one reset serves all the spots, and every spot's Start repeats it.
    // It has to happen before the first stitch, or sewing would begin in the middle of the arrays.
    collisionCount.reset();
    // The first collider is the one spot no earlier stitch can arm, so it is switched on here.
    if (auto* d = data(); d && !d->colliderArray.empty() && d->colliderArray[0])
        d->colliderArray[0]->set_enabled(true);
}

void stitchCollisionNoseSurgery::on_contact(engine::Collider2D& /*other*/) {
    // Just the first stitch swaps the open cut for the sewn picture. The count is raised later, in
    // stitch(), so it still reads 0 at that contact.
    if (collisionCount.count() != 0) return;
    if (scalpelCutImage) scalpelCutImage->set_enabled(false);
    if (auto* sewn = stitchParent ? stitchParent->get_component<engine::Image>() : nullptr)
        sewn->set_enabled(true);
}

engine::Sequence stitchCollisionNoseSurgery::stitch() {
    engine::iTween::move_to(*tool, {{"position", stitchPokePosition}, {"time", 0.5f}, {"islocal", true}});
    // The move takes 0.5 s; the extra 0.05 s lets the tool reach the poke position before the
    // second move pulls it back to where it was held.
    co_await engine::Wait{0.55f};
    engine::iTween::move_to(*tool, {{"position", collisionPosition}, {"time", 0.5f}, {"islocal", true}});
    SoundControlPanel::Play(&SoundControlPanel::playstitchSound);
    auto* d = data();
    auto* sewn = stitchParent ? stitchParent->get_component<engine::Image>() : nullptr;
    // Read before the count is raised, so it is the index of the stitch being made: the first
    // stitch shows stitchSprites[0], the eighth stitchSprites[7]. With too few sprites the picture
    // stays as it was and the sewing goes on.
    size_t made = static_cast<size_t>(collisionCount.count());
    if (d && sewn && made < d->stitchSprites.size()) sewn->sprite = d->stitchSprites[made];
    co_await engine::Wait{0.67f};
    bool last = collisionCount.add();
    co_await engine::Wait{0.01f};
    // The last stitch leaves the hand-back to nextTool, which has to return the tool before it
    // moves the panel.
    if (last) {
        start_sequence("nextTool");
        co_return;
    }
    // A count already at the goal has no next spot to arm, and stopping here keeps nextTool from
    // being started a second time.
    if (collisionCount.count() >= collisionCount.goal()) co_return;
    // Now read after the count was raised: with one stitch made it is 1, which arms
    // colliderArray[1], the second spot. That spot's hint is marked as not done at the same time,
    // so it belongs to the stitch now due.
    size_t next = static_cast<size_t>(collisionCount.count());
    if (d && next < d->colliderArray.size() && d->colliderArray[next]) {
        engine::BoxCollider2D& armed = *d->colliderArray[next];
        armed.set_enabled(true);
        if (auto* spot = armed.game_object().get_component<stitchCollisionNoseSurgery>(); spot && spot->Hint)
            if (auto* item = spot->Hint->get_component<hintItem>()) item->isDone = false;
    }
    hand_back();
}

engine::Sequence stitchCollisionNoseSurgery::nextTool() {
    co_await engine::Wait{0.1f};
    hand_back();
    co_await engine::Wait{0.301f};
    co_await panel_next(0.3f);
}

// ---- the piodine

piodineDragNoseSurgery::piodineDragNoseSurgery() {
    pickUpSound = nullptr;
    capWait = 0.2f;
    swapWait = 0.1f;
}

// Both pictures fade over 1 s and the 1.1 s wait outlasts that. A short level then stops at the
// panel's completion check; a full one takes the tool back, locks the bottle, fades the panel and
// turns the blinking on again.
engine::Sequence piodineCollisionNoseSurgery::after_pouring() {
    for (engine::Image* fading : {piodinepasteImage.get(), swellingImage.get()})
        if (fading) fading->cross_fade_alpha(0, 1, false);
    co_await engine::Wait{1.1f};
    engine::Ref<toolRegulatorBrainPanel> panel = toolRegulatorBrainPanel::Instance();
    if (panel && panel->IamShortLevel) {
        panel->CheckForLevelComplete();
        co_return;
    }
    panel_takeback();
    co_await engine::Wait{0.301f};
    if (piodineDrag* d = bottle_drag()) d->canMove = false;
    fade_to(NoseSurgeryPanel.get(), true);
    if (blink) blink->set_enabled(true);
}

void cottonCollisionNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<cottonCollisionNoseSurgery>("Mother_Module.cottonCollisionNoseSurgery")
        .base<CottonWipeTarget>()
        .field("drill", &cottonCollisionNoseSurgery::drill);
}

void stitchtoolDragNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<stitchtoolDragNoseSurgery>("Mother_Module.stitchtoolDragNoseSurgery")
        .base<StitchToolDrag>();
}

void stitchcollisionDataNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<stitchcollisionDataNoseSurgery>("Mother_Module.stitchcollisionDataNoseSurgery")
        .field("stitchSprites", &stitchcollisionDataNoseSurgery::stitchSprites)
        .field("colliderArray", &stitchcollisionDataNoseSurgery::colliderArray);
}

void stitchCollisionNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<stitchCollisionNoseSurgery>("Mother_Module.stitchCollisionNoseSurgery")
        .base<DropTarget>()
        .field("stitchPokePosition", &stitchCollisionNoseSurgery::stitchPokePosition)
        .field("stitchParent", &stitchCollisionNoseSurgery::stitchParent)
        .field<engine::Ref<engine::GameObject>>("hint", &stitchCollisionNoseSurgery::Hint)
        .field("scalpelCutImage", &stitchCollisionNoseSurgery::scalpelCutImage)
        .sequence("stitch", &stitchCollisionNoseSurgery::stitch)
        .sequence("nextTool", &stitchCollisionNoseSurgery::nextTool);
}

void piodineDragNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<piodineDragNoseSurgery>("Mother_Module.piodineDragNoseSurgery")
        .base<piodineDrag>();
}

void piodineCollisionNoseSurgery::register_type() {
    engine::Registry::instance()
        .add<piodineCollisionNoseSurgery>("Mother_Module.piodineCollisionNoseSurgery")
        .base<PiodineTarget>()
        .field("NoseSurgeryPanel", &piodineCollisionNoseSurgery::NoseSurgeryPanel)
        .field("swellingImage", &piodineCollisionNoseSurgery::swellingImage);
}

}  // namespace Mother_Module
