/*
 * Runs two lift-and-carry steps whose progress lives in two static flags, skinGrabbed and
 * hasCollided. A pick-up contact disables its own collider, raises the flag and slides in the tray
 * for the next move; the drag classes then read the flag to choose hints, pictures or scale. For
 * the plier the flag also routes contacts: plierPickCollision accepts the tool while it is false
 * and plierCollision while it is true. The latter clears it, and getout then ends the drag and
 * advances the panel.
 */
#include "mother/brain/BrainShrapnel.h"

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/iTween.h"
#include "mother/frame/HintController.h"
#include "mother/frame/StepActions.h"
#include "mother/frame/toolRegulatorBrainPanel.h"

namespace Mother_Module {

namespace {

void scale_to(engine::GameObject& object, float s) {
    engine::iTween::scale_to(object, {{"scale", engine::Vector3(s, s, s)}, {"islocal", true}});
}

}  // namespace

// ---- tweezer

tweezerDrag::tweezerDrag() {
    gate = Gate::Panel;
    pickUpSound = &SoundControlPanel::PlayTweezerPick;
}

// The flag is static and does not belong to one tweezer, so a value left from before has to be
// cleared here.
void tweezerDrag::Start() {
    ToolDrag::Start();
    skinGrabbed = false;
}

// The returned list belongs to the hint controller; null means there is no controller to ask.
// Holding the skin switches from hints to hints2.
const HintList* tweezerDrag::hint_list() const {
    HintController* hints = hint_controller();
    if (!hints) return nullptr;
    return skinGrabbed ? &hints->hints2 : &hints->hints;
}

tweezerCollision::tweezerCollision() {
    toolTag = "tweezer";
}

void tweezerCollision::contact(engine::Collider2D& other) {
    SoundControlPanel::Play(&SoundControlPanel::SkinRemoveSound);
    tool = &other.game_object();
    mark_hint_done(skinTweezerHint.get());
    tweezerDrag::skinGrabbed = true;
    // With the collider off, the same flap cannot be grabbed again during the 0.05 s before
    // deactivate hides the object.
    if (engine::Collider2D* own = own_collider()) own->set_enabled(false);
    if (ToolDrag* d = drag(); d && d->dragImage && tweezerHoldingSkin)
        d->dragImage->sprite = tweezerHoldingSkin->sprite;
    slide(skinPlate.get(), true);
    start_sequence("deactivate");
}

engine::Sequence tweezerCollision::deactivate() {
    co_await engine::Wait{0.05f};
    game_object().set_active(false);
}

// ---- plier

plierDrag::plierDrag() {
    gate = Gate::Panel;
}

void plierDrag::Start() {
    ToolDrag::Start();
    hasCollided = false;
    engine::Ref<toolRegulatorBrainPanel> panel = toolRegulatorBrainPanel::Instance();
    // The panel is tested before its member is read, so a missing panel is logged as False.
    engine::log_info(std::string("canMove : ") + (canMove ? "True" : "False") +
                     " tweenScaleComplete : " + (panel && panel->tweenScaleComplete ? "True" : "False"));
}

// In the hand the plier is drawn by two pictures in place of its tray picture, which leaves room
// for the shrapnel between them. Raycasts stay off until reset restores them, so the pictures do
// not catch the pointer.
void plierDrag::ShowHandPicture() {
    set_raycast(false);
    for (auto* picture : {plierImage1.get(), plierImage2.get()})
        if (picture) {
            picture->set_enabled(true);
            picture->raycast_target = false;
        }
    if (thisImage()) thisImage()->set_enabled(false);
    if (dragParent) dragParent->set_active(true);
}

void plierDrag::ShowTrayPicture() {
    for (auto* picture : {plierImage1.get(), plierImage2.get()})
        if (picture) picture->set_enabled(false);
    if (thisImage()) thisImage()->set_enabled(true);
}

// An empty plier gets its tray picture back at 0.1 s and loses its drag parent at 0.2 s. A loaded
// one keeps both hand pictures and the active parent, since the shrapnel hangs there, but still
// regains raycasts so that it can be picked up again.
engine::Sequence plierDrag::reset() {
    co_await engine::Wait{0.1f};
    if (!hasCollided) ShowTrayPicture();
    co_await engine::Wait{0.1f};
    set_raycast(true);
    for (auto* picture : {plierImage1.get(), plierImage2.get()})
        if (picture) picture->raycast_target = true;
    if (!hasCollided && dragParent) dragParent->set_active(false);
}

// Undoes the half scale that on_let_go gives a loaded plier; an empty one is not rescaled by
// either method.
void plierDrag::on_pick_up() {
    if (hasCollided) scale_to(game_object(), 1);
}

void plierDrag::on_let_go() {
    if (hasCollided) scale_to(game_object(), 0.5f);
}

plierPickCollision::plierPickCollision() {
    toolTag = "plier";
}

// The exact opposite of plierCollision::accepts, so a single plier contact cannot count as both
// grabbing and delivering.
bool plierPickCollision::accepts(engine::Collider2D& /*other*/) const {
    return !plierDrag::hasCollided;
}

void plierPickCollision::contact(engine::Collider2D& other) {
    SoundControlPanel::Play(&SoundControlPanel::playToolCollisionSound);
    tool = &other.game_object();
    mark_hint_done(steelShrapnelHint.get());
    if (engine::Collider2D* own = own_collider()) own->set_enabled(false);
    plierDrag::hasCollided = true;
    // The shrapnel travels with the plier, drawn between its two pictures.
    if (pilerDragObj) {
        transform().set_parent(&pilerDragObj->transform());
        // Sibling index and local position are relative to the parent, so both follow set_parent.
        // Index 1 makes the shrapnel the second child.
        transform().set_sibling_index(1);
        transform().set_local_position(collisionPosition);
    }
    slide(steelHolder.get(), true);
}

plierCollision::plierCollision() {
    toolTag = "plier";
}

bool plierCollision::accepts(engine::Collider2D& /*other*/) const {
    return plierDrag::hasCollided;
}

void plierCollision::contact(engine::Collider2D& other) {
    SoundControlPanel::Play(&SoundControlPanel::playToolCollisionSound);
    // Cleared before getout calls EndDrag, so that swaps_back already reports an empty plier when
    // the drag ends.
    plierDrag::hasCollided = false;
    tool = &other.game_object();
    if (steelChunk) {
        // Hung under this target, the shrapnel leaves together with it when getout slides the
        // object away.
        steelChunk->transform().set_parent(&transform());
        steelChunk->transform().set_local_position(collisionPosition);
    }
    start_sequence("getout");
}

// The dish leaves and the drag ends at 0.2 s, the plier is locked at 0.501 s and the panel
// advances from 0.701 s. The drag is fetched and tested anew after the wait instead of being kept
// across it.
engine::Sequence plierCollision::getout() {
    co_await engine::Wait{0.2f};
    slide(&game_object(), false);
    if (ToolDrag* d = drag()) d->EndDrag();
    co_await engine::Wait{0.301f};
    if (ToolDrag* d = drag()) d->canMove = false;
    co_await engine::Wait{0.2f};
    co_await panel_next(1);
}

void tweezerDrag::register_type() {
    engine::Registry::instance().add<tweezerDrag>("Mother_Module.tweezerDrag").base<ToolDrag>();
}

void tweezerCollision::register_type() {
    engine::Registry::instance()
        .add<tweezerCollision>("Mother_Module.tweezerCollision")
        .base<DropTarget>()
        .field("tweezerHoldingSkin", &tweezerCollision::tweezerHoldingSkin)
        .field("skinPlate", &tweezerCollision::skinPlate)
        .field("skinTweezerHint", &tweezerCollision::skinTweezerHint)
        .sequence("deactivate", &tweezerCollision::deactivate);
}

void plierDrag::register_type() {
    engine::Registry::instance()
        .add<plierDrag>("Mother_Module.plierDrag")
        .base<ToolDrag>()
        .field("dragParent", &plierDrag::dragParent)
        .field("plierImage1", &plierDrag::plierImage1)
        .field("plierImage2", &plierDrag::plierImage2);
}

void plierPickCollision::register_type() {
    engine::Registry::instance()
        .add<plierPickCollision>("Mother_Module.plierPickCollision")
        .base<DropTarget>()
        .field("pilerDragObj", &plierPickCollision::pilerDragObj)
        .field("steelHolder", &plierPickCollision::steelHolder)
        .field("steelShrapnelHint", &plierPickCollision::steelShrapnelHint);
}

// The string "getout" is the one contact passes to start_sequence.
void plierCollision::register_type() {
    engine::Registry::instance()
        .add<plierCollision>("Mother_Module.plierCollision")
        .base<DropTarget>()
        .field("steelChunk", &plierCollision::steelChunk)
        .sequence("getout", &plierCollision::getout);
}

}  // namespace Mother_Module
