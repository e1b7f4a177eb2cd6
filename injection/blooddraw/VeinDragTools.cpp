/*
 * Carries the blood draw from one dragged tool to the next: belt, rubbing cottons, syringe and
 * bottle. A drop or contact places the tool at once and starts a timed sequence; that sequence
 * ends by handing over or by raising a flag on which a later gesture depends. The way back runs
 * through such flags: the bagged bottle frees the belt, or directly the syringe when wristGamePlay
 * is set, the loosened belt frees the syringe, and the withdrawn syringe arms the second tap on
 * the hand. Each gesture handler lowers its flag as it uses it, so a repeated gesture does nothing
 * until the step is armed again.
 */
#include "injection/blooddraw/VeinDragTools.h"

#include "engine/Reflection.h"
#include "engine/anim/Animator.h"
#include "injection/blooddraw/Rub.h"
#include "injection/blooddraw/Tweens.h"
#include "injection/blooddraw/VeinTools.h"
#include "injection/frame/InjectionCommon.h"
#include "injection/frame/SceneSwitching.h"
#include "injection/frame/SmallComponents.h"
#include "kit/SetActive.h"

namespace Injection_Module {

namespace {

using kit::set_active;

HintObjectReference* hintRef(engine::GameObject* o) {
    return o ? o->get_component<HintObjectReference>() : nullptr;
}

// Does nothing when the object, its reference component or the referenced hint is absent, so
// callers need no checks of their own.
void showRefHint(engine::GameObject* o, bool on) {
    if (auto* ref = hintRef(o); ref && ref->hintObject) ref->hintObject->set_active(on);
}

}  // namespace

// ---- belt

BeltFixTool::BeltFixTool() {
    targetName = "BeltColl";
    hintKind = HintKind::Single;
}

// The belt lands 70 to the right of the target's local position and 10 below it: a target at (100,
// 50) puts it at (170, 40, 0). The target's local numbers are used as they are, so both objects
// must sit in matching parent spaces.
void BeltFixTool::on_hit(engine::Collider2D& target) {
    sound(&SoundController::beltPlaceSound);
    set_active(finishParticles, true);
    engine::Vector3 at = target.transform().local_position();
    transform().set_local_position({at.x + 70, at.y - 10, 0});
    if (belt2) belt2->game_object().set_active(true);
    set_active(hint2, true);
    start_sequence(beltFixDone());
}

// Stretching is accepted only half a second after the drop; until then beltStretchFunction returns
// at its first test.
engine::Sequence BeltFixTool::beltFixDone() {
    co_await engine::Wait{0.5f};
    beltStretchEnable = true;
    beltMoveForward = true;
    set_active(finishParticles, false);
}

// One gesture serves both directions, and the two direction flags decide which way the belt goes,
// forward being tested first. beltStretchEnable is lowered after either, so the next stretch waits
// for beltMoveBackEnable.
void BeltFixTool::beltStretchFunction() {
    if (!beltStretchEnable) return;
    if (beltMoveForward) {
        beltMoveForward = false;
        set_active(hint2, false);
        belt2->game_object().set_active(true);
        sound(&SoundController::PlayBeltFix);
        belt2->play_forward();
        _tapOnHand->TapOnHandEnable();
    } else if (beltMoveReverse) {
        sound(&SoundController::beltPlaceSound);
        beltMoveReverse = false;
        set_active(beltMoveBackHint, false);
        sound(&SoundController::DoneEffectSound);
        set_active(finishParticles, true);
        sound(&SoundController::PlayBeltFix);
        belt2->play_reverse();
        // The syringe ignores presses until this flag is up, which keeps it in the arm until the
        // belt is loosened.
        _syrengeTool->syrengeMoveOutBool = true;
        set_active(syrengeMoveOuthint, true);
    }
    beltStretchEnable = false;
}

// Called by the bottle once it is in the bag; it arms the same gesture as before, now for the
// release.
void BeltFixTool::beltMoveBackEnable() {
    beltStretchEnable = true;
    beltMoveReverse = true;
}

void BeltFixTool::register_type() {
    using T = BeltFixTool;
    engine::Registry::instance()
        .add<T>("Injection_Module.BeltFixTool")
        .base<ClassicTool>()
        .field("hint2", &T::hint2)
        .field("belt2", &T::belt2)
        .field("beltMoveBackHint", &T::beltMoveBackHint)
        .field("syrengeMoveOuthint", &T::syrengeMoveOuthint)
        .field("_tapOnHand", &T::_tapOnHand)
        .field("_syrengeTool", &T::_syrengeTool)
        .field("beltStretchEnable", &T::beltStretchEnable)
        .field("beltMoveForward", &T::beltMoveForward)
        .field("beltMoveReverse", &T::beltMoveReverse)
        .method("beltStretchFunction", &T::beltStretchFunction)
        .method("beltMoveBackEnable", &T::beltMoveBackEnable)
        .sequence("beltFixDone", &T::beltFixDone);
}

// ---- the cottons

RubTool::RubTool() {
    hintKind = HintKind::Single;
}

// The colour is made transparent and the bar emptied before the image is enabled, so the spot
// never shows at full strength before the first rub.
void RubTool::Start() {
    ClassicTool::Start();
    medicine->cross_fade_alpha(0, 0, true);
    if (auto* bar = medicine->get_component<ProgressBar>()) bar->UpdateBarFill(0);
    medicine->set_enabled(true);
}

// Colour and bar both take CottonAlpha, with a fade time of 0, so they stay in step and follow
// each contact at once.
void RubTool::reportRub() {
    medicine->cross_fade_alpha(CottonAlpha, 0, true);
    if (auto* bar = medicine->get_component<ProgressBar>()) bar->UpdateBarFill(CottonAlpha);
}

// CottonAlpha carries the progress between contacts. With steps of 0.03, 33 contacts make 0.99 and
// the 34th goes past 1. The progress is shown before the test for the end, so the last contact is
// visible too.
void RubTool::on_target(engine::Collider2D& spot) {
    if (!canMove) return;
    showRefHint(&medicine->game_object(), true);
    sound(&SoundController::cottunRubSound);
    bool done = rub_once(CottonAlpha);
    reportRub();
    if (!done) return;
    // Only the counter goes back to 0; the picture keeps its last strength until RubMoveBack fades
    // it. The colliders, canMove and the hold are all released before the way home, so a contact
    // on the way cannot start a second rub.
    CottonAlpha = 0;
    spot.set_enabled(false);
    hide_spot_hint(spot);
    if (handCollider) handCollider->set_enabled(false);
    canMove = false;
    forget_hold();
    sound(&SoundController::DoneEffectSound);
    set_active(finishParticles, true);
    start_sequence(RubMoveBack());
}

// The fade runs alongside the rest and is not waited for. The tool is home 0.6 s after the last
// rub, and the next one takes over then, while a 2 s fade goes on until 2.3 s.
engine::Sequence RubTool::RubMoveBack() {
    co_await engine::Wait{0.3f};
    medicine->cross_fade_alpha(0, fadeTime, true);
    homeUnderTray(0.3f);
    co_await engine::Wait{0.3f};
    ShowTrayPicture();
    // A step that ends the scene skips the handover and the next tool's hint, as no tool follows
    // here.
    if (ends_scene()) {
        start_sequence(nextScene());
        co_return;
    }
    HandOver();
    set_active(nextToolHint, true);
}

// The switch comes 1.5 s after the tool is home, about 2.1 s after the last rub. The cotton's 1 s
// fade, begun at 0.3 s, is through by then.
engine::Sequence RubTool::nextScene() {
    co_await engine::Wait{1.5f};
    _switchNextScene->switchtoGP3Scene();
}

void RubTool::register_type() {
    using T = RubTool;
    // The registry knows RubMoveBack as "MoveBack", so the two names must not be taken for one
    // another.
    engine::Registry::instance()
        .add<T>("Injection_Module.RubTool")
        .base<ClassicTool>()
        .field("medicine", &T::medicine)
        .field("gamplayNum", &T::gamplayNum)
        .range(2, 4)
        .field("_switchNextScene", &T::_switchNextScene)
        .sequence("MoveBack", &T::RubMoveBack)
        .sequence("nextScene", &T::nextScene);
}

CottonTool::CottonTool() {
    targetName = "alcoholSwapColor";
}

// The hint reference is looked up on the touched collider's object, while CottonRubTool takes it
// from the medicine image's object.
void CottonTool::hide_spot_hint(engine::Collider2D& spot) {
    showRefHint(&spot.game_object(), false);
}

void CottonTool::register_type() {
    engine::Registry::instance().add<CottonTool>("Injection_Module.CottonTool").base<RubTool>();
}

CottonRubTool::CottonRubTool() {
    targetName = "cottonMedicine";
    trayPosFromScene = true;
    fadeTime = 1;
}

void CottonRubTool::hide_spot_hint(engine::Collider2D&) {
    showRefHint(&medicine->game_object(), false);
}

void CottonRubTool::register_type() {
    engine::Registry::instance().add<CottonRubTool>("Injection_Module.CottonRubTool").base<RubTool>();
}

// ---- blood-draw syringe

SyrengeTool::SyrengeTool() {
    targetName = "SyrengeColl";
    hintKind = HintKind::Single;
    usesMarker = false;
}

// Adds the hint to the base class's enabling; on_hit takes it away again.
void SyrengeTool::canMoveEnable() {
    ClassicTool::canMoveEnable();
    set_active(hintObject, true);
}

void SyrengeTool::on_hit(engine::Collider2D&) {
    transform().set_local_position(wristGamePlay ? engine::Vector3{17, -102, 0} : engine::Vector3{29, 40, 0});
    start_sequence(syrengeToolAnim());
    set_active(hintObject, false);
}

// The push into the vein: on_hit sets the syringe at its entry point, and after a pause only y
// changes, from -102 to -76 at the wrist or from 40 to 54 at the arm. The second wait of 0.5 s
// outlasts the 0.4 s move, so the next tool takes over with the syringe at rest.
engine::Sequence SyrengeTool::syrengeToolAnim() {
    co_await engine::Wait{0.5f};
    engine::Vector3 p = transform().local_position();
    move_local(game_object(), {p.x, wristGamePlay ? -76.0f : 54.0f, p.z}, 0.4f);
    co_await engine::Wait{0.5f};
    set_active(particles, true);
    HandOver();
    if (syrengeBoxColl) syrengeBoxColl->set_enabled(true);
    set_active(nextToolHint, true);
}

// The flag is raised by the belt's release, or by the bottle in the wrist variant. It is lowered
// before the sequence starts, so a second press cannot start another withdrawal.
void SyrengeTool::syrengePointerDown() {
    if (!syrengeMoveOutBool) return;
    set_active(syrengeMoveOutHint, false);
    syrengeMoveOutBool = false;
    start_sequence(moveOutDone());
}

engine::Sequence SyrengeTool::moveOutDone() {
    engine::Vector3 p = transform().local_position();
    move_local(game_object(), {p.x, -800, p.z}, 0.5f);
    co_await engine::Wait{0.3f};
    // This move starts while the first still has 0.2 s to run. Both aim at y -800, so the syringe
    // goes on downwards while it turns off to the left.
    move_local(game_object(), {-900, -800, p.z}, 0.3f);
    co_await engine::Wait{0.3f};
    set_active(particles, true);
    _tapOnHand->TapOnHandEnableReverse();
}

void SyrengeTool::register_type() {
    using T = SyrengeTool;
    engine::Registry::instance()
        .add<T>("Injection_Module.SyrengeTool")
        .base<ClassicTool>()
        .field("syrengeBoxColl", &T::syrengeBoxColl)
        .field("particles", &T::particles)
        .field("syrengeMoveOutBool", &T::syrengeMoveOutBool)
        .field("syrengeMoveOutHint", &T::syrengeMoveOutHint)
        .field("_tapOnHand", &T::_tapOnHand)
        .field("wristGamePlay", &T::wristGamePlay)
        .method("syrengePointerDown", &T::syrengePointerDown)
        .sequence("syrengeToolAnim", &T::syrengeToolAnim)
        .sequence("moveOutDone", &T::moveOutDone);
}

// ---- blood bottle

bloodBottleTool::bloodBottleTool() {
    hintKind = HintKind::Single;
}

// Used both for attaching the bottle and for bringing it back after a missed drop, so it returns
// to exactly the same place.
engine::Vector3 bloodBottleTool::onSyringe() const {
    return wristGamePlay ? engine::Vector3{256, -365, 0} : engine::Vector3{268, -263, 0};
}

// The bottle has two targets, one for each trip. on_hit treats whatever is not "BloodBottleColl"
// as the bag, so a name added here needs a branch there.
bool bloodBottleTool::is_target(const engine::Collider2D& other) const {
    return other.name() == "BloodBottleColl" || other.name() == "MedicinebagParent";
}

void bloodBottleTool::on_pick_up() {
    if (!bottleCollideWithSyrenge) {
        ClassicTool::on_pick_up();
        return;
    }
    // The full bottle leaves the syringe as it is: no hint, no scale change.
    setRaycast(false);
    set_active(nextHint, false);
}

// The first trip, and a release that may_let_go refuses, are left to the base class. After that, a
// bottle dropped beside the bag slides back to the syringe instead.
void bloodBottleTool::EndDrag() {
    if (!bottleCollideWithSyrenge || !may_let_go()) {
        ClassicTool::EndDrag();
        return;
    }
    forget_hold();
    move_local(game_object(), onSyringe(), 0.3f);
    if (handCollider) handCollider->set_enabled(false);
    start_sequence(raycastBack());
}

// The wait is just longer than the 0.3 s slide, so raycasts stay off until the bottle is back in
// place.
engine::Sequence bloodBottleTool::raycastBack() {
    co_await engine::Wait{0.31f};
    setRaycast(true);
}

void bloodBottleTool::on_hit(engine::Collider2D& target) {
    if (target.name() == "BloodBottleColl") {
        sound(&SoundController::PlayTestTubeAttached);
        // From here on, picking up and letting go follow the rules for the trip to the bag.
        bottleCollideWithSyrenge = true;
        transform().set_local_position(onSyringe());
        start_sequence(BloodBottleAnimation());
        return;
    }
    // As a child of the bag, the bottle goes along when the bag slides away, and the positions in
    // bottleMoveToBag are relative to the bag.
    transform().set_parent(&target.transform());
    transform().set_as_first_sibling();
    start_sequence("bottleMoveToBag", engine::ObjectRef(&target.game_object()));
}

engine::Sequence bloodBottleTool::BloodBottleAnimation() {
    sound(&SoundController::bloodBottleSound);
    auto* flow = movingSyrenge ? movingSyrenge->get_component<engine::Animator>() : nullptr;
    if (movingSyrenge) movingSyrenge->sprite = syrengeWithBlood;
    if (flow) flow->set_enabled(true);
    set_active(movingBloodParticles, true);
    co_await engine::Wait{0.5f};
    // Starting from an empty image, 50 steps of 0.02 fill it in about a second. The limit of 0.99
    // leaves room for rounding in the sum, and the exact 1 is set afterwards.
    while (bloodfillingImg->fill_amount() < 0.99f) {
        co_await engine::Wait{0.02f};
        bloodfillingImg->set_fill_amount(bloodfillingImg->fill_amount() + 0.02f);
    }
    set_active(movingBloodParticles, false);
    // The animator is looked up again because the image or its component may have gone during the
    // waits.
    if (movingSyrenge)
        if (auto* f = movingSyrenge->get_component<engine::Animator>()) f->set_enabled(false);
    bloodfillingImg->set_fill_amount(1);
    if (movingSyrenge) movingSyrenge->sprite = syrengeWithoutBlood;
    co_await engine::Wait{0.5f};
    if (ToolLayer) ToolLayer->play_reverse();
    co_await engine::Wait{0.5f};
    set_active(medicineBag, true);
    co_await engine::Wait{0.5f};
    set_active(hint, false);
    set_active(nextHint, true);
    co_await engine::Wait{0.3f};
    set_active(hint, false);
    // Raised last, once the bag and its hint are on screen, so the second trip begins with its
    // target in view.
    canMove = true;
}

engine::Sequence bloodBottleTool::bottleMoveToBag(engine::GameObject* bagObject) {
    // Wrapped before the first wait and tested again before use, since the bag may disappear while
    // the sequence is waiting.
    engine::Ref<engine::GameObject> bag(bagObject);
    co_await engine::Wait{0.1f};
    move_local(game_object(), {28, 340, 0}, 0.5f);
    scale_local(game_object(), unit(1), 0.5f);
    // Waits out the 0.5 s move to the point above the bag, so the drop to y -6 starts from there
    // with x unchanged.
    co_await engine::Wait{0.6f};
    engine::Vector3 p = transform().local_position();
    move_local(game_object(), {p.x, -6, p.z}, 0.3f);
    sound(&SoundController::PlayTestTubeinBag);
    co_await engine::Wait{1};
    if (bag) {
        engine::Vector3 b = bag->transform().local_position();
        move_local(*bag, {-850, b.y, b.z}, 0.3f);
    }
    // The wrist variant goes straight to pulling out the syringe. Otherwise the belt has to be
    // released first, and that release raises the same syringe flag.
    if (wristGamePlay) {
        _syrengeTool->syrengeMoveOutBool = true;
        set_active(syrengeMoveOuthint, true);
    } else {
        set_active(beltMoveBackHint, true);
        _beltFixTool->beltMoveBackEnable();
    }
}

void bloodBottleTool::register_type() {
    using T = bloodBottleTool;
    // on_hit starts "bottleMoveToBag" by its string, so the name registered here has to match it.
    engine::Registry::instance()
        .add<T>("Injection_Module.bloodBottleTool")
        .base<ClassicTool>()
        .field("nextHint", &T::nextHint)
        .field("bottleCollideWithSyrenge", &T::bottleCollideWithSyrenge)
        .field("bloodfillingImg", &T::bloodfillingImg)
        .field("movingSyrenge", &T::movingSyrenge)
        .field("syrengeWithBlood", &T::syrengeWithBlood)
        .field("syrengeWithoutBlood", &T::syrengeWithoutBlood)
        .field("movingBloodParticles", &T::movingBloodParticles)
        .field("ToolLayer", &T::ToolLayer)
        .field("medicineBag", &T::medicineBag)
        .field("beltMoveBackHint", &T::beltMoveBackHint)
        .field("syrengeMoveOuthint", &T::syrengeMoveOuthint)
        .field("_syrengeTool", &T::_syrengeTool)
        .field("_beltFixTool", &T::_beltFixTool)
        .field("wristGamePlay", &T::wristGamePlay)
        .sequence("BloodBottleAnimation", &T::BloodBottleAnimation)
        .sequence("bottleMoveToBag", &T::bottleMoveToBag)
        .sequence("raycastBack", &T::raycastBack);
}

}  // namespace Injection_Module
