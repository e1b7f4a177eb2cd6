/*
 * Carries the treatment from the syringe to the finished teeth puzzle. The syringe docks in
 * on_target, waits there for a press, and then MoveBackE draws, returns it and either readies it
 * for a second target or calls NextTool. TeethPuzzleTool opens the puzzle panel but does not pass
 * the turn. That is left to PuzzleManager, which counts the pieces reported by PuzzleSmall and
 * calls NextTool after its closing animation.
 */
#include "dentist/teeth/SyringeAndPuzzle.h"

#include "dentist/DentistTween.h"
#include "dentist/frame/Constants_Dentist.h"
#include "dentist/frame/SoundController_Dentist.h"
#include "dentist/teeth/GameplayMainManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"

namespace dentist {

using engine::EaseType;

namespace {

// Gives null both for an empty reference and for an object without an Image, so callers test one
// pointer for either case.
engine::Image* image_of(const engine::Ref<engine::GameObject>& go) {
    return go ? go->get_component<engine::Image>() : nullptr;
}

}  // namespace

// ---- syringe

InjectionTool::InjectionTool() : SlotTool(7) {
    targetTag = "InjectionCollider";
}

// The syringe swaps two child pictures instead of changing a sprite, which is why its constructor
// sets no sprite paths.
void InjectionTool::ShowHandPicture() {
    set_active(stationaryGO, false);
    set_active(moveableGO, true);
}

void InjectionTool::ShowTrayPicture() {
    set_active(moveableGO, false);
    set_active(stationaryGO, true);
}

void InjectionTool::play_pick_up_sound() {
    if (auto* b = bank()) b->PlayButtonTapSound();
}

// Docks the syringe but draws nothing yet: isCollided is what lets ObjectPointerDown accept the
// press. count goes up here, at docking, so MoveBackE already sees the current target included.
void InjectionTool::on_target(engine::Collider2D& target) {
    if (!canMove) return;
    setToolSelected(true);
    otherGO = &target.game_object();
    if (moveableParent) move_under(*moveableParent);
    canMove = false;
    isBegin = false;
    forget_hold();
    engine::Vector3 at = target.transform().local_position();
    dentist::move_local(game_object(), {at.x - 47, at.y - 76, at.z}, 1);
    dentist::rotate_local(game_object(), {0, 0, 330}, 1);
    isCollided = true;
    ++count;
    if (auto* b = bank()) b->InjectionSuction();
    start_sequence("PopE");
}

engine::Sequence InjectionTool::PopE() {
    co_await dentist::pop(game_object());
}

void InjectionTool::ObjectPointerDown() {
    // isPressed keeps repeated taps from starting a second draw on the same target, which would
    // fill the barrel and move the handle twice as fast.
    if (isCollided && !isPressed && gate_open()) {
        isPressed = true;
        start_sequence("MoveBackE");
    }
}

engine::Sequence InjectionTool::MoveBackE() {
    canMove = false;
    if (engine::Image* other = image_of(otherGO)) other->cross_fade_alpha(0, 2, true);
    // 85 steps of 0.02 s take about 1.7 s, raising the fill from 0 to 0.85 and lowering the handle
    // by 85 units. With the 1 s wait that follows, this outlasts the target's 2 s fade, so the
    // target is invisible before it is destroyed.
    for (int i = 0; i < 85; ++i) {
        fillAmountSyrum += 0.01f;
        if (injectionHandle) {
            engine::Vector3 p = injectionHandle->transform().local_position();
            injectionHandle->transform().set_local_position({p.x, p.y - 1, p.z});
        }
        if (engine::Image* syrum = image_of(syrumGO)) syrum->set_fill_amount(fillAmountSyrum);
        co_await engine::Wait{0.02f};
    }
    co_await engine::Wait{1};
    if (otherGO) engine::destroy(otherGO.get());
    set_active(finishParticle, true);
    co_await engine::Wait{2};
    set_active(finishParticle, false);
    ShowTrayPicture();
    dentist::rotate_local(game_object(), {0, 0, 0}, 0.5f);
    // The parent changes before the move because home is a local position. The 1 s wait covers
    // both the 0.5 s turn and the 0.2 s trip.
    if (stationaryParent) move_under(*stationaryParent);
    dentist::move_local(game_object(), home, 0.2f, EaseType::Linear);
    co_await engine::Wait{1};
    if (handCollider) handCollider->set_enabled(false);
    if (auto* b = bank()) b->PlayDoneEffectSound();
    isCollided = false;
    isPressed = false;
    set_pulse(false);
    // After the first target count is 1, so the syringe is unlocked, emptied and its handle put
    // back for another draw. After the second it is 2, and the early return leaves canMove false
    // while the turn passes.
    if (count > 1) {
        canMove = false;
        engine::log_info("Tool done");
        if (auto* m = manager()) m->NextTool();
        co_return;
    }
    canMove = true;
    fillAmountSyrum = 0;
    if (engine::Image* syrum = image_of(syrumGO)) syrum->set_fill_amount(0);
    if (injectionHandle) injectionHandle->transform().set_local_position({0, -46, 0});
}

void InjectionTool::register_type() {
    using T = InjectionTool;
    engine::Registry::instance()
        .add<T>("InjectionTool")
        .base<SlotTool>()
        .field("stationaryGO", &T::stationaryGO)
        .field("moveableGO", &T::moveableGO)
        .field("injectionHandle", &T::injectionHandle)
        .field("syrumGO", &T::syrumGO)
        .sequence("PopE", &T::PopE)
        .sequence("MoveBackE", &T::MoveBackE);
}

void InjectionCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.name() != "InjectionTool" || !hint) return;
    engine::destroy(hint.get());
}

