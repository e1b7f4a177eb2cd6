/*
 * Opens the skin operation: the mask, the marker line, the scalpel cut, and a tweezer that carries
 * the infected skin to a plate. The targets configure shared base classes in their constructors
 * and fill in hooks for what happens at the contact and afterwards. The tweezer's two targets are
 * linked by the static flag skinGrabbed: the cut skin sets it, the plate requires it and clears
 * it, and the tweezer's hints and picture follow it. The stepName strings have to match the
 * sequences registered at the end.
 */
#include "mother/skin/SkinOpening.h"

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "mother/frame/Fade_Mother.h"
#include "mother/frame/HintController.h"
#include "mother/frame/StepActions.h"

namespace Mother_Module {

namespace {

// Copies just the sprite, not the position, size or enabled state. If either image is missing, the
// old picture stays.
void set_sprite(engine::Image* to, const engine::Image* from) {
    if (to && from) to->sprite = from->sprite;
}

}  // namespace

oxygenMaskCollideSkinSurgery::oxygenMaskCollideSkinSurgery() {
    gasDelay = 0.5f;
    holdTime = 2;
    putBackWait = 0.1f;
    stopsSound = false;
    holdScale = 1.2f;
}

// The fade is used when a following panel is set; without one the step falls back to the tray's
// next tool.
void oxygenMaskCollideSkinSurgery::after_mask() {
    if (succeedingPanel)
        fade_to(succeedingPanel.get(), false);
    else
        tray_next();
}

markerCollisionSkinSurgery::markerCollisionSkinSurgery() {
    toolTag = "marker";
    // Not a method name: register_type binds this string to the inherited stroke sequence.
    stepName = "markerDraw";
    animatorWait = 0.01f;
    controllerWait = 0.01f;
    strokeTime = 2.3f;
    handBackWait = 0.1f;
    browseWait = 0.4f;
}

void markerCollisionSkinSurgery::sound(bool on) {
    SoundControlPanel::Play(&SoundControlPanel::PlayMarker, on);
}

void markerCollisionSkinSurgery::on_contact(engine::Collider2D& other) {
    engine::log_info(other.game_object().name() + "has collided");
}

scalpelWoundCollisionSkinSurgery::scalpelWoundCollisionSkinSurgery() {
    toolTag = "scalpel";
    stepName = "scalpelCut";
    // The cut has its own sound, switched on and off through sound(), so no separate contact sound
    // is set.
    contactSound = nullptr;
    animatorWait = 0.01f;
    controllerWait = 0.01f;
    strokeTime = 3.17f;
    handBackWait = 0.5f;
    browseWait = 0.5f;
}

void scalpelWoundCollisionSkinSurgery::sound(bool on) {
    SoundControlPanel::Play(&SoundControlPanel::PlayCuttingSound, on);
}

// The line fades over 0.35 s and showCut comes at 0.4 s, so the marking is already invisible when
// its image is switched off.
void scalpelWoundCollisionSkinSurgery::after_stroke() {
    if (markingImage) markingImage->cross_fade_alpha(0, 0.35f, false);
    invoke("showCut", 0.4f);
}

// The whole and the cut skin are swapped in one call, so the two are not left showing together or
// both missing between frames.
void scalpelWoundCollisionSkinSurgery::showCut() {
    if (markingImage) markingImage->set_enabled(false);
    if (infectedSkinImage) infectedSkinImage->set_enabled(false);
    if (infectedSkinCut) infectedSkinCut->set_enabled(true);
}

// The flag is static and kept in the run state, so it outlives a single tweezer. Without this
// reset, a scene left with the skin in the tips would start with the plate accepting an empty
// tweezer.
void tweezerDragSkinSurgery::Start() {
    ToolDrag::Start();
    skinGrabbed = false;
}

// Chooses the list anew at each call: hints before the skin is lifted, hints2 while it is held,
// null without a controller.
const HintList* tweezerDragSkinSurgery::hint_list() const {
    HintController* hints = hint_controller();
    if (!hints) return nullptr;
    return skinGrabbed ? &hints->hints2 : &hints->hints;
}

tweezerCollisionSkinSurgery::tweezerCollisionSkinSurgery() {
    toolTag = "tweezer";
    stepName = "deactivate";
    contactSound = &SoundControlPanel::SkinRemoveSound;
    holdsTool = false;
    // The same tweezer has to touch the plate next, so its collider must stay on and the drag must
    // go on after this contact.
    switchesToolColliderOff = false;
}

void tweezerCollisionSkinSurgery::on_contact(engine::Collider2D& /*other*/) {
    // From here swaps_back() returns false, hint_list() gives the second list and the plate's
    // accepts() lets the tweezer in.
    tweezerDragSkinSurgery::skinGrabbed = true;
    if (ToolDrag* d = drag()) set_sprite(d->dragImage.get(), tweezerHoldingSkin.get());
    slide(skinPlate.get(), true);
}

// The lifted skin disappears as a whole object shortly after the contact, when on_contact has
// already changed the tweezer's picture and called for the plate.
engine::Sequence tweezerCollisionSkinSurgery::deactivate() {
    co_await engine::Wait{0.05f};
    game_object().set_active(false);
}

skinCollisionSkinSurgery::skinCollisionSkinSurgery() {
    toolTag = "tweezer";
    stepName = "nextTool";
    holdsTool = false;
}

void skinCollisionSkinSurgery::on_contact(engine::Collider2D& /*other*/) {
    // Clearing the flag makes accepts() refuse a second contact, and lets the tweezer swap back to
    // its resting picture again.
    tweezerDragSkinSurgery::skinGrabbed = false;
    if (ToolDrag* d = drag()) {
        set_sprite(d->dragImage.get(), tweezerWithoutSkinImage.get());
        // Freezes the tweezer at the plate until nextTool releases it.
        d->canMove = false;
    }
    if (skin) skin->set_enabled(true);
}

// Counted from its start, the plate slides out at 0.3 s, the tweezer is released at 0.4 s, the
// panel takes it back at about 0.7 s and browses at about 1.2 s.
engine::Sequence skinCollisionSkinSurgery::nextTool() {
    co_await engine::Wait{0.3f};
    slide(&game_object(), false);
    co_await engine::Wait{0.1f};
    release_tool();
    co_await engine::Wait{0.301f};
    // Set again after the release, so the tweezer cannot be moved while the panel takes it back.
    if (ToolDrag* d = drag()) d->canMove = false;
    panel_takeback();
    co_await engine::Wait{0.5f};
    panel_browse();
}

void oxygenMaskCollideSkinSurgery::register_type() {
    engine::Registry::instance()
        .add<oxygenMaskCollideSkinSurgery>("Mother_Module.oxygenMaskCollideSkinSurgery")
        .base<OxygenMaskTarget>()
        .field("succeedingPanel", &oxygenMaskCollideSkinSurgery::succeedingPanel);
}

// The key "markerRotation" fills the inherited pickupRotation, whose type is therefore written
// out.
void markerDragSkinSurgery::register_type() {
    engine::Registry::instance()
        .add<markerDragSkinSurgery>("Mother_Module.markerDragSkinSurgery")
        .base<MarkingDrag>()
        .field<engine::Vector3>("markerRotation", &markerDragSkinSurgery::pickupRotation);
}

void scalpelDragSkinSurgery::register_type() {
    engine::Registry::instance()
        .add<scalpelDragSkinSurgery>("Mother_Module.scalpelDragSkinSurgery")
        .base<ToolDrag>();
}

void markerCollisionSkinSurgery::register_type() {
    engine::Registry::instance()
        .add<markerCollisionSkinSurgery>("Mother_Module.markerCollisionSkinSurgery")
        .base<AnimatedStrokeTarget>()
        .field("MarkingDraw", &markerCollisionSkinSurgery::MarkingDraw)
        .field<engine::Ref<engine::GameObject>>("markerHint", &markerCollisionSkinSurgery::Hint)
        .sequence("markerDraw", &markerCollisionSkinSurgery::stroke);
}

// Two names here are used as strings elsewhere: "showCut" by the invoke in after_stroke, and
// "scalpelCut" as the stepName, which runs the inherited stroke. Renaming one side alone would
// break the link.
void scalpelWoundCollisionSkinSurgery::register_type() {
    engine::Registry::instance()
        .add<scalpelWoundCollisionSkinSurgery>("Mother_Module.scalpelWoundCollisionSkinSurgery")
        .base<AnimatedStrokeTarget>()
        .field("ScalpelCut", &scalpelWoundCollisionSkinSurgery::ScalpelCut)
        .field("markingImage", &scalpelWoundCollisionSkinSurgery::markingImage)
        .field("infectedSkinImage", &scalpelWoundCollisionSkinSurgery::infectedSkinImage)
        .field("infectedSkinCut", &scalpelWoundCollisionSkinSurgery::infectedSkinCut)
        .field<engine::Ref<engine::GameObject>>("scalpelHint", &scalpelWoundCollisionSkinSurgery::Hint)
        .method("showCut", &scalpelWoundCollisionSkinSurgery::showCut)
        .sequence("scalpelCut", &scalpelWoundCollisionSkinSurgery::stroke);
}

// skinGrabbed is left out of the fields, since Start and the two targets set it during play.
void tweezerDragSkinSurgery::register_type() {
    engine::Registry::instance()
        .add<tweezerDragSkinSurgery>("Mother_Module.tweezerDragSkinSurgery")
        .base<ToolDrag>();
}

void tweezerCollisionSkinSurgery::register_type() {
    engine::Registry::instance()
        .add<tweezerCollisionSkinSurgery>("Mother_Module.tweezerCollisionSkinSurgery")
        .base<DropTarget>()
        .field("tweezerHoldingSkin", &tweezerCollisionSkinSurgery::tweezerHoldingSkin)
        .field("skinPlate", &tweezerCollisionSkinSurgery::skinPlate)
        .field<engine::Ref<engine::GameObject>>("skinTweezerHint", &tweezerCollisionSkinSurgery::Hint)
        .sequence("deactivate", &tweezerCollisionSkinSurgery::deactivate);
}

// The plate's hint is the inherited Hint under its own key, "tweezerPutHint"; the cut skin
// registers the same member as "skinTweezerHint".
void skinCollisionSkinSurgery::register_type() {
    engine::Registry::instance()
        .add<skinCollisionSkinSurgery>("Mother_Module.skinCollisionSkinSurgery")
        .base<DropTarget>()
        .field("skin", &skinCollisionSkinSurgery::skin)
        .field("tweezerWithoutSkinImage", &skinCollisionSkinSurgery::tweezerWithoutSkinImage)
        .field<engine::Ref<engine::GameObject>>("tweezerPutHint", &skinCollisionSkinSurgery::Hint)
        .sequence("nextTool", &skinCollisionSkinSurgery::nextTool);
}

}  // namespace Mother_Module
