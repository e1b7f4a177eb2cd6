/*
 * Takes a drilled tooth from the first touch of the drill to the finished filling. The drill's
 * on_target settles it on a hole and starts DrillAnimE, which shakes it, shows the inner view
 * picked by the hole's name and sends the drill back to its tray. In that view each Medicine
 * raises Capsule::count, which unlocks the capsule, and the capsule's own drop activates the
 * filling object. TeethFillingAnim then fills the tooth, removes the tray, the popup and the hole,
 * and reports to GameplayMainManager. Sequences are started by name, and canMove is cleared before
 * they start so that a tool is not dragged while it plays.
 */
#include "dentist/teeth/Drill.h"

#include "dentist/DentistTween.h"
#include "dentist/frame/Constants_Dentist.h"
#include "dentist/frame/SoundController_Dentist.h"
#include "dentist/teeth/GameplayMainManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Image.h"

namespace dentist {

using engine::EaseType;

// ---- drill

TeethHoleRemoveTool::TeethHoleRemoveTool() : SlotTool(4) {
    targetTag = "BlackHoleCollider";
    handPivot = {0.2f, 0.7f};
}

// One draw picks both sprites, so entries at the same index of the two lists must belong to the
// same look. The draw also decides the offsets below, which are the local position on_target later
// moves the drill to.
void TeethHoleRemoveTool::Awake() {
    SlotTool::Awake();
    random = engine::Random::range(0, 2);
    auto pick = [this](const std::vector<std::string>& looks, const char* what) {
        // A list too short for the draw logs a warning and falls back to its first entry: with a
        // draw of 1 and a single sprite, 1 < 1 fails and entry 0 is used. An empty list gives an
        // empty name. The offsets still follow the draw, not the fallback.
        if (random < static_cast<int>(looks.size())) return looks[random];
        engine::log_warning(std::string("TeethHoleRemoveTool: no ") + what + " look " +
                            std::to_string(random));
        return looks.empty() ? std::string() : looks.front();
    };
    movableSprite = pick(moveableSprites, "in-hand");
    stationarySprite = pick(stationarySprites, "tray");
    set_look(stationarySprite);
    if (random == 0) {
        offsetX = 87;
        offsetY = -183;
    } else {
        // The other look also needs its collider shifted; its resting offset differs for the same
        // reason, so a change of artwork touches all three values.
        if (handCollider) handCollider->set_offset({-32, 229});
        offsetX = 60;
        offsetY = -242;
    }
}

void TeethHoleRemoveTool::play_pick_up_sound() {
    if (auto* b = SoundController_Dentist::live()) b->PlayButtonTapSound();
}

void TeethHoleRemoveTool::on_let_go() {
    // The pulse comes back only after a drag; isBegin stays as it is.
    if (!isBegin) set_pulse(false);
}

// Ends the current hold as if the pointer had been lifted, then stops the pulse. Nothing happens
// while the drill is locked by canMove or its gate is closed.
void TeethHoleRemoveTool::OneToolProcessed() {
    if (!canMove || !gate_open()) return;
    ObjectPointerUp();
    set_pulse(false);
}

// Commits the drill to this hole. It is put under the hole before the move, because offsetX and
// offsetY are meant relative to the hole, not to the tray.
void TeethHoleRemoveTool::on_target(engine::Collider2D& hole) {
    setToolSelected(true);
    move_under(hole.game_object());
    // The hole's first child, if it has one, grows to 1.4 over 1.2 s while the drill works.
    if (engine::Transform* mark = hole.transform().get_child(0))
        dentist::scale_local(mark->game_object(), dentist::uniform(1.4f), 1.2f, EaseType::Linear);
    if (hole.name() == "1") set_active(hint1, false);
    if (hole.name() == "2") set_active(hint2, false);
    canMove = false;
    isBegin = false;
    forget_hold();
    dentist::move_local(game_object(), {offsetX, offsetY, 0}, 0.5f);
    // With its collider off, a hole that has been drilled cannot trigger the drill a second time.
    hole.set_enabled(false);
    // Kept for DrillAnimE, which needs the name only after its waits, when it picks the inner
    // view.
    otherName = hole.name();
    otherGO = &hole.game_object();
    ++processedTeethCount;
    start_sequence("DrillAnimE");
}

// Plays the drilling and opens the close-up. Started by on_target, it depends on otherName being
// set already.
engine::Sequence TeethHoleRemoveTool::DrillAnimE() {
    if (auto* b = SoundController_Dentist::live()) b->PlayTeethDrill(true);
    // As long as the move in on_target, so the shaking starts from the settled position and does
    // not compete with that tween.
    co_await engine::Wait{0.5f};
    // Each pass steps by (-5, +5) and back by (+5, -5), so the drill ends where it began. Thirty
    // passes of two 0.05 s waits make about 3 s of drilling.
    for (int shake = 0; shake < 30; ++shake) {
        engine::Vector3 p = transform().local_position();
        transform().set_local_position({p.x - 5, p.y + 5, p.z});
        co_await engine::Wait{0.05f};
        p = transform().local_position();
        transform().set_local_position({p.x + 5, p.y - 5, p.z});
        co_await engine::Wait{0.05f};
    }
    if (auto* b = SoundController_Dentist::live()) {
        b->PlayTeethDrillEnd();
        b->PlayTeethDrill(false);
    }
    // Hole "1" opens the left view and "2" the right one. With another name no view opens and the
    // green oxygen stays as it is, but the drill still goes home.
    engine::Ref<engine::GameObject> view = otherName == "1"   ? leftInnerViewTeeth
                                           : otherName == "2" ? rightInnerViewTeeth
                                                              : engine::Ref<engine::GameObject>();
    if (otherName == "1" || otherName == "2") {
        set_active(view, true);
        // TeethFillingE turns it on again once the filling is done.
        if (auto* m = manager()) m->DisableGreenOxygen();
    }
    canMove = true;
    start_sequence("MoveBackE");
    co_await engine::Wait{3};
}

// Sends the drill back to its tray for good: canMove is left false at the end, so it stays locked.
// DrillAnimE and OneTeethProcessE both finish through here.
engine::Sequence TeethHoleRemoveTool::MoveBackE() {
    game_object().set_layer(4);
    set_active(hintParent, false);
    canMove = false;
    return_to_tray(MyConstants::moveBackSpeedMain, EaseType::Linear);
    // Waits exactly as long as the return takes, so the sound and the end of the pulse fall on the
    // arrival.
    co_await engine::Wait{MyConstants::moveBackSpeedMain};
    if (auto* b = SoundController_Dentist::live()) b->PlayDoneEffectSound();
    set_pulse(false);
}

void TeethHoleRemoveTool::OneTeethProcess() {
    start_sequence("OneTeethProcessE");
}

// Locks the drill and its collider for a second, then counts one more tooth. The count is shared
// with on_target, and the return starts once it passes 3: a count of 3 leaves the drill out, 4
// sends it home.
engine::Sequence TeethHoleRemoveTool::OneTeethProcessE() {
    canMove = false;
    if (handCollider) handCollider->set_enabled(false);
    co_await engine::Wait{1};
    if (handCollider) handCollider->set_enabled(true);
    canMove = true;
    ++processedTeethCount;
    engine::log_info("processed " + std::to_string(processedTeethCount));
    if (processedTeethCount > 3) start_sequence("MoveBackE");
}

void TeethHoleRemoveTool::register_type() {
    using T = TeethHoleRemoveTool;
    // The sequence names here are the strings given to start_sequence, so a rename has to be made
    // in both places.
    engine::Registry::instance()
        .add<T>("TeethHoleRemoveTool")
        .base<SlotTool>()
        .field("moveableSprites", &T::moveableSprites)
        .field("stationarySprites", &T::stationarySprites)
        .field("leftInnerViewTeeth", &T::leftInnerViewTeeth)
        .field("rightInnerViewTeeth", &T::rightInnerViewTeeth)
        .field("hintParent", &T::hintParent)
        .field("hint1", &T::hint1)
        .field("hint2", &T::hint2)
        .method("OneToolProcessed", &T::OneToolProcessed)
        .method("OneTeethProcess", &T::OneTeethProcess)
        .sequence("DrillAnimE", &T::DrillAnimE)
        .sequence("MoveBackE", &T::MoveBackE)
        .sequence("OneTeethProcessE", &T::OneTeethProcessE);
}

// ---- medicines

MedicineDrop::MedicineDrop() {
    targetTag = "MedicineCollider";
    returnTime = 0.4f;
    lockedTag.clear();
}

// Records the starting local position as home and copies stationaryParent into the drag base's
// trayParent. A collider that is already set is kept; only an empty one is looked up on this
// object.
void MedicineDrop::Awake() {
    home = transform().local_position();
    trayParent = stationaryParent;
    if (!handCollider) handCollider = get_component<engine::Collider2D>();
}

void MedicineDrop::play_pick_up_sound() {
    if (auto* b = SoundController_Dentist::live()) b->PlayButtonTapSound();
}

void MedicineDrop::show_hint() {
    set_active(hint, true);
}

void MedicineDrop::hide_hint() {
    set_active(hint, false);
}

// Puts the scale back to 1 before following the pointer, so the medicine is dragged at full size
// whatever scale it had in the tray.
void MedicineDrop::on_pick_up() {
    transform().set_local_scale({1, 1, 1});
    follow_pointer();
}

// Accepts one drop only: canMove goes false here and is not set again by either medicine, since
// both sequences end by destroying the object.
void MedicineDrop::on_target(engine::Collider2D& point) {
    if (!canMove) return;
    play_drop_point_sound();
    canMove = false;
    forget_hold();
    hide_hint();
    // Comes before the move, because the target is the drop point's local position and only fits
    // if the medicine is placed in matching coordinates.
    if (moveableParent) move_under(*moveableParent);
    engine::log_info("medicine collider");
    dentist::move_local(game_object(), point.transform().local_position(), 0.3f);
    start_sequence("MedicineDropAnimE");
}

// Shared first part of both drop sequences, lasting 1 + 0.8 + 0.8 = 2.6 s. The sinking takes 5 s
// and is not waited for, so about 3.4 s of it are still to run when the caller goes on.
engine::Sequence MedicineDrop::sink_and_rock() {
    co_await engine::Wait{1};
    // Read after the wait, when the 0.3 s move to the drop point is over; read earlier, x would be
    // a point on the way there.
    engine::Vector3 p = transform().local_position();
    dentist::move_local(game_object(), {p.x, 52, p.z}, 5);
    dentist::rotate_local(game_object(), {0, 0, 20}, 1);
    // Shorter than the 1 s rotation, so the swing to the other side starts 0.2 s before the first
    // would have finished.
    co_await engine::Wait{0.8f};
    dentist::rotate_local(game_object(), {0, 0, -20}, 1);
    co_await engine::Wait{0.8f};
}

void MedicineDrop::register_type() {
    using T = MedicineDrop;
    // MedicineDropAnimE is pure virtual here. Calling through this member pointer still reaches
    // the override of the actual class.
    engine::Registry::instance()
        .add<T>("dentist.MedicineDrop")
        .base<kit::DragTool>()
        .field("moveableParent", &T::moveableParent)
        .field("stationaryParent", &T::stationaryParent)
        .field("hint", &T::hint)
        .field("canMove", &T::canMove)
        .method("ObjectPointerDown", &T::ObjectPointerDown)
        .method("ObjectBeginDrag", &T::ObjectBeginDrag)
        .method("ObjectDrag", &T::ObjectDrag)
        .method("ObjectEndDrag", &T::ObjectEndDrag)
        .method("ObjectPointerUp", &T::ObjectPointerUp)
        .method("EnableTween", &T::EnableTween)
        .sequence("MedicineDropAnimE", &T::MedicineDropAnimE);
}

void Medicine::play_drop_point_sound() {
    if (auto* b = SoundController_Dentist::live()) b->PlayMedicineSound();
}

// Bursts the medicine, then swells and shrinks the germ and counts the drop on the capsule. Each
// germ step tests bacteriaGO for itself, so a medicine without a germ still bursts, counts and
// disappears.
engine::Sequence Medicine::MedicineDropAnimE() {
    co_await sink_and_rock();
    dentist::rotate_local(game_object(), {0, 0, 0}, 1);
    if (auto* b = SoundController_Dentist::live()) b->PlayMedicineBurst();
    if (auto* image = get_component<engine::Image>())
        image->sprite = engine::Sprite::placeholder(spriteOfPuchuk);
    if (auto* b = SoundController_Dentist::live()) b->PlayInsectDeath();
    if (bacteriaGO) {
        // The germ's own animation and tweens are stopped first; left running, they could
        // overwrite the rotation and scales set from here on.
        if (auto* anim = bacteriaGO->get_component<engine::Animator>()) anim->set_enabled(false);
        bacteriaGO->transform().set_local_euler_angles({0, 0, 0});
        if (auto* t = bacteriaGO->get_component<engine::TweenScale>()) t->set_enabled(false);
        if (auto* t = bacteriaGO->get_component<engine::TweenRotation>()) t->set_enabled(false);
    }
    dentist::scale_local(game_object(), dentist::uniform(6), 0.3f, EaseType::Linear);
    co_await engine::Wait{0.2f};
    if (bacteriaGO) dentist::scale_local(*bacteriaGO, dentist::uniform(1.5f), 0.3f, EaseType::Linear);
    co_await engine::Wait{0.25f};
    if (bacteriaGO) dentist::scale_local(*bacteriaGO, dentist::uniform(0.2f), 0.9f, EaseType::Linear);
    co_await engine::Wait{0.6f};
    // Comes 0.6 s into a 0.9 s shrink, so the germ vanishes while still getting smaller rather
    // than at its final scale.
    if (bacteriaGO) engine::destroy(bacteriaGO.get());
    // The capsule can be picked up only when count is above 1: from 0, the first medicine leaves
    // it locked and the second frees it. The count is raised even if there was no germ.
    if (capsuleGO)
        if (auto* capsule = capsuleGO->get_component<Capsule>()) ++capsule->count;
    co_await engine::Wait{0.3f};
    // Last, because this sequence runs on the object being destroyed.
    engine::destroy(&game_object());
}

void Medicine::register_type() {
    using T = Medicine;
    engine::Registry::instance()
        .add<T>("Medicine")
        .base<MedicineDrop>()
        .field("spriteOfPuchuk", &T::spriteOfPuchuk)
        .field("bacteriaGO", &T::bacteriaGO)
        .field("capsuleGO", &T::capsuleGO)
        .sequence("MedicineDropAnimE", &T::MedicineDropAnimE);
}

void Capsule::Start() {
    if (auto* b = SoundController_Dentist::live()) b->PlayPopupWooshSound();
}

void Capsule::play_drop_point_sound() {
    if (auto* b = SoundController_Dentist::live()) b->PlayPuttingTeethBackSound();
}

// Starts the filling, then lets the capsule swell and vanish. The filling object is activated
// before the capsule's remaining 2.25 s, so the two overlap and the filling does not depend on the
// capsule's end.
engine::Sequence Capsule::MedicineDropAnimE() {
    co_await sink_and_rock();
    if (auto* b = SoundController_Dentist::live()) b->PlayGermsKillingPuchukSound();
    dentist::rotate_local(game_object(), {0, 0, 0}, 1);
    set_active(teethFillingAnimGO, true);
    co_await engine::Wait{1};
    dentist::scale_local(game_object(), dentist::uniform(1.3f), 0.3f, EaseType::Linear);
    co_await engine::Wait{0.25f};
    dentist::scale_local(game_object(), dentist::uniform(0), 0.6f, EaseType::Linear);
    // Longer than the 0.6 s shrink, so the capsule has reached zero size before it is destroyed.
    co_await engine::Wait{1};
    engine::destroy(&game_object());
}

void Capsule::register_type() {
    using T = Capsule;
    engine::Registry::instance()
        .add<T>("Capsule")
        .base<MedicineDrop>()
        .field("count", &T::count)
        .field("teethFillingAnimGO", &T::teethFillingAnimGO)
        .sequence("MedicineDropAnimE", &T::MedicineDropAnimE);
}

// ---- drop point

void MedicineCollider::Start() {
    // The same coordinates are repeated in RepositionE; change both together, or the drop point
    // jumps after a second.
    transform().set_local_position({4, 467, 0});
    start_sequence("RepositionE");
}

// Sets the position again at about 1, 2, 3, 4 and 5 s after Start. A move made in between lasts
// until the next of these; after the fifth, nothing here puts the point back.
engine::Sequence MedicineCollider::RepositionE() {
    co_await engine::Wait{1};
    for (int i = 0; i < 5; ++i) {
        transform().set_local_position({4, 467, 0});
        co_await engine::Wait{1};
    }
}

void MedicineCollider::register_type() {
    engine::Registry::instance()
        .add<MedicineCollider>("MedicineCollider")
        .sequence("RepositionE", &MedicineCollider::RepositionE);
}

// ---- filling

void TeethFillingAnim::Start() {
    _gameplayMainManager = engine::find_object_of_type<GameplayMainManager>();
    start_sequence("TeethFillingE");
}

// Runs the whole end of the close-up in a fixed order: fill, tray out, popup away, hole removed,
// manager told, inner view destroyed. Optional objects are tested one by one, so a missing one
// skips its step but not the timing.
engine::Sequence TeethFillingAnim::TeethFillingE() {
    auto* image = get_component<engine::Image>();
    co_await engine::Wait{1};
    if (auto* b = SoundController_Dentist::live()) b->TeethFilling(true);
    // One hundred steps of 0.01 take the fill from 0 to about 1, nominally in 1 s. The amount is a
    // member, so the loop relies on it starting at 0.
    for (int step = 0; step < 100; ++step) {
        fillAmountTeeth += 0.01f;
        if (image) image->set_fill_amount(fillAmountTeeth);
        co_await engine::Wait{0.01f};
    }
    if (auto* b = SoundController_Dentist::live()) b->TeethFilling(false);
    engine::log_info("done");
    co_await engine::Wait{1};
    if (trayParent) {
        engine::Vector3 p = trayParent->transform().local_position();
        // A short nudge the other way before the exit. The next move reads the position again
        // after 0.3 s, when the nudge is done: from x = 0 the tray goes to 70, then to -470.
        dentist::move_local(*trayParent, {p.x + 70, p.y, p.z}, 0.3f);
    }
    co_await engine::Wait{0.3f};
    if (trayParent) {
        engine::Vector3 p = trayParent->transform().local_position();
        dentist::move_local(*trayParent, {p.x - 540, p.y, p.z}, 1.2f);
    }
    // Leaves the 1.2 s exit time to finish before the tray is destroyed.
    co_await engine::Wait{1.4f};
    if (trayParent) engine::destroy(trayParent.get());
    if (_gameplayMainManager) _gameplayMainManager->EnableGreenOxygen();
    if (popupParent) dentist::scale_local(*popupParent, dentist::uniform(1.3f), 0.3f, EaseType::Linear);
    co_await engine::Wait{0.25f};
    if (popupParent) dentist::scale_local(*popupParent, dentist::uniform(0), 0.4f, EaseType::Linear);
    co_await engine::Wait{1};
    set_active(transparent, false);
    if (teethHole) engine::destroy(teethHole.get());
    // Done before the manager is told, because TeethFilligComplete leads to NextTool, which stops
    // the pulse of the current slot and moves on to the next.
    if (teethHoleRemoveToolGO)
        if (auto* drill = teethHoleRemoveToolGO->get_component<TeethHoleRemoveTool>()) drill->EnableTween();
    if (_gameplayMainManager) _gameplayMainManager->TeethFilligComplete();
    co_await engine::Wait{0.2f};
    // The inner view goes last, 0.2 s after the manager was told, when no later step needs it.
    if (parentInnveViewTeeth) engine::destroy(parentInnveViewTeeth.get());
}

void TeethFillingAnim::register_type() {
    using T = TeethFillingAnim;
    engine::Registry::instance()
        .add<T>("TeethFillingAnim")
        .field("popupParent", &T::popupParent)
        .field("transparent", &T::transparent)
        .field("parentInnveViewTeeth", &T::parentInnveViewTeeth)
        .field("trayParent", &T::trayParent)
        .field("teethHole", &T::teethHole)
        .field("teethHoleRemoveToolGO", &T::teethHoleRemoveToolGO)
        .sequence("TeethFillingE", &T::TeethFillingE);
}

}  // namespace dentist
