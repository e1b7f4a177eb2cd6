/*
 * Closes the head in two steps: the skin patch is laid on the patient, then the stapler fastens
 * the stitch marks. Both react to their own trigger contact by switching off colliders and
 * canMove, attaching themselves to what they touched and starting a timed sequence. The patch's
 * sequence makes the stapler usable. The stapler's frees it again after each mark and, on the last
 * one, advances the panel and raises the piodine object.
 */
#include "mother/brain/BrainClosing.h"

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/iTween.h"
#include "mother/frame/HintController.h"
#include "mother/frame/StepActions.h"
#include "mother/frame/toolRegulatorBrainPanel.h"

namespace Mother_Module {

namespace {

// Flips x alone and is its own inverse: (1, 1, 1) becomes (-1, 1, 1), and a second call restores
// it.
void mirror(engine::Transform& t) {
    engine::Vector3 s = t.local_scale();
    t.set_local_scale({-s.x, s.y, s.z});
}

}  // namespace

// ---- the clean skin

void cleanskinCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    // laid_ is set at the first patient contact and not cleared again, so the patch is laid once;
    // contacts with other tags leave it untouched.
    if (laid_ || !other.compare_tag("patient")) return;
    laid_ = true;
    SoundControlPanel::Play(&SoundControlPanel::SkinRemoveSound);
    if (brainImage) brainImage->set_enabled(false);
    mark_hint_done(cleanskinHint.get());
    if (headCutImage) headCutImage->set_enabled(false);
    if (auto* own = get_component<engine::Collider2D>()) own->set_enabled(false);
    if (auto* patch = get_component<ToolDrag>()) patch->canMove = false;
    // Parent first, then position: collisionPosition is read in the patient object's local space.
    transform().set_parent(&other.transform());
    transform().set_local_position(collisionPosition);
    if (stitchesParent) stitchesParent->transform().set_as_last_sibling();
    start_sequence("enableStapler");
}

// The stapler takes pointer input 0.5 s after the patch lands, when the patch's holder also starts
// to slide out.
engine::Sequence cleanskinCollision::enableStapler() {
    engine::iTween::scale_to(game_object(), {{"scale", engine::Vector3(1, 1, 1)}, {"islocal", true}});
    co_await engine::Wait{0.5f};
    if (stapler) stapler->raycast_target = true;
    slide(cleanskinHolder.get(), false);
    co_await panel_next(0.45f);
}

// ---- the stapler

void staplerDrag::Start() {
    ToolDrag::Start();
    show_hint();
}

// Neither the stapler nor its working picture catches raycasts from here until reset, which waits
// 0.1 s and turns both back on. reset does not show the stapler's own image again.
void staplerDrag::ShowHandPicture() {
    set_raycast(false);
    if (thisImage()) thisImage()->set_enabled(false);
    if (dragObject) {
        dragObject->set_active(true);
        if (auto* picture = dragObject->get_component<engine::Image>()) picture->raycast_target = false;
    }
}

engine::Sequence staplerDrag::reset() {
    co_await engine::Wait{0.1f};
    set_raycast(true);
    if (auto* picture = dragObject ? dragObject->get_component<engine::Image>() : nullptr)
        picture->raycast_target = true;
}

void staplerCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("stitch")) return;
    auto* info = other.game_object().get_component<positionRotationInformationScript>();
    auto* drag = get_component<staplerDrag>();
    // Checked before anything changes, so a mark without its placement data leaves the scene as it
    // was.
    if (!info || !drag) return;
    mark_hint_done(info->hint.get());
    other.transform().set_as_last_sibling();
    // The mark's collider stays off after stapling, so the same mark is not counted twice; the
    // stapler's own is switched on again at the end of the sequence.
    other.set_enabled(false);
    if (auto* own = get_component<engine::Collider2D>()) own->set_enabled(false);
    drag->canMove = false;
    transform().set_parent(&other.transform());
    transform().set_local_position(info->position);
    if (info->isScale) mirror(transform());
    // Handed over as a sequence object instead of a name, because it needs the touched mark as its
    // argument.
    start_sequence(stapleStitch(&other.game_object()));
}

