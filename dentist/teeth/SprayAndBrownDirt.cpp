/*
 * Runs two treatment tools: a spray that works by itself once it touches its target, and a scraper
 * that the child keeps rubbing. The spray's on_target locks the tool and starts MoveBackE, which
 * ends in finish_slot. The scraper does no fading: BrownDirtCollider fades itself on contact,
 * raises the scraper's proccessedDirtCount and releases the scraper at the eighth patch.
 * SetCorrectSprite then starts the scraper's own ending, and ending_ keeps that to one run.
 */
#include "dentist/teeth/SprayAndBrownDirt.h"

#include "dentist/DentistTween.h"
#include "dentist/frame/Constants_Dentist.h"
#include "dentist/frame/SoundController_Dentist.h"
#include "dentist/teeth/GameplayMainManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"

namespace dentist {

using engine::EaseType;

// ---- spray

SprayTool::SprayTool() : SlotTool(5) {
    targetTag = "SprayCollider";
    movableSprite = "Gameplay/ToolsMove/5";
    stationarySprite = "Gameplay/Tray/5";
}

void SprayTool::play_pick_up_sound() {
    if (auto* b = bank()) b->SprayPick();
}

// Clearing canMove makes a second contact return at the first line, so a spraying run cannot be
// started twice.
void SprayTool::on_target(engine::Collider2D& target) {
    if (!canMove) return;
    setToolSelected(true);
    otherGO = &target.game_object();
    canMove = false;
    isBegin = false;
    forget_hold();
    if (moveableParent) move_under(*moveableParent);
    hide_hint();
    // The target's local position plus an offset becomes the tool's own local position, so both
    // parents must share one space. A target at (100, 200) puts the spray at (173, 90).
    engine::Vector3 at = target.transform().local_position();
    dentist::move_local(game_object(), {at.x + 73, at.y - 110, at.z}, 0.3f, EaseType::Linear);
    dentist::rotate_local(game_object(), {0, 0, 330}, 0.3f, EaseType::Linear);
    if (handCollider) handCollider->set_enabled(false);
    start_sequence("MoveBackE");
}

// The 0.5 s wait outlasts the 0.3 s glide begun in on_target, so the puffs start with the tool in
// place. Four puffs of 0.6 s take 2.4 s before the target is destroyed.
engine::Sequence SprayTool::MoveBackE() {
    canMove = false;
    co_await engine::Wait{0.5f};
    for (int puff = 0; puff < 4; ++puff) {
        if (auto* b = bank()) b->PlaySpraySound();
        set_look(movableSprite);
        set_active(sprayParticle, false);
        co_await engine::Wait{0.3f};
        set_look(sprayingSprite);
        set_active(sprayParticle, true);
        co_await engine::Wait{0.3f};
    }
    if (otherGO) engine::destroy(otherGO.get());
    set_active(sprayParticle, false);
    set_active(finishParticle, true);
    co_await engine::Wait{2};
    set_active(finishParticle, false);
    return_to_tray(MyConstants::moveBackSpeedMain, EaseType::Linear);
    co_await engine::Wait{MyConstants::moveBackSpeedMain};
    finish_slot();
}

void SprayTool::register_type() {
    using T = SprayTool;
    engine::Registry::instance()
        .add<T>("SprayTool")
        .base<SlotTool>()
        .field("sprayParticle", &T::sprayParticle)
        .sequence("MoveBackE", &T::MoveBackE);
}

// ---- brown dirt

BrownDirtRemoverTool::BrownDirtRemoverTool() : SlotTool(6) {
    targetTag = "BrownDirtCollider";
    movableSprite = "Gameplay/ToolsMove/6";
    stationarySprite = "Gameplay/Tray/6";
    handPivot = {0.7f, 0.8f};
}

// isAnimate must be true before ToolAnimationE starts, as the sequence passes it to flip_looks;
// ObjectPointerUp clears it.
void BrownDirtRemoverTool::on_pick_up() {
    if (auto* b = bank()) b->PlayTeethCleaningSound();
    SlotTool::on_pick_up();
    isAnimate = true;
    start_sequence("ToolAnimationE");
}

void BrownDirtRemoverTool::ObjectPointerUp() {
    isAnimate = false;
    SlotTool::ObjectPointerUp();
}

void BrownDirtRemoverTool::on_let_go() {
    SlotTool::on_let_go();
    if (auto* b = bank()) b->StopTeethCleaningSound();
    invoke("SetCorrectSprite", 0.1f);
}

// Leaves canMove and the hold alone, unlike the spray, so one drag can pass over several patches.
void BrownDirtRemoverTool::on_target(engine::Collider2D& target) {
    setToolSelected(true);
    otherGO = &target.game_object();
}

void BrownDirtRemoverTool::SetCorrectSprite() {
    set_pivot({0.5f, 0.5f});
    set_look(stationarySprite);
    if (handCollider) handCollider->set_enabled(false);
    // Two releases close together (the eighth patch's own and the child's) end the slot once.
    if (proccessedDirtCount > 7 && !ending_) {
        ending_ = true;
        canMove = false;
        start_sequence("MoveBackE");
    }
}

// Ends the slot whatever the patch count. SetCorrectSprite may already have started the ending, so
// ending_ is tested again after it.
void BrownDirtRemoverTool::MoveBack() {
    SetCorrectSprite();
    if (!ending_) {
        ending_ = true;
        start_sequence("MoveBackE");
    }
    if (auto* b = bank()) b->StopTeethCleaningSound();
}

engine::Sequence BrownDirtRemoverTool::ToolAnimationE() {
    co_await dentist::flip_looks(get_component<engine::Image>(), movableSprite, scrapingSprite, 0.1f,
                                 isAnimate);
}

engine::Sequence BrownDirtRemoverTool::MoveBackE() {
    canMove = false;
    set_pivot({0.5f, 0.5f});
    set_look(stationarySprite);
    set_active(finishParticle, true);
    co_await engine::Wait{2};
    set_active(finishParticle, false);
    if (handCollider) handCollider->set_enabled(false);
    engine::log_info("doneTool");
    finish_slot();
}

void BrownDirtRemoverTool::register_type() {
    using T = BrownDirtRemoverTool;
    engine::Registry::instance()
        .add<T>("BrownDirtRemoverTool")
        .base<SlotTool>()
        .field("hintParent", &T::hintParent)
        .field("proccessedDirtCount", &T::proccessedDirtCount)
        .method("ObjectPointerUp", &T::ObjectPointerUp)
        .method("SetCorrectSprite", &T::SetCorrectSprite)
        .method("MoveBack", &T::MoveBack)
        .sequence("ToolAnimationE", &T::ToolAnimationE)
        .sequence("MoveBackE", &T::MoveBackE);
}

void BrownDirtCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.name() != "BrownDirtRemoverTool") return;
    engine::log_info("Enter");
    // Set ahead of the early return, so a run still in its 0.1 s wait finds the scraper back and
    // carries on.
    isCollided = true;
    // A re-entry while the fading runs goes on with that run: one patch, one count.
    if (running_ || counted_) return;
    start_sequence("DirtRemoveE");
}

