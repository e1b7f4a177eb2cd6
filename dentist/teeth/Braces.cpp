/*
 * Carries the cream and the braces onto two points each and animates what those points show. One
 * touch runs two separate halves: the tool's on_target counts the point, lets the variant arrive
 * and starts MoveBackE, while the point's own trigger handler starts an animation on the point.
 * The halves share no state and keep in step only through their wait times, so changing a wait on
 * one side shifts it against the other. Sequences are started by name, so the strings used here
 * must match those given in register_type.
 */
#include "dentist/teeth/Braces.h"

#include "dentist/DentistTween.h"
#include "dentist/frame/Constants_Dentist.h"
#include "dentist/frame/SoundController_Dentist.h"
#include "dentist/teeth/GameplayMainManager.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"

namespace dentist {

using engine::EaseType;

namespace {

// The cream and the braces arrive on a point with a slow pop.
constexpr dentist::PopTimes kPointPop{0.5f, 0.5f, 0.2f, 0.2f, engine::kDefaultEase};

}  // namespace

// ---- the two-point slot design

void BracesStepTool::play_pick_up_sound() {
    if (auto* b = bank()) b->PlayButtonTapSound();
}

void BracesStepTool::show_hint() {
    set_active(hintParent1, true);
    set_active(hintParent2, true);
}

void BracesStepTool::hide_hint() {
    set_active(hintParent1, false);
    set_active(hintParent2, false);
}

// canMove is both the entry check and the lock: it falls on the first contact, so another trigger
// during the work can't raise count again. count goes up before arrive, which therefore already
// sees 1 or 2, and the tool changes parent first because the variants move it in local
// coordinates.
void BracesStepTool::on_target(engine::Collider2D& target) {
    if (!canMove) return;
    canMove = false;
    isBegin = false;
    forget_hold();
    ++count;
    if (handCollider) handCollider->set_enabled(false);
    if (moveableParent) move_under(*moveableParent);
    arrive(target);
    start_sequence("MoveBackE");
}

// After the first point count is 1 and the tool only gets canMove back. After the second it is 2:
// canMove stays false, the finish particle shows for 2 s, and the slot ends before
// after_last_point runs.
engine::Sequence BracesStepTool::MoveBackE() {
    canMove = false;
    co_await work_and_return();
    set_pulse(false);
    if (count < 2) {
        canMove = true;
        co_return;
    }
    set_active(finishParticle, true);
    co_await engine::Wait{2};
    set_active(finishParticle, false);
    finish_slot();
    after_last_point();
}

void BracesStepTool::register_type() {
    using T = BracesStepTool;
    engine::Registry::instance()
        .add<T>("dentist.BracesStepTool")
        .base<SlotTool>()
        .field("hintParent1", &T::hintParent1)
        .field("hintParent2", &T::hintParent2)
        .sequence("MoveBackE", &T::MoveBackE);
}

// ---- cream

BracesCreamTool::BracesCreamTool() : BracesStepTool(11) {
    targetTag = "BracesCreamCollider";
    movableSprite = "Gameplay/ToolsMove/11";
    stationarySprite = "Gameplay/Tray/11";
}

// The goal is the point's local position shifted by (-68, -92): a point at (100, 50) brings the
// tool to (32, -42). The value is used under the tool's own parent, so both parents need the same
// local space.
void BracesCreamTool::arrive(engine::Collider2D& target) {
    setToolSelected(true);
    engine::Vector3 at = target.transform().local_position();
    dentist::move_local(game_object(), {at.x - 68, at.y - 92, at.z}, 0.2f, EaseType::Linear);
    if (auto* b = bank()) b->PlayCreamSound();
}

// The squeezing look shows from 0.3 s to 0.6 s, once the 0.2 s move from arrive is over. The tool
// then stays until 2.6 s, which leaves time for CreamAnimE to begin laying the cream at 1.2 s.
engine::Sequence BracesCreamTool::work_and_return() {
    co_await engine::Wait{0.3f};
    set_look(squeezingSprite);
    co_await engine::Wait{0.3f};
    set_look(movableSprite);
    co_await engine::Wait{2};
    return_to_tray(MyConstants::moveBackSpeedMain, EaseType::Linear);
    co_await engine::Wait{0.5f};
}

void BracesCreamTool::register_type() {
    engine::Registry::instance().add<BracesCreamTool>("BracesCreamTool").base<BracesStepTool>();
}

// ---- braces

BracesTool::BracesTool() : BracesStepTool(12) {
    targetTag = "BracesCollider";
    movableSprite = "Gameplay/ToolsMove/12";
    stationarySprite = "Gameplay/Tray/12";
    followOffset = {0, 15};
}

// The tool's image goes off before the 1 s move starts, so the move is not seen; work_and_return
// switches it on again.
void BracesTool::arrive(engine::Collider2D& target) {
    // Unlike the cream, the braces leave the scene's other tools free.
    if (auto* image = get_component<engine::Image>()) image->set_enabled(false);
    dentist::move_local(game_object(), target.transform().local_position(), 1);
    engine::log_info(std::to_string(count));
    if (auto* b = bank()) b->PlayBrasesSound();
}

// The first wait covers the move begun in arrive. The image comes back 0.5 s into the way home,
// and MoveBackE resumes 1 s after that, 2.5 s in all.
engine::Sequence BracesTool::work_and_return() {
    co_await engine::Wait{1};
    return_to_tray(MyConstants::moveBackSpeedMain, EaseType::Linear);
    co_await engine::Wait{0.5f};
    if (auto* image = get_component<engine::Image>()) image->set_enabled(true);
    if (handCollider) handCollider->set_enabled(false);
    co_await engine::Wait{1};
}

void BracesTool::GamePlayEnd() {
    if (auto* m = manager()) m->GameFinished();
}

void BracesTool::register_type() {
    engine::Registry::instance()
        .add<BracesTool>("BracesTool")
        .base<BracesStepTool>()
        .method("GamePlayEnd", &BracesTool::GamePlayEnd);
}

// ---- points

void BracesPoint::OnTriggerEnter2D(engine::Collider2D& other) {
    // The match is on the object's name, not its tag, so renaming the tool's object in the scene
    // stops the point from reacting.
    if (other.name() != tool_) return;
    set_active(hint, false);
    // With its own collider off the point can't be triggered again, so its animation starts once.
    if (auto* box = get_component<engine::Collider2D>()) box->set_enabled(false);
    engine::log_info(log_);
    start_sequence(animation_);
}

void BracesPoint::register_type() {
    engine::Registry::instance().add<BracesPoint>("dentist.BracesPoint").field("hint", &BracesPoint::hint);
}

engine::Sequence BracesCreamCollider::CreamAnimE() {
    co_await engine::Wait{1.2f};
    if (creamImageGO) co_await dentist::pop(*creamImageGO, kPointPop);
}

void BracesCreamCollider::register_type() {
    using T = BracesCreamCollider;
    engine::Registry::instance()
        .add<T>("BracesCreamCollider")
        .base<BracesPoint>()
        .field("creamImageGO", &T::creamImageGO)
        .sequence("CreamAnimE", &T::CreamAnimE);
}

// Only the pop is awaited. The cream's fade and the tooth's turn and move then start together and
// go on for 3 s after this sequence has ended.
engine::Sequence BracesCollider::BracesAnimE() {
    set_active(timer, true);
    if (bracesImageGO) co_await dentist::pop(*bracesImageGO, kPointPop);
    if (bracesCreamGO)
        if (auto* cream = bracesCreamGO->get_component<engine::Image>()) cream->cross_fade_alpha(0, 3, true);
    if (teethToCorrect) {
        dentist::rotate_local(*teethToCorrect, {0, 0, 0}, 3, EaseType::Linear);
        dentist::move_local(*teethToCorrect, correctPos, 3, EaseType::Linear);
    }
}

void BracesCollider::register_type() {
    using T = BracesCollider;
    engine::Registry::instance()
        .add<T>("BracesCollider")
        .base<BracesPoint>()
        .field("bracesCreamGO", &T::bracesCreamGO)
        .field("bracesImageGO", &T::bracesImageGO)
        .field("teethToCorrect", &T::teethToCorrect)
        .field("correctPos", &T::correctPos)
        .field("timer", &T::timer)
        .sequence("BracesAnimE", &T::BracesAnimE);
}

engine::Sequence BracesTimer::TimerE() {
    auto* image = get_component<engine::Image>();
    co_await engine::Wait{1};
    // The fill is shown before it is raised: from 0, step 67 is the first to show more than 1 (67
    // * 0.015 = 1.005), about 1 s in. The remaining steps hold the ring for roughly another half
    // second.
    for (int i = 0; i < 100; ++i) {
        if (image) image->set_fill_amount(fill);
        fill += 0.015f;
        co_await engine::Wait{0.015f};
    }
    co_await engine::Wait{0.5f};
    // x is read once, from this object and not from the parent, so both slides are measured from
    // the same start: with x = 0 the parent goes to 30 and then to -500.
    float x = transform().local_position().x;
    if (parent) dentist::move_local(*parent, {x + 30, 0, 0}, 0.3f, EaseType::Linear);
    co_await engine::Wait{0.25f};
    if (parent) dentist::move_local(*parent, {x - 500, 0, 0}, 0.5f, EaseType::Linear);
}

void BracesTimer::register_type() {
    using T = BracesTimer;
    engine::Registry::instance()
        .add<T>("BracesTimer")
        .field("fill", &T::fill)
        .field("parent", &T::parent)
        .sequence("TimerE", &T::TimerE);
}

}  // namespace dentist
