/*
 * Runs the gum-injury treatment as a chain of dragged tools, each starting the next by a message
 * sent by name. The scanner opens the popup, the scraper clears the green spots, the gel tube
 * fills the wound, and the needle stitches it and closes the popup. In each tool on_target takes
 * the hit, and timed sequences then play the effect, bring the tool home and pass the chain on. A
 * tool can be used while canMove is set; totalDirtCount and stitchCount decide when the repeated
 * steps are done.
 */
#include "dentist/teeth/GumPopup.h"

#include "dentist/DentistTween.h"
#include "dentist/frame/SoundController_Dentist.h"
#include "dentist/teeth/GameplayMainManager.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/iTween.h"
#include "kit/SetActive.h"

namespace dentist {

using engine::EaseType;
using kit::set_active;

namespace {

// An unset link is skipped without a log line, so the chain simply goes no further from there.
void send(const engine::Ref<engine::GameObject>& to, const char* message) {
    if (to) to->send_message(message);
}

}  // namespace

// ---- scanner

FirstTool::FirstTool() {
    targetTag = "FirstToolCollider";
    followOffset = {30, 0};
}

// Level n plays index n - 2, so the scanner works in level 2. Elsewhere it sends the closing
// message first and then switches itself off.
void FirstTool::Start() {
    if (GameplayMainManager::currentLevelIndex == 0) {
        CanIntract();
        return;
    }
    send(nextTool, "DisableGumInjuryPopup");
    game_object().set_active(false);
}

void FirstTool::CanIntract() {
    canMove = true;
    set_pulse(true);
}

// Hand collider and canMove go off at the first contact, because MoveBackE runs for six seconds
// and a second hit must not start it again.
void FirstTool::on_target(engine::Collider2D& /*target*/) {
    if (handCollider) handCollider->set_enabled(false);
    canMove = false;
    forget_hold();
    start_sequence("MoveBackE");
}

// Timeline from the hit: 1 s on the mouth, 4 s of scan picture and sound, 1 s of fade, then the
// popup at 6 s. The bank is asked for again after each wait, since it may have gone in the
// meantime.
engine::Sequence FirstTool::MoveBackE() {
    co_await engine::Wait{1};
    return_home();
    set_active(firstToolImage, true);
    if (auto* b = SoundController_Dentist::live()) b->Scanner(true);
    co_await engine::Wait{4};
    if (firstToolImage)
        if (auto* image = firstToolImage->get_component<engine::Image>()) image->cross_fade_alpha(0, 1, true);
    co_await engine::Wait{1};
    if (auto* b = SoundController_Dentist::live()) b->Scanner(false);
    set_active(firstToolImage, false);
    send(nextTool, "EnableGumInjuryPopup");
}

void FirstTool::register_type() {
    using T = FirstTool;
    // MoveBackE is started by its registered name, so this string and the one in start_sequence
    // have to change together.
    engine::Registry::instance()
        .add<T>("FirstTool")
        .base<DentistChainTool>()
        .field("firstToolImage", &T::firstToolImage)
        .sequence("MoveBackE", &T::MoveBackE);
}

// ---- green scraper

GreenDirtTool::GreenDirtTool() {
    targetTag = "GreenDirt";
}

void GreenDirtTool::play_pick_up_sound() {
    if (auto* b = SoundController_Dentist::live()) b->PlayScrapPick();
}

// The spot is counted at the hit, before any scraping, and its collider goes off so that it counts
// once. MoveBackE later reads the count to see whether a spot is left.
void GreenDirtTool::on_target(engine::Collider2D& spot) {
    snap_onto(spot, {38, -121, 0});
    spot.game_object().send_message("DisableHint");
    ++totalDirtCount;
    if (auto* image = spot.get_component<engine::Image>()) image->cross_fade_alpha(0, 2, true);
    spot.set_enabled(false);
    start_sequence("ScratchE");
}

// Five strokes of 0.2 s down and 0.2 s up make 2 s, just the time the spot takes to fade. Each
// wait equals its move, so one tween ends before the next begins.
engine::Sequence GreenDirtTool::ScratchE() {
    if (auto* b = SoundController_Dentist::live()) b->ScratchSound(true);
    for (int stroke = 0; stroke < 5; ++stroke) {
        engine::Vector3 p = transform().local_position();
        dentist::move_local(game_object(), {p.x, -121, p.z}, 0.2f, EaseType::Linear);
        co_await engine::Wait{0.2f};
        dentist::move_local(game_object(), {p.x, -141, p.z}, 0.2f, EaseType::Linear);
        co_await engine::Wait{0.2f};
    }
    if (auto* b = SoundController_Dentist::live()) b->ScratchSound(false);
    MoveBack();
    if (auto* b = SoundController_Dentist::live()) b->PlayDoneEffectSound();
}

engine::Sequence GreenDirtTool::MoveBackE() {
    co_await engine::Wait{1};
    return_home();
    co_await engine::Wait{0.4f};
    // After the first and second spot the count is 1 or 2 and the scraper is armed again; at 3 it
    // falls through, leaves and wakes both followers.
    if (totalDirtCount < 3) {
        canMove = true;
        co_return;
    }
    leave_y(-450);
    send(nextTool1, "CanIntract");
    send(nextTool2, "CanIntract");
}

void GreenDirtTool::register_type() {
    using T = GreenDirtTool;
    // The int is spelled out for totalDirtCount because that member is inherited, so its member
    // pointer belongs to the base class.
    engine::Registry::instance()
        .add<T>("GreenDirtTool")
        .base<DentistChainTool>()
        .field<int>("totalDirtCount", &T::totalDirtCount)
        .field("nextTool1", &T::nextTool1)
        .field("nextTool2", &T::nextTool2)
        .sequence("ScratchE", &T::ScratchE)
        .sequence("MoveBackE", &T::MoveBackE);
}

// ---- gel tube

GumFillingTool::GumFillingTool() {
    targetTag = "GelCollider";
    followOffset = {30, 0};
}

// A second call sets the same flag and slides to the same place, so Start and a message from
// another tool may both reach it.
void GumFillingTool::CanIntract() {
    canMove = true;
    set_pulse(true);
    dentist::move_local(game_object(), {213, 94, 0}, 0.4f, EaseType::Linear);
}

// show_hint is empty for this tool, so the hint comes on here, and only after may_follow has
// agreed.
void GumFillingTool::Drag() {
    if (!may_follow()) return;
    set_active(hintParent, true);
    follow_pointer();
}

void GumFillingTool::on_target(engine::Collider2D& gel) {
    snap_onto(gel, {0, 0, 0});
    transform().set_local_euler_angles({0, 0, 0});
    if (engine::Transform* first = gel.transform().get_child(0)) first->game_object().set_active(true);
    start_sequence("MoveBackE");
}

engine::Sequence GumFillingTool::MoveBackE() {
    if (auto* b = SoundController_Dentist::live()) b->PlayTeethFillingSound();
    co_await engine::Wait{6};
    if (auto* b = SoundController_Dentist::live()) b->StopTeethFillingSound();
    // Off and then on forces a fresh activation even if the particles were already active.
    set_active(finishParticle, false);
    set_active(finishParticle, true);
    if (auto* b = SoundController_Dentist::live()) b->PlayDoneEffectSound();
    engine::log_info("CodeExecute");
    return_home();
    co_await engine::Wait{0.4f};
    // The tube leaves, the gel starts its 1 s fade and the needle is called in the same step; the
    // needle does not wait for the fade.
    leave_x(-507);
    if (imgGel) imgGel->cross_fade_alpha(0, 1, true);
    send(nextTool, "CanIntract");
}

void GumFillingTool::register_type() {
    using T = GumFillingTool;
    // The inherited hintParent is registered as "hint", so scene data has to use that name.
    engine::Registry::instance()
        .add<T>("GumFillingTool")
        .base<DentistChainTool>()
        .field<engine::Ref<engine::GameObject>>("hint", &T::hintParent)
        .field("imgGel", &T::imgGel)
        .field("finishParticle", &T::finishParticle)
        .sequence("MoveBackE", &T::MoveBackE);
}

// ---- needle

SewTool::SewTool() {
    targetTag = "GumStitch";
    followOffset = {30, 0};
}

// An index outside the list is logged instead of read, so a short list shows no further point.
void SewTool::show_point(int index) {
    if (index >= 0 && index < static_cast<int>(cutColliders.size())) {
        set_active(cutColliders[index], true);
        return;
    }
    engine::log_warning("SewTool: no stitch point " + std::to_string(index));
}

void SewTool::CanIntract() {
    canMove = true;
    set_pulse(true);
    dentist::move_local(game_object(), {282, 311, 0}, 0.4f, EaseType::Linear);
    show_point(0);
}

// stitchCount is the index of the point being sewn. The first hit takes sprite 0, raises the count
// to 1 and shows point 1; the sixth takes sprite 5, raises it to 6 and ends the work. A missing
// sprite leaves the cut's picture as it was but still counts the stitch.
void SewTool::on_target(engine::Collider2D& point) {
    if (auto* b = SoundController_Dentist::live()) b->PlayStitchSound();
    canMove = false;
    point.game_object().set_active(false);
    if (imgCut && stitchCount >= 0 && stitchCount < static_cast<int>(cutSprite.size()))
        imgCut->sprite = engine::Sprite::placeholder(cutSprite[stitchCount]);
    ++stitchCount;
    if (stitchCount > 5) {
        forget_hold();
        start_sequence("MoveBackE");
        if (auto* b = SoundController_Dentist::live()) b->PlayDoneEffectSound();
        return;
    }
    show_point(stitchCount);
    start_sequence("CanMoveE");
}

engine::Sequence SewTool::CanMoveE() {
    co_await engine::Wait{0.5f};
    canMove = true;
}

// canMove stays off from the last stitch on. The popup is closed last, 1.4 s later, so the
// particles and the needle's way home can be seen first.
engine::Sequence SewTool::MoveBackE() {
    set_active(finishParticle, false);
    set_active(finishParticle, true);
    co_await engine::Wait{1};
    return_home();
    co_await engine::Wait{0.4f};
    leave_x(-507);
    send(nextTool, "DisableGumInjuryPopup");
}

void SewTool::register_type() {
    using T = SewTool;
    engine::Registry::instance()
        .add<T>("SewTool")
        .base<DentistChainTool>()
        .field("imgCut", &T::imgCut)
        .field("cutSprite", &T::cutSprite)
        .field("cutColliders", &T::cutColliders)
        .field("stitchCount", &T::stitchCount)
        .field("finishParticle", &T::finishParticle)
        .sequence("CanMoveE", &T::CanMoveE)
        .sequence("MoveBackE", &T::MoveBackE);
}

}  // namespace dentist