void InjectionCollider::register_type() {
    engine::Registry::instance()
        .add<InjectionCollider>("InjectionCollider")
        .field("hint", &InjectionCollider::hint);
}

// ---- teeth puzzle tool

TeethPuzzleTool::TeethPuzzleTool() : SlotTool(8) {
    targetTag = "TeethPuzzleCollider";
    movableSprite = "Gameplay/ToolsMove/8";
    stationarySprite = "Gameplay/Tray/8";
    canMove = false;
}

// The tool answers a tap, as canMove is false from construction. isClicked lets just one tap open
// the puzzle.
void TeethPuzzleTool::ObjectPointerDown() {
    if (!gate_open() || isClicked) return;
    isClicked = true;
    setToolSelected(true);
    start_sequence("MoveBackE");
}

void TeethPuzzleTool::on_target(engine::Collider2D& target) {
    otherGO = &target.game_object();
    if (moveableParent) move_under(*moveableParent);
    hide_hint();
    // The target's position has to be read before the target is destroyed on the next line.
    dentist::move_local(game_object(), target.transform().local_position(), 1);
    engine::destroy(&target.game_object());
    start_sequence("MoveBackE");
}

engine::Sequence TeethPuzzleTool::MoveBackE() {
    canMove = false;
    if (auto* b = bank()) b->PlayPuttingTeethBackSound();
    set_active(teethPuzzlePanel, true);
    return_to_tray(MyConstants::moveBackSpeedMain, EaseType::Linear);
    co_await engine::Wait{MyConstants::moveBackSpeedMain};
    if (handCollider) handCollider->set_enabled(false);
    set_pulse(false);
}

void TeethPuzzleTool::register_type() {
    using T = TeethPuzzleTool;
    engine::Registry::instance()
        .add<T>("TeethPuzzleTool")
        .base<SlotTool>()
        .field("teethPuzzlePanel", &T::teethPuzzlePanel)
        .sequence("MoveBackE", &T::MoveBackE);
}

// ---- the puzzle

void PuzzleManager::PuzzleComplete() {
    ++count;
    // Seven pieces give 7 > 7, which is false; the eighth starts the finish. finishing_ stops
    // further reports from starting it again.
    if (count > 7 && !finishing_) {
        finishing_ = true;
        start_sequence("PuzzleFinishedE");
    }
}

