/*
 * Lets the player rub the yellow layer off the teeth and passes the turn when enough teeth are
 * done. The brush handles its paste, look, sound and return, while each yellow layer counts the
 * touches it receives. A layer that is finished calls OneTeethProcess on the brush, and that call
 * is the only way a tooth gets counted. The fourth one starts MoveBackE, which ends with the
 * manager's NextTool.
 */
#include "dentist/teeth/Brush.h"

#include "dentist/frame/Constants_Dentist.h"
#include "dentist/frame/SoundController_Dentist.h"
#include "dentist/teeth/GameplayMainManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"

namespace dentist {

// ---- brush

TeethBrushTool::TeethBrushTool() : SlotTool(3) {
    targetTag = "TeethYellownessCollider";
    movableSprite = "Gameplay/ToolsMove/3";
    stationarySprite = "Gameplay/Tray/3-1";
}

// This asks SlotTool's gate directly, because the brush's own gate_open is false for as long as
// isFirst is set and would block the very tap that opens the panel.
void TeethBrushTool::ObjectPointerDown() {
    if (!isFirst || !SlotTool::gate_open()) return;
    setToolSelected(true);
    set_active(toothPastePanel, true);
    if (auto* b = bank()) {
        b->PlayButtonTapSound();
        b->PlayPopupWooshSound();
    }
    if (auto* m = manager()) m->DisableGreenOxygen();
    set_pulse(false);
    invoke("SetToothpaste", 4);
}

// Clearing isFirst is what lets gate_open pass, so the brush can't be used before its paste is on.
void TeethBrushTool::SetToothpaste() {
    isFirst = false;
    set_look(stationarySprite);
}

void TeethBrushTool::on_target(engine::Collider2D& /*tooth*/) {
    if (moveableParent) move_under(*moveableParent);
    isCollidedWithTeeth = true;
    set_look(brushingSprite);
    auto* b = bank();
    // The sound is started only when it isn't already playing, so moving quickly from tooth to
    // tooth doesn't restart it.
    if (b && !(b->_teethBrush && b->_teethBrush->is_playing())) b->PlayTeethBrushSound();
}

void TeethBrushTool::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.compare_tag(targetTag)) return;
    isCollidedWithTeeth = false;
    start_sequence("ParticleDisableE");
}

void TeethBrushTool::OneTeethProcess() {
    start_sequence("OneTeethProcessE");
}

// The trigger is off for 1 s after each tooth. The count is checked after canMove is given back,
// so on the fourth tooth MoveBackE has the last word and takes it away again.
engine::Sequence TeethBrushTool::OneTeethProcessE() {
    if (handCollider) handCollider->set_enabled(false);
    co_await engine::Wait{1};
    if (handCollider) handCollider->set_enabled(true);
    canMove = true;
    ++processedTeethCount;
    engine::log_info("processed " + std::to_string(processedTeethCount));
    if (processedTeethCount > 3) start_sequence("MoveBackE");
}

// The 1 s delay bridges short gaps: if the brush leaves one tooth and touches the next 0.4 s
// later, the flag is true again when it is read here and the sound goes on.
engine::Sequence TeethBrushTool::ParticleDisableE() {
    co_await engine::Wait{1};
    if (!isCollidedWithTeeth)
        if (auto* b = bank()) b->StopTeethBrushSound();
}

engine::Sequence TeethBrushTool::MoveBackE() {
    canMove = false;
    isBegin = false;
    forget_hold();
    return_to_tray(MyConstants::moveBackSpeedMain, engine::EaseType::Linear);
    // Waiting out the travel time makes the done sound and the next tool come as the brush
    // arrives.
    co_await engine::Wait{MyConstants::moveBackSpeedMain};
    if (auto* b = bank()) b->PlayDoneEffectSound();
    set_pulse(false);
    if (auto* b = bank()) b->StopTeethBrushSound();
    if (auto* m = manager()) m->NextTool();
}

void TeethBrushTool::register_type() {
    using T = TeethBrushTool;
    engine::Registry::instance()
        .add<T>("TeethBrushTool")
        .base<SlotTool>()
        .field("toothPastePanel", &T::toothPastePanel)
        .field("isFirst", &T::isFirst)
        .field("processedTeethCount", &T::processedTeethCount)
        .method("SetToothpaste", &T::SetToothpaste)
        .method("OneTeethProcess", &T::OneTeethProcess)
        .sequence("OneTeethProcessE", &T::OneTeethProcessE)
        .sequence("ParticleDisableE", &T::ParticleDisableE)
        .sequence("MoveBackE", &T::MoveBackE);
}

// ---- yellow layer

void TeethYellowness::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("TeethBrush") || collisionCount > 80) return;
    ++collisionCount;
    imgAlpha -= 0.007f;
    if (auto* image = get_component<engine::Image>()) image->set_color({1, 1, 1, imgAlpha});
    if (bubbleParticle) bubbleParticle->set_active(true);
    // The 21st touch gets here with imgAlpha at about 0.853 (1 - 21 * 0.007), so the layer is
    // still well visible and TeethCleanE clears the rest at once. isFinished keeps a later touch
    // from counting the tooth twice.
    if (collisionCount > 20 && !isFinished) {
        isFinished = true;
        ++collisionCount;
        start_sequence("TeethCleanE");
    }
}

void TeethYellowness::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.compare_tag("TeethBrush")) start_sequence("DisableBubbleE");
}

// The brush is told after 0.5 s, while the layer still exists. Destroying the layer comes last,
// since the sequence and the particle's 2 s show depend on it.
engine::Sequence TeethYellowness::TeethCleanE() {
    if (auto* image = get_component<engine::Image>()) image->set_color({1, 1, 1, 0});
    co_await engine::Wait{0.5f};
    if (teethBrushToolGO)
        if (auto* brush = teethBrushToolGO->get_component<TeethBrushTool>()) brush->OneTeethProcess();
    if (finishParticle) finishParticle->set_active(true);
    co_await engine::Wait{2};
    if (finishParticle) finishParticle->set_active(false);
    engine::destroy(&game_object());
}

engine::Sequence TeethYellowness::DisableBubbleE() {
    co_await engine::Wait{2};
    if (bubbleParticle) bubbleParticle->set_active(false);
}

void TeethYellowness::register_type() {
    using T = TeethYellowness;
    engine::Registry::instance()
        .add<T>("TeethYellowness")
        .field("collisionCount", &T::collisionCount)
        .field("finishParticle", &T::finishParticle)
        .field("bubbleParticle", &T::bubbleParticle)
        .field("teethBrushToolGO", &T::teethBrushToolGO)
        .sequence("TeethCleanE", &T::TeethCleanE)
        .sequence("DisableBubbleE", &T::DisableBubbleE);
}

}  // namespace dentist
