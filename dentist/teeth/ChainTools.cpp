/*
 * Drives tools that are switched on and off by messages, and the two scrapers built on them. A
 * drag ends in on_target, where snap_onto locks the tool to the spot and a timed sequence does the
 * work. canMove is the shared lock: picking up, following, letting go and hitting a target all
 * need it. The two scrapers seek the same tag; the breaking one leaves its spot untouched and
 * switches its partner on by message, while the laser clears spots, counts them and hands over
 * after the third.
 */
#include "dentist/teeth/ChainTools.h"

#include "dentist/DentistTween.h"
#include "dentist/frame/SoundController_Dentist.h"
#include "dentist/teeth/GameplayMainManager.h"
#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/iTween.h"
#include "kit/SetActive.h"

namespace dentist {

using engine::EaseType;
using kit::set_active;

// ---- the chain tool

DentistChainTool::DentistChainTool() {
    returnTime = 0.4f;
    returnEase = EaseType::Linear;
    lockedTag.clear();
}

// References set in the scene win; otherwise the object's own components are used. home is copied
// from returningPos here, so a later change to returningPos reaches CanIntract and return_home but
// not home.
void DentistChainTool::Awake() {
    if (!handCollider) handCollider = get_component<engine::Collider2D>();
    if (!pulse) pulse = get_component<engine::TweenScale>();
    home = returningPos;
}

void DentistChainTool::CanIntract() {
    canMove = true;
    set_pulse(true);
    dentist::move_local(game_object(), returningPos, 0.4f, EaseType::Linear);
}

// Besides the lock, the trigger goes off too, so a tool lying on a spot can't set it off while its
// partner works.
void DentistChainTool::CantIntract() {
    canMove = false;
    set_pulse(false);
    if (handCollider) handCollider->set_enabled(false);
}

void DentistChainTool::play_pick_up_sound() {
    if (auto* b = SoundController_Dentist::live()) b->PlayButtonTapSound();
}

void DentistChainTool::show_hint() {
    set_active(hintParent, true);
}

void DentistChainTool::hide_hint() {
    set_active(hintParent, false);
}

// isBegin has to be set for may_follow to pass. The scale is reset because the pulse is a scale
// tween and may have left the tool at another size.
void DentistChainTool::on_pick_up() {
    isBegin = true;
    transform().set_local_scale({1, 1, 1});
    follow_pointer();
}

// Clearing canMove makes is_target false, so no second spot can be hit during the work. The
// running move is stopped before the position is set, or it would pull the tool off again, and the
// parent changes first because `at` is local to the target.
void DentistChainTool::snap_onto(engine::Collider2D& target, const engine::Vector3& at) {
    if (handCollider) handCollider->set_enabled(false);
    canMove = false;
    forget_hold();
    hide_hint();
    engine::iTween::stop(game_object(), "move");
    move_under(target.game_object());
    transform().set_local_position(at);
}

// The parent changes first, since returningPos is a place under stationaryParet. Nothing is
// awaited here: callers wait 0.4 s themselves before they unlock the tool or move it on.
void DentistChainTool::return_home() {
    if (stationaryParet) move_under(*stationaryParet);
    dentist::move_local(game_object(), returningPos, 0.4f, EaseType::Linear);
    dentist::rotate_local(game_object(), {0, 0, 0}, 0.4f, EaseType::Linear);
}

// The other two axes keep the values they have at the call, so an unfinished return would be
// frozen part of the way; call this once the tool is at rest.
void DentistChainTool::leave_x(float to) {
    engine::Vector3 p = transform().local_position();
    dentist::move_local(game_object(), {to, p.y, p.z}, 0.4f, EaseType::Linear);
}

void DentistChainTool::leave_y(float to) {
    engine::Vector3 p = transform().local_position();
    dentist::move_local(game_object(), {p.x, to, p.z}, 0.4f, EaseType::Linear);
}

// MoveBack starts "MoveBackE" by name, but the base registers no such sequence: each variant has
// to add its own.
void DentistChainTool::register_type() {
    using T = DentistChainTool;
    engine::Registry::instance()
        .add<T>("dentist.DentistChainTool")
        .base<kit::DragTool>()
        .field("returningPos", &T::returningPos)
        .field("canMove", &T::canMove)
        .field("stationaryParet", &T::stationaryParet)
        .field("hintParent", &T::hintParent)
        .field("myPartner", &T::myPartner)
        .method("CanIntract", &T::CanIntract)
        .method("CantIntract", &T::CantIntract)
        .method("ObjectPointerDown", &T::ObjectPointerDown)
        .method("ObjectDrag", &T::ObjectDrag)
        .method("ObjectPointerUp", &T::ObjectPointerUp)
        .method("MoveBack", &T::MoveBack);
}

void GreenDirtCollider::DisableHint() {
    if (hint) hint->set_active(false);
}

void GreenDirtCollider::register_type() {
    engine::Registry::instance()
        .add<GreenDirtCollider>("GreenDirtCollider")
        .field("hint", &GreenDirtCollider::hint)
        .method("DisableHint", &GreenDirtCollider::DisableHint);
}

// ---- laser scraper

YellowDirtTool::YellowDirtTool() {
    targetTag = "YellowDirt";
}

void YellowDirtTool::look(const std::string& sprite) {
    if (imgOfThis) imgOfThis->sprite = engine::Sprite::placeholder(sprite);
}

// The partner is switched off first, so only one scraper works at a time. Turning off the spot's
// collider keeps it from being counted again, while its object stays active because the tool is
// now its child.
void YellowDirtTool::on_target(engine::Collider2D& spot) {
    if (myPartner) myPartner->send_message("CantIntract");
    snap_onto(spot, {137, -58, 0});
    spot.game_object().send_message("DisableHint");
    ++totalDirtCount;
    if (auto* image = spot.get_component<engine::Image>()) image->cross_fade_alpha(0, 2, true);
    spot.set_enabled(false);
    start_sequence("ScratchE");
}

// Ten rounds of two 0.1 s looks take 2 s, the same time the spot needs to fade out, so the laser
// stops as the spot vanishes.
engine::Sequence YellowDirtTool::ScratchE() {
    if (auto* b = SoundController_Dentist::live()) b->PlayLaserSound();
    look(sprite1);
    for (int shown = 0; shown < 10; ++shown) {
        co_await engine::Wait{0.1f};
        look(sprite2);
        co_await engine::Wait{0.1f};
        look(sprite1);
    }
    if (auto* b = SoundController_Dentist::live()) b->StopLaserSound();
    look(sprite1);
    MoveBack();
    if (auto* b = SoundController_Dentist::live()) b->PlayDoneEffectSound();
}

engine::Sequence YellowDirtTool::MoveBackE() {
    co_await engine::Wait{1};
    return_home();
    co_await engine::Wait{0.4f};
    // totalDirtCount went up on contact, so it is 1 or 2 after the first spots and the tool is
    // unlocked for another. At 3 canMove stays false and the tool leaves downwards.
    if (totalDirtCount < 3) {
        canMove = true;
        co_return;
    }
    co_await engine::Wait{0.4f};
    leave_y(-500);
    // The popup needs a GameplayMainManager on nextTool; the message is sent whether or not there
    // is one.
    if (nextTool) {
        if (auto* manager = nextTool->get_component<GameplayMainManager>()) manager->ShowLevelCompletePopup();
        nextTool->send_message("NextToolCoroutineMethod");
    }
}

void YellowDirtTool::register_type() {
    using T = YellowDirtTool;
    engine::Registry::instance()
        .add<T>("YellowDirtTool")
        .base<DentistChainTool>()
        .field("imgOfThis", &T::imgOfThis)
        .field("sprite1", &T::sprite1)
        .field("sprite2", &T::sprite2)
        .sequence("ScratchE", &T::ScratchE)
        .sequence("MoveBackE", &T::MoveBackE);
}

// ---- breaking scraper

YellowDirtTool2::YellowDirtTool2() {
    targetTag = "YellowDirt";
}

// Unlike the laser, this neither counts the spot nor fades it or turns off its collider, so the
// spot is still there for the laser to clear.
void YellowDirtTool2::on_target(engine::Collider2D& spot) {
    if (myPartner) myPartner->send_message("CantIntract");
    snap_onto(spot, {130, -82, 0});
    start_sequence("BreakToolE");
}

engine::Sequence YellowDirtTool2::BreakToolE() {
    co_await engine::Wait{0.1f};
    if (auto* b = SoundController_Dentist::live()) b->PlayScratchSound();
    // Each stroke goes to -82 and down to -102 in 0.4 s, 2 s for all five. snap_onto already put
    // the tool at -82, so the first half of the first stroke is a pause.
    for (int stroke = 0; stroke < 5; ++stroke) {
        engine::Vector3 p = transform().local_position();
        dentist::move_local(game_object(), {p.x, -82, p.z}, 0.2f, EaseType::Linear);
        co_await engine::Wait{0.2f};
        dentist::move_local(game_object(), {p.x, -102, p.z}, 0.2f, EaseType::Linear);
        co_await engine::Wait{0.2f};
    }
    if (part1) dentist::rotate_local(*part1, {0, 0, -23}, 0.5f, EaseType::Linear);
    if (part2) dentist::rotate_local(*part2, {0, 0, 35}, 0.5f, EaseType::Linear);
    if (auto* b = SoundController_Dentist::live()) b->PlayToolBreakSound();
    co_await engine::Wait{0.7f};
    if (part1) dentist::move_local(*part1, {-232, -572, 0}, 1, EaseType::Linear);
    if (part2) dentist::move_local(*part2, {100, -572, 0}, 1, EaseType::Linear);
    co_await engine::Wait{0.8f};
    // The partner is switched on before this object goes inactive, so the handover doesn't depend
    // on the sequence running any further.
    if (myPartner) myPartner->send_message("CanIntract");
    game_object().set_active(false);
}

// No count is checked here: after 1 s in place and 0.4 s of travel the tool is usable again.
// canMove comes last, so it can't be picked up on the way.
engine::Sequence YellowDirtTool2::MoveBackE() {
    co_await engine::Wait{1};
    return_home();
    co_await engine::Wait{0.4f};
    canMove = true;
}

void YellowDirtTool2::register_type() {
    using T = YellowDirtTool2;
    engine::Registry::instance()
        .add<T>("YellowDirtTool2")
        .base<DentistChainTool>()
        .field("part1", &T::part1)
        .field("part2", &T::part2)
        .sequence("BreakToolE", &T::BreakToolE)
        .sequence("MoveBackE", &T::MoveBackE);
}

}  // namespace dentist