// The picture fills in 100 steps of 0.01, from 0 to 1. The popup's shrink takes 0.4 s and the wait
// after it 0.5 s, so it is gone before the turn passes. The puzzle's own object is switched off
// last, once nothing remains for this sequence to do.
engine::Sequence PuzzleManager::PuzzleFinishedE() {
    co_await engine::Wait{1};
    for (int i = 0; i < 100; ++i) {
        imageFillAmount += 0.01f;
        if (engine::Image* filled = image_of(filledImageGO)) filled->set_fill_amount(imageFillAmount);
        co_await engine::Wait{0.01f};
    }
    co_await engine::Wait{1.5f};
    if (popUp) dentist::scale_local(*popUp, dentist::uniform(1.2f), 0.2f, EaseType::Linear);
    co_await engine::Wait{0.15f};
    if (popUp) dentist::scale_local(*popUp, {0, 0, 0}, 0.4f, EaseType::Linear);
    co_await engine::Wait{0.5f};
    if (auto* b = SoundController_Dentist::live()) b->PlayGoodJobSound();
    if (auto* m = engine::find_object_of_type<GameplayMainManager>()) {
        m->ActivateBar3();
        m->NextTool();
    }
    co_await engine::Wait{0.2f};
    game_object().set_active(false);
}

void PuzzleManager::register_type() {
    using T = PuzzleManager;
    engine::Registry::instance()
        .add<T>("PuzzleManager")
        .field("popUp", &T::popUp)
        .field("filledImageGO", &T::filledImageGO)
        .method("PuzzleComplete", &T::PuzzleComplete)
        .sequence("PuzzleFinishedE", &T::PuzzleFinishedE);
}

PuzzleSmall::PuzzleSmall() {
    returnTime = 0.4f;
    lockedTag.clear();
    targetTag = "PuzzleBig";
}

void PuzzleSmall::Awake() {
    if (!handCollider) handCollider = get_component<engine::Collider2D>();
    home = transform().local_position();
}

void PuzzleSmall::ShowHandPicture() {
    // The two pictures differ by folder alone: a spriteNumber of "3" loads PuzzleBig/3 in the hand
    // and PuzzleSmall/3 in the tray.
    if (auto* image = get_component<engine::Image>())
        image->sprite = engine::Sprite::placeholder("Gameplay/TeethPuzzle/PuzzleBig/" + spriteNumber);
}

void PuzzleSmall::ShowTrayPicture() {
    if (auto* image = get_component<engine::Image>())
        image->sprite = engine::Sprite::placeholder("Gameplay/TeethPuzzle/PuzzleSmall/" + spriteNumber);
}

void PuzzleSmall::play_pick_up_sound() {
    if (auto* b = SoundController_Dentist::live()) b->PlayButtonTapSound();
}

// A piece and its place are paired by equal object names, so renaming one in the scene without the
// other leaves the piece with no place to go.
bool PuzzleSmall::is_target(const engine::Collider2D& other) const {
    return canMove && other.compare_tag(targetTag) && other.name() == name();
}

// Both colliders are switched off and canMove is cleared, so a placed piece cannot be dragged out
// and its place takes no other.
void PuzzleSmall::on_target(engine::Collider2D& place) {
    canMove = false;
    forget_hold();
    place.set_enabled(false);
    if (handCollider) handCollider->set_enabled(false);
    dentist::move_local(game_object(), place.transform().local_position(), 0.2f);
    start_sequence("PuzzleAttachE");
    if (auto* b = SoundController_Dentist::live()) b->PlayPuttingTeethBackSound();
}

engine::Sequence PuzzleSmall::PuzzleAttachE() {
    // The 0.4 s wait outlasts the 0.2 s slide, so the pop plays in place. Reporting after the pop
    // keeps the finish from starting before the last piece has settled.
    co_await engine::Wait{0.4f};
    co_await dentist::pop(game_object());
    if (puzzleManagerGO)
        if (auto* m = puzzleManagerGO->get_component<PuzzleManager>()) m->PuzzleComplete();
}

void PuzzleSmall::register_type() {
    using T = PuzzleSmall;
    engine::Registry::instance()
        .add<T>("PuzzleSmall")
        .base<kit::DragTool>()
        .field("canMove", &T::canMove)
        .field("spriteNumber", &T::spriteNumber)
        .field("puzzleManagerGO", &T::puzzleManagerGO)
        .method("ObjectBeginDrag", &T::ObjectBeginDrag)
        .method("ObjectDrag", &T::ObjectDrag)
        .method("ObjectEndDrag", &T::ObjectEndDrag)
        .method("ObjectPointerUp", &T::ObjectPointerUp)
        .sequence("PuzzleAttachE", &T::PuzzleAttachE);
}

}  // namespace dentist