// Counted from the contact, the hook starts turning at 0.5 s, the staple appears at 0.8 s, the
// stapler is freed at 1.3 s and can touch the next mark at 1.761 s.
engine::Sequence staplerCollision::stapleStitch(engine::GameObject* stitch) {
    engine::Ref<engine::GameObject> mark(stitch);
    bool mirrored = mark->get_component<positionRotationInformationScript>()->isScale;
    auto* drag = get_component<staplerDrag>();
    auto* hook = staplerHook ? staplerHook->get_component<engine::TweenRotation>() : nullptr;
    co_await engine::Wait{0.5f};
    if (hook) hook->set_enabled(true);
    co_await engine::Wait{0.3f};
    SoundControlPanel::Play(&SoundControlPanel::playstitchSound);
    if (hook) hook->set_enabled(false);
    if (auto* staple = mark->get_component<engine::Image>()) staple->set_enabled(true);
    co_await engine::Wait{0.5f};
    // Leaves the mark's hierarchy before the drag is ended. EndDrag then does not carry the
    // stapler home, since staplerDrag's glide_home is empty.
    if (originalParent) transform().set_parent(&originalParent->transform());
    drag->canMove = true;
    drag->EndDrag();
    co_await engine::Wait{0.301f};
    co_await engine::Wait{0.16f};
    // Undoes the flip made on contact; without it the stapler would reach the next mark still
    // mirrored.
    if (mirrored) {
        engine::log_info("flipping again");
        mirror(transform());
    }
    // Sets the hook to one fixed angle, wherever the stopped tween left it, so each staple starts
    // from the same pose.
    if (staplerHook) staplerHook->transform().set_euler_angles({0, 0, -29});
    if (auto* own = get_component<engine::Collider2D>()) own->set_enabled(true);
    // Staples one to twelve finish here with the stapler ready again; the thirteenth goes on to
    // the panel and the piodine.
    if (!collisionCount.add()) co_return;
    co_await panel_next(0.91f);
    if (piodineCollider) piodineCollider->transform().set_as_last_sibling();
}

void cleanskinDrag::register_type() {
    engine::Registry::instance().add<cleanskinDrag>("Mother_Module.cleanskinDrag").base<PlacedPieceDrag>();
}

void cleanskinCollision::register_type() {
    engine::Registry::instance()
        .add<cleanskinCollision>("Mother_Module.cleanskinCollision")
        .field("collisionPosition", &cleanskinCollision::collisionPosition)
        .field("cleanskinHint", &cleanskinCollision::cleanskinHint)
        .field("cleanskinHolder", &cleanskinCollision::cleanskinHolder)
        .field("brainImage", &cleanskinCollision::brainImage)
        .field("headCutImage", &cleanskinCollision::headCutImage)
        .field("stitchesParent", &cleanskinCollision::stitchesParent)
        .field("stapler", &cleanskinCollision::stapler)
        .sequence("enableStapler", &cleanskinCollision::enableStapler);
}

void positionRotationInformationScript::register_type() {
    engine::Registry::instance()
        .add<positionRotationInformationScript>("Mother_Module.positionRotationInformationScript")
        .field("hint", &positionRotationInformationScript::hint)
        .field("position", &positionRotationInformationScript::position)
        .field("isScale", &positionRotationInformationScript::isScale);
}

void staplerDrag::register_type() {
    engine::Registry::instance()
        .add<staplerDrag>("Mother_Module.staplerDrag")
        .base<ToolDrag>()
        .field("dragObject", &staplerDrag::dragObject);
}

void staplerCollision::register_type() {
    engine::Registry::instance()
        .add<staplerCollision>("Mother_Module.staplerCollision")
        .field("staplerHook", &staplerCollision::staplerHook)
        .field("originalParent", &staplerCollision::originalParent)
        .field("piodineCollider", &staplerCollision::piodineCollider)
        .sequence("stapleStitch", &staplerCollision::stapleStitch);
}

}  // namespace Mother_Module
