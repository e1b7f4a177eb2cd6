/*
 * Runs the pouring step from pick-up to level end. piodineDrag shows and moves a separate bottle
 * object while its own tray picture is hidden, and its reset swaps the two back. When the bottle
 * touches the wound, contact takes the tool over, stops the drag and starts pourPiodine, which
 * plays the pour on timed waits, hands the bottle back through EndDrag and then awaits
 * after_pouring. The target finds the drag again through piodineParent, the tool's parent at the
 * moment of contact.
 */
#include "mother/frame/PiodineFamily.h"

#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/iTween.h"
#include "mother/frame/Fade_Mother.h"
#include "mother/frame/HintController.h"
#include "mother/frame/toolRegulatorBrainPanel.h"

namespace Mother_Module {

namespace {

void move_local(engine::GameObject& object, const engine::Vector3& to, float time) {
    engine::iTween::move_to(object, {{"position", to}, {"time", time}, {"islocal", true}});
}

engine::Image* picture(engine::GameObject* object) {
    return object ? object->get_component<engine::Image>() : nullptr;
}

}  // namespace

// ---- the bottle

void piodineDrag::Start() {
    ToolDrag::Start();
    handCollider = bottle ? bottle->get_component<engine::Collider2D>() : nullptr;
}

// Moves the bottle and not this object. The 10 is the depth at which the pointer is projected into
// the world; without a main camera, or when may_follow refuses, the bottle stays where it is.
void piodineDrag::Drag() {
    if (!may_follow() || !bottle) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector3 pointer = engine::Input::mouse_position();
    bottle->transform().set_position(camera->screen_to_world_point({pointer.x, pointer.y, 10}));
}

// The tray picture stops being drawn and touched as the bottle appears. The bottle's picture takes
// no raycasts while in the hand, and reset turns them on again at its end.
void piodineDrag::ShowHandPicture() {
    if (thisImage()) {
        thisImage()->set_enabled(false);
        thisImage()->raycast_target = false;
    }
    if (bottle) {
        bottle->set_active(true);
        if (auto* image = picture(bottle.get())) {
            image->set_enabled(true);
            image->raycast_target = false;
        }
    }
    if (capImage) {
        if (auto* cap = picture(capImage.get())) cap->set_enabled(true);
        move_local(*capImage, capPosition, 0.2f);
    }
}

void piodineDrag::glide_home() {
    if (bottle) move_local(*bottle, home, returnTime);
}

// With the default waits the cap starts back at 0.1 s and, gliding for 0.2 s, lands before the
// swap at 0.4 s; the tool can be picked up again at 1.1 s. Shortening swapWait below the glide
// would hide the cap on its way.
engine::Sequence piodineDrag::reset() {
    co_await engine::Wait{capWait};
    if (capImage) move_local(*capImage, capstationaryPosition, 0.2f);
    co_await engine::Wait{swapWait};
    if (auto* cap = picture(capImage.get())) cap->set_enabled(false);
    if (thisImage()) thisImage()->set_enabled(true);
    if (auto* image = picture(bottle.get())) image->set_enabled(false);
    co_await engine::Wait{finalWait};
    if (thisImage()) thisImage()->raycast_target = true;
    if (auto* image = picture(bottle.get())) image->raycast_target = true;
    if (bottle) bottle->set_active(false);
}

// ---- the wound

PiodineTarget::PiodineTarget() {
    toolTag = "piodine";
    stepName = "pourPiodine";
}

piodineDrag* PiodineTarget::bottle_drag() const {
    return piodineParent ? piodineParent->get_component<piodineDrag>() : nullptr;
}

void PiodineTarget::contact(engine::Collider2D& other) {
    SoundControlPanel::Play(&SoundControlPanel::playToolCollisionSound);
    tool = &other.game_object();
    if (blink && blinksAtContact) blink->eyeBlink();
    if (mouthParent) mouthParent->set_active(false);
    if (happyImage) happyImage->set_enabled(true);
    mark_hint_done(piodineHint.get());
    // Has to be read before put_under moves the tool: bottle_drag looks for the piodineDrag on
    // this parent, and afterwards the tool hangs under the wound.
    piodineParent = tool->transform().parent() ? &tool->transform().parent()->game_object() : nullptr;
    transform().set_as_last_sibling();
    // With both colliders off, the bottle resting on the wound can't bring a second contact and
    // start the pouring twice.
    if (engine::Collider2D* own = own_collider()) own->set_enabled(false);
    other.set_enabled(false);
    if (piodineDrag* d = bottle_drag()) d->canMove = false;
    put_under(&game_object());
    tool->transform().set_local_position(collisionPosition);
    start_sequence(stepName);
}

// The steps ride on fixed waits: tilted jar at 0.11 s, pour from 0.32 s, straightening from about
// 1.75 s, hand-back at about 2.81 s. The paste takes 6 s to grow and so is still growing when the
// bottle leaves.
engine::Sequence PiodineTarget::pourPiodine() {
    engine::Ref<engine::Image> jar(tool->get_component<engine::Image>());
    engine::iTween::rotate_to(*tool, {{"z", piodineRotation}, {"time", 1.0f}, {"islocal", true}});
    co_await engine::Wait{0.11f};
    if (jar && piodineTiltJarImage) jar->sprite = piodineTiltJarImage->sprite;
    SoundControlPanel::Play(&SoundControlPanel::PourPiodine, true);
    co_await engine::Wait{0.21f};
    if (piodinepasteImage)
        engine::iTween::scale_to(piodinepasteImage->game_object(),
                                 {{"scale", engine::Vector3(1, 1, 1)}, {"time", 6.0f}, {"islocal", true}});
    // Eleven steps of 0.1 go one past the full range of 1, so a stream that starts at 0 fills
    // completely despite rounding. At 0.065 s a step this takes about 0.72 s, and the loop below
    // empties it in the same time.
    for (int i = 0; i < 11; ++i) {
        if (pourImage) pourImage->set_fill_amount(pourImage->fill_amount() + 0.1f);
        co_await engine::Wait{0.065f};
    }
    for (int i = 0; i < 11; ++i) {
        if (pourImage) {
            pourImage->fill_origin = 0;
            pourImage->set_fill_amount(pourImage->fill_amount() - 0.1f);
        }
        co_await engine::Wait{0.065f};
    }
    SoundControlPanel::Play(&SoundControlPanel::PourPiodine, false);
    engine::iTween::rotate_to(*tool, {{"z", 0.0f}, {"time", 1.0f}, {"islocal", true}});
    co_await engine::Wait{0.051f};
    if (jar && piodineOriginalJarImage) jar->sprite = piodineOriginalJarImage->sprite;
    put_under(originalParent.get());
    co_await engine::Wait{1.01f};
    if (piodineDrag* d = bottle_drag()) {
        d->canMove = true;
        d->EndDrag();
    }
    co_await after_pouring();
}

// A short brain level needs all three conditions: a panel, its IamShortLevel and
// thisIsBrainSurgery. It ends without the paste fading. Otherwise the paste fades for 1 s, the
// 1.01 s wait lets that finish, and only then does the panel fade start.
engine::Sequence piodineCollision::after_pouring() {
    engine::Ref<toolRegulatorBrainPanel> panel = toolRegulatorBrainPanel::Instance();
    if (panel && panel->IamShortLevel && thisIsBrainSurgery) {
        if (panel->FinishPopUp) panel->FinishPopUp->set_active(true);
        co_return;
    }
    if (piodinepasteImage) piodinepasteImage->cross_fade_alpha(0, 1, false);
    co_await engine::Wait{1.01f};
    if (piodineDrag* d = bottle_drag()) d->canMove = false;
    fade_to(brainSurgeryPanel.get(), true);
}

void piodineDrag::register_type() {
    engine::Registry::instance()
        .add<piodineDrag>("Mother_Module.piodineDrag")
        .base<ToolDrag>()
        .field("dragImage", &piodineDrag::bottle)
        .field("capImage", &piodineDrag::capImage)
        .field("capPosition", &piodineDrag::capPosition)
        .field("capstationaryPosition", &piodineDrag::capstationaryPosition);
}

void PiodineTarget::register_type() {
    engine::Registry::instance()
        .add<PiodineTarget>("Mother_Module.PiodineTarget")
        .base<DropTarget>()
        .field("piodineHint", &PiodineTarget::piodineHint)
        .field("piodineRotation", &PiodineTarget::piodineRotation)
        .field("piodineTiltJarImage", &PiodineTarget::piodineTiltJarImage)
        .field("piodineOriginalJarImage", &PiodineTarget::piodineOriginalJarImage)
        .field("pourImage", &PiodineTarget::pourImage)
        .field("piodinepasteImage", &PiodineTarget::piodinepasteImage)
        .field("blink", &PiodineTarget::blink)
        .field("mouthParent", &PiodineTarget::mouthParent)
        .field("happyImage", &PiodineTarget::happyImage)
        .sequence("pourPiodine", &PiodineTarget::pourPiodine);
}

void piodineCollision::register_type() {
    engine::Registry::instance()
        .add<piodineCollision>("Mother_Module.piodineCollision")
        .base<PiodineTarget>()
        .field("brainSurgeryPanel", &piodineCollision::brainSurgeryPanel)
        .field("thisIsBrainSurgery", &piodineCollision::thisIsBrainSurgery);
}

}  // namespace Mother_Module
