/*
 * Takes a dragged tool from pick-up to hand-over, with two ways for a drag to end. A let-go runs
 * nextTap, which makes the tool ready again after a short wait; a contact runs on_target, which
 * closes the tool before the variant's on_hit does its step. MoveBack is the sequence that takes a
 * finished tool to the tray and hands over. `canMove` is the gate for both ways, and the patient
 * number read in Start picks the spot and the hint.
 */
#include "injection/blooddraw/ClassicTool.h"

#include "engine/Reflection.h"
#include "injection/blooddraw/GamePlayManagers.h"
#include "injection/blooddraw/Tweens.h"
#include "injection/frame/StaticVariables.h"

namespace Injection_Module {

ClassicTool::ClassicTool() {
    returnTime = 0.3f;
    returnEase = engine::EaseType::Linear;
    // Whether it moves is `canMove`, not a tag.
    lockedTag.clear();
    handOverMessage = "canMoveEnable";
    followDepth = 10;
}

void ClassicTool::Start() {
    // A variant that overrides Start has to call this one: without it characterNum_ stays 1, and
    // `home` is not read from where the tool lies.
    if (!trayPosFromScene) home = transform().local_position();
    characterNum_ = StaticVariables::CharacterSelect;
}

const Spot& ClassicTool::spot() const {
    static const Spot none;
    if (!spots) return none;
    // Patient 3 reads entry 3, while 0 or 7 falls back to entry 0, so the index stays inside the
    // six entries.
    int n = characterNum_ >= 1 && characterNum_ <= 5 ? characterNum_ : 0;
    return (*spots)[n];
}

engine::GameObject* ClassicTool::patientHint() const {
    if (hintKind == HintKind::None) return nullptr;
    if (hintKind == HintKind::Patient && characterNum_ == 1) return hintBaby.get();
    return hint.get();
}

void ClassicTool::showHint(bool on) {
    if (engine::GameObject* h = patientHint()) h->set_active(on);
}

void ClassicTool::setRaycast(bool on) {
    if (toolRaycast) toolRaycast->raycast_target = on;
}

void ClassicTool::throb(bool on) {
    if (pulse) pulse->set_enabled(on);
}

void ClassicTool::set_pulse(bool on) {
    if (!on) throb(false);
}

void ClassicTool::ShowHandPicture() {
    if (stationaryGO) stationaryGO->set_active(false);
    if (moveableGO) moveableGO->set_active(true);
}

void ClassicTool::ShowTrayPicture() {
    if (moveableGO) moveableGO->set_active(false);
    if (stationaryGO) stationaryGO->set_active(true);
}

void ClassicTool::canMoveEnable() {
    canMove = true;
    throb(true);
    setRaycast(true);
    if (hintOnEnable) showHint(true);
}

void ClassicTool::on_pick_up() {
    if (jumpsToFinger) follow_pointer();
    setRaycast(false);
    showHint(false);
    if (hintObject && usesMarker) {
        hintObject->set_active(true);
        HintObjectPositionSet();
    }
    // The throb is a scale tween, so stopping it can leave an in-between size; the drag starts
    // from full size.
    transform().set_local_scale({1, 1, 1});
}

void ClassicTool::on_let_go() {
    if (hintObject && usesMarker) hintObject->set_active(false);
    start_sequence(nextTap());
}

engine::Sequence ClassicTool::nextTap() {
    // Just longer than the 0.3 s of returnTime, so the glide home is over before the tool can be
    // taken again.
    co_await engine::Wait{0.31f};
    ready_again();
}

void ClassicTool::ready_again() {
    showHint(true);
    ShowTrayPicture();
    throb(true);
    setRaycast(true);
}

void ClassicTool::on_target(engine::Collider2D& target) {
    if (!canMove) return;
    // Cleared before on_hit, so may_let_go refuses the release of a finger that is still down and
    // nextTap does not make a used tool ready again.
    canMove = false;
    forget_hold();
    // The target counts once: neither a second contact nor another tool finishes it again.
    target.set_enabled(false);
    if (handCollider) handCollider->set_enabled(false);
    on_hit(target);
}

void ClassicTool::place(engine::GameObject& o, bool withScale) {
    const Spot& s = spot();
    if (withScale && s.scale > 0) scale_local(o, unit(s.scale), s.scaleTime, engine::EaseType::Linear, true);
    if (s.turnTime > 0) turn_local_z(o, s.turnZ, s.turnTime);
    // A row without `at` leaves the object where it is, so a spot can place effects alone.
    if (s.at) move_local(o, {s.at->x, s.at->y, 0}, 0.3f);
}

void ClassicTool::placeEffects() {
    const Spot& s = spot();
    if (s.effect && workEffect) workEffect->transform().set_local_position(*s.effect);
    if (s.finish && finishParticles) finishParticles->transform().set_local_position(*s.finish);
}

void ClassicTool::HintObjectPositionSet() {
    placeEffects();
    if (hintObject) place(*hintObject, true);
}

void ClassicTool::positionSet() {
    placeEffects();
    place(game_object(), true);
}

void ClassicTool::homeUnderTray(float time) {
    // The new parent comes first because `home` is a local position, measured from the tray.
    if (trayParent) move_under(*trayParent);
    move_local(game_object(), home, time);
}

engine::Sequence ClassicTool::MoveBack() {
    // The hand-over comes 0.6 s after the start (0.3 s of rest, 0.3 s of glide) and
    // after_move_back at 1.0 s.
    co_await engine::Wait{0.3f};
    homeUnderTray(0.3f);
    co_await engine::Wait{0.3f};
    ShowTrayPicture();
    if (nextToolHint) nextToolHint->set_active(true);
    HandOver();
    co_await engine::Wait{0.4f};
    after_move_back();
}

void ClassicTool::after_move_back() {
    if (_gameMangaer1) _gameMangaer1->DisableSmileAnim();
}

void ClassicTool::register_type() {
    using T = ClassicTool;
    // Messages find methods by these strings: handOverMessage has to match the name canMoveEnable
    // is registered under.
    engine::Registry::instance()
        .add<T>("Injection_Module.ClassicTool")
        .base<kit::DragTool>()
        .field("toolRaycast", &T::toolRaycast)
        .field<engine::Ref<engine::GameObject>>("moveableParent", &T::dragLayer)
        .field<engine::Ref<engine::GameObject>>("stationaryParent", &T::trayParent)
        .field("stationaryGO", &T::stationaryGO)
        .field("moveableGO", &T::moveableGO)
        .field<engine::Ref<engine::Collider2D>>("_boxCollider2D", &T::handCollider)
        .field<engine::Ref<engine::TweenScale>>("_tweenScaleOfTool", &T::pulse)
        .field("hint", &T::hint)
        .field("hintBaby", &T::hintBaby)
        .field("nextToolHint", &T::nextToolHint)
        .field("finishParticles", &T::finishParticles)
        .field("hintObject", &T::hintObject)
        .field("_gameMangaer1", &T::_gameMangaer1)
        .field("canMove", &T::canMove)
        .field<engine::Vector3>("stationartyPos", &T::home)
        .method<void>("canMoveEnable", &T::canMoveEnable)
        .method<void>("ObjectBeginDrag", &T::BeginDrag)
        .method<void>("ObjectDrag", &T::Drag)
        .method<void>("ObjectEndDrag", &T::EndDrag);
}

}  // namespace Injection_Module
