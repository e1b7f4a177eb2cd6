/*
 * Runs the brain's bone steps as a chain of drop targets: skin onto the plate, red pieces into the
 * dish, white pieces into the head, then the steel plate comes in. Each contact locks what was
 * dropped by clearing canMove and disabling its collider, and a timed sequence slides the next
 * holder in. The counted targets start theirs only when CountedStep::add returns true. Sequences
 * are started by name, so the string must match the one given in register_type.
 */
#include "mother/brain/BrainBones.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/iTween.h"
#include "mother/brain/BrainShrapnel.h"
#include "mother/frame/HintController.h"
#include "mother/frame/StepActions.h"

namespace Mother_Module {

namespace {

// The size is local, so callers put the piece under its new parent before scaling it.
void scale_to(engine::GameObject& object, float s) {
    engine::iTween::scale_to(object, {{"scale", engine::Vector3(s, s, s)}, {"islocal", true}});
}

}  // namespace

// ---- the skin plate

skinCollision::skinCollision() {
    toolTag = "tweezer";
}

// The tweezer tag alone is not enough: the tweezer must be holding the skin. contact clears the
// flag, so an empty tweezer is refused afterwards.
bool skinCollision::accepts(engine::Collider2D& /*other*/) const {
    return tweezerDrag::skinGrabbed;
}

void skinCollision::contact(engine::Collider2D& other) {
    SoundControlPanel::Play(&SoundControlPanel::SkinRemoveSound);
    tool = &other.game_object();
    mark_hint_done(tweezerPutHint.get());
    // The tweezer's picture changes to the empty one here, while the skin on the plate is a
    // separate image that is enabled below.
    if (ToolDrag* d = drag(); d && d->dragImage && tweezerWithoutSkinImage)
        d->dragImage->sprite = tweezerWithoutSkinImage->sprite;
    tweezerDrag::skinGrabbed = false;
    if (engine::Collider2D* own = own_collider()) own->set_enabled(false);
    other.set_enabled(false);
    if (skin) skin->set_enabled(true);
    if (ToolDrag* d = drag()) d->canMove = false;
    start_sequence("nextTool");
}

// Counted from the drop, the plate slides out at 0.3 s, the tweezer is released at 1 s and the red
// bones come in at 1.301 s.
engine::Sequence skinCollision::nextTool() {
    co_await engine::Wait{0.3f};
    slide(&game_object(), false);
    co_await engine::Wait{0.7f};
    release_tool();
    co_await engine::Wait{0.301f};
    // Cleared a second time, after the release and its wait, so the tweezer is locked when the
    // panel goes back whatever the release did to the flag.
    if (ToolDrag* d = drag()) d->canMove = false;
    panel_takeback();
    // The red pieces take pointer input from here on; empty entries in the array are skipped.
    for (auto& bone : redBoneArrayForRaycastEnable)
        if (bone) bone->raycast_target = true;
    slide(redBoneHolder.get(), true);
    engine::log_info("RedBoneHere");
    if (_RedBoneDragHint) _RedBoneDragHint->set_active(true);
}

// ---- bone pieces

boneredDrag::boneredDrag() {
    rotatesOnPickUp = true;
    turnsBackOnLetGo = false;
}

boneRedCollision::boneRedCollision() {
    toolTag = "boneRed";
}

void boneRedCollision::contact(engine::Collider2D& other) {
    SoundControlPanel::Play(&SoundControlPanel::playToolCollisionSound);
    tool = &other.game_object();
    put_under(&game_object());
    hide_hint_picture(redboneHint.get());
    // x falls between -30 and 110 while y stays at 50, which spreads the pieces along a row. The
    // position is local, so it is set after put_under.
    float random = static_cast<float>(engine::Random::range(-30, 110));
    tool->transform().set_local_position({random, 50, 0});
    if (ToolDrag* d = drag()) d->canMove = false;
    other.set_enabled(false);
    scale_to(*tool, 0.6f);
    // Pieces one to five end here, already placed and shrunk. The sixth goes on to switch off the
    // dish's collider, so no further contact reaches it.
    if (!count.add()) return;
    if (engine::Collider2D* own = own_collider()) own->set_enabled(false);
    slide(&game_object(), false);
    if (auto* item = redboneHint ? redboneHint->get_component<hintItem>() : nullptr) item->isDone = false;
    start_sequence("introduceBoneWhite");
}

// The white tray starts moving 0.5 s after the full dish began to slide out.
engine::Sequence boneRedCollision::introduceBoneWhite() {
    co_await engine::Wait{0.5f};
    slide(boneWhiteTray.get(), true);
}

bonePieceCollision::bonePieceCollision() {
    toolTag = "whiteBone";
}

void bonePieceCollision::contact(engine::Collider2D& other) {
    SoundControlPanel::Play(&SoundControlPanel::playToolCollisionSound);
    other.set_enabled(false);
    hide_hint_picture(whiteBoneHint.get());
    tool = &other.game_object();
    if (ToolDrag* d = drag()) d->canMove = false;
    put_under(&game_object());
    auto* piece = tool->get_component<boneWhiteDrag>();
    // Each white piece brings its own place in the head; one without a boneWhiteDrag component
    // lands at local (0, 0, 0).
    tool->transform().set_local_position(piece ? piece->boneAttachPosition : engine::Vector3{});
    scale_to(*tool, 1);
    // The first five pieces only hide the hint's picture; the sixth also marks the hint done and
    // closes the slot.
    if (!collisionCount.add()) return;
    mark_hint_done(whiteBoneHint.get());
    if (engine::Collider2D* own = own_collider()) own->set_enabled(false);
    start_sequence("finish");
}

// The tray leaves 1 s after the last piece, and the steel plate enters 0.2 s behind it.
engine::Sequence bonePieceCollision::finish() {
    co_await engine::Wait{1};
    slide(boneWhiteTray.get(), false);
    co_await engine::Wait{0.2f};
    slide(steelplateHolder.get(), true);
}

void skinCollision::register_type() {
    engine::Registry::instance()
        .add<skinCollision>("Mother_Module.skinCollision")
        .base<DropTarget>()
        .field("tweezerPutHint", &skinCollision::tweezerPutHint)
        .field("tweezerWithoutSkinImage", &skinCollision::tweezerWithoutSkinImage)
        .field("skin", &skinCollision::skin)
        .field("redBoneArrayForRaycastEnable", &skinCollision::redBoneArrayForRaycastEnable)
        .field("redBoneHolder", &skinCollision::redBoneHolder)
        .field("_RedBoneDragHint", &skinCollision::_RedBoneDragHint)
        .sequence("nextTool", &skinCollision::nextTool);
}

// The name scalpelRotation fills pickupRotation, which boneredDrag inherits. The explicit Vector3
// argument lets the base class's member pointer convert to one of this class.
void boneredDrag::register_type() {
    engine::Registry::instance()
        .add<boneredDrag>("Mother_Module.boneredDrag")
        .base<PlacedPieceDrag>()
        .field<engine::Vector3>("scalpelRotation", &boneredDrag::pickupRotation);
}

void boneWhiteDrag::register_type() {
    engine::Registry::instance()
        .add<boneWhiteDrag>("Mother_Module.boneWhiteDrag")
        .base<PlacedPieceDrag>()
        .field("boneAttachPosition", &boneWhiteDrag::boneAttachPosition);
}

void boneRedCollision::register_type() {
    engine::Registry::instance()
        .add<boneRedCollision>("Mother_Module.boneRedCollision")
        .base<DropTarget>()
        .field("redboneHint", &boneRedCollision::redboneHint)
        .field("boneWhiteTray", &boneRedCollision::boneWhiteTray)
        .sequence("introduceBoneWhite", &boneRedCollision::introduceBoneWhite);
}

void bonePieceCollision::register_type() {
    engine::Registry::instance()
        .add<bonePieceCollision>("Mother_Module.bonePieceCollision")
        .base<DropTarget>()
        .field("whiteBoneHint", &bonePieceCollision::whiteBoneHint)
        .field("boneWhiteTray", &bonePieceCollision::boneWhiteTray)
        .field("steelplateHolder", &bonePieceCollision::steelplateHolder)
        .sequence("finish", &bonePieceCollision::finish);
}

}  // namespace Mother_Module