void BrownDirtCollider::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.name() != "BrownDirtRemoverTool") return;
    engine::log_info("Exit");
    isCollided = false;
}

// Thirty steps of 0.1 s need 3 s of contact in total. count and alphaOfImage outlive an
// interrupted run: leaving after 12 steps keeps alpha near 0.76, and the next visit continues with
// step 13.
engine::Sequence BrownDirtCollider::DirtRemoveE() {
    running_ = true;
    auto* image = get_component<engine::Image>();
    for (;;) {
        if (isCollided && count < 30) {
            ++count;
            alphaOfImage -= 0.02f;
            if (image) image->set_color({1, 1, 1, alphaOfImage});
            co_await engine::Wait{0.1f};
        } else if (count < 30) {
            running_ = false;
            co_return;
        } else {
            break;
        }
    }
    // Reached after step 30 even if the scraper left during the last wait. Alpha is then about
    // 0.4, so the rest is cleared in one go below.
    running_ = false;
    counted_ = true;
    if (auto* box = get_component<engine::Collider2D>()) box->set_enabled(false);
    if (hint) hint->set_active(false);
    if (image) image->set_color({1, 1, 1, 0});
    auto* tool =
        brownDirtRemoverToolGO ? brownDirtRemoverToolGO->get_component<BrownDirtRemoverTool>() : nullptr;
    if (!tool) co_return;
    ++tool->proccessedDirtCount;
    // The eighth patch releases the scraper itself, so the ending does not wait for the child to
    // let go.
    if (tool->proccessedDirtCount > 7) tool->ObjectPointerUp();
}

void BrownDirtCollider::register_type() {
    using T = BrownDirtCollider;
    engine::Registry::instance()
        .add<T>("BrownDirtCollider")
        .field("hint", &T::hint)
        .field("brownDirtRemoverToolGO", &T::brownDirtRemoverToolGO)
        .sequence("DirtRemoveE", &T::DirtRemoveE);
}

}  // namespace dentist
