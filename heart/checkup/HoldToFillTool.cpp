/*
 * Turns lasting contact with the target into progress on the shared fill bar. Each physics step of
 * contact starts its own CheckBar, so many of them wait side by side, and the one that finds
 * enough fill starts the subclass's Complete.
 */
#include "heart/checkup/HoldToFillTool.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "heart/Lookup.h"

namespace heart {

void HoldToFillTool::Awake() {
    StationTool::Awake();
    _bar = engine::find_object_of_type<SP_Bar>();
}

void HoldToFillTool::OnTriggerStay2D(engine::Collider2D& other) {
    if (!is_target(other)) return;
    if (!hasCollided) {
        hasCollided = true;
        _bar->BringBar();
        if (hisses()) _sc->PlayOxygenMaskSound();
    }
    start_sequence(CheckBar());
    onContactStep();
}

engine::Sequence HoldToFillTool::CheckBar() {
    co_await engine::Wait{0.31f};
    _bar->start_sequence("LoadBar", 0.01f);
    // Complete has to set BarLoaded early, because CheckBars still waiting will make this same
    // test.
    if (passes(_bar->GetFillAmount()) && !BarLoaded) start_sequence(Complete());
}

void HoldToFillTool::OnTriggerExit2D(engine::Collider2D& other) {
    if (!is_target(other) || _bar->GetFillAmount() >= 1) return;
    _bar->BarBack();
    // Ends the CheckBars still in their 0.31 s lag, which would otherwise add to the emptied bar.
    stop_all_sequences();
    _bar->ClearBar();
    hasCollided = false;
    if (hisses()) _sc->StopOxygenMaskSound();
}

void HoldToFillTool::playOwnParticles() {
    heart::need<engine::ParticleSystem>(heart::child(game_object(), 1)).play();
}

void HoldToFillTool::register_type() {
    engine::Registry::instance()
        .add<HoldToFillTool>("heart.HoldToFillTool")
        .base<StationTool>()
        .sequence("CheckBar", &HoldToFillTool::CheckBar);
}

}  // namespace heart
