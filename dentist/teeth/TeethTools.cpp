/*
 * Supplies the shared behaviour of the teeth-scene tools: finding the manager at start and
 * deciding through gate_open whether a tool may act. Slot tools wait until the manager's current
 * number is their own, while free tools need its toolSelected flag to be off. Without a manager
 * both gates stay shut.
 */
#include "dentist/teeth/TeethTools.h"

#include "dentist/frame/Constants_Dentist.h"
#include "dentist/frame/SoundController_Dentist.h"
#include "dentist/teeth/GameplayMainManager.h"
#include "engine/Engine.h"
#include "engine/Reflection.h"

namespace dentist {

TeethBarTool::TeethBarTool() {
    returnTime = MyConstants::moveBackSpeedMain;
    returnEase = engine::EaseType::Linear;
}

void TeethBarTool::Start() {
    _gameplayMainManager = engine::find_object_of_type<GameplayMainManager>();
}

void TeethBarTool::setToolSelected(bool on) const {
    if (auto* m = manager()) m->toolSelected = on;
}

void TeethBarTool::register_type() {
    engine::Registry::instance()
        .add<TeethBarTool>("dentist.TeethBarTool")
        .base<DentistBarTool>()
        .field("_gameplayMainManager", &TeethBarTool::_gameplayMainManager);
}

bool SlotTool::gate_open() const {
    return manager() && manager()->currentSelectedTool == slot;
}

void SlotTool::finish_slot() {
    // A missing bank costs only the sound; the turn still passes.
    if (auto* b = bank()) b->PlayDoneEffectSound();
    set_pulse(false);
    if (auto* m = manager()) m->NextTool();
}

void SlotTool::register_type() {
    engine::Registry::instance().add<SlotTool>("dentist.SlotTool").base<TeethBarTool>();
}

void FreeTool::Start() {
    // The base looks up the manager first, so the gate can answer once the loop runs.
    TeethBarTool::Start();
    start_sequence("Move");
}

bool FreeTool::gate_open() const {
    return manager() && !manager()->toolSelected;
}

void FreeTool::on_pick_up() {
    // The loop stops before the pulse is cleared, or it could switch the pulse on again in the
    // hand.
    stop_sequence("Move");
    set_pulse(false);
    TeethBarTool::on_pick_up();
}

void FreeTool::on_let_go() {
    TeethBarTool::on_let_go();
    // The attention loop, not the let-go, decides when it pulses.
    set_pulse(false);
}

void FreeTool::register_type() {
    engine::Registry::instance().add<FreeTool>("dentist.FreeTool").base<TeethBarTool>();
}

}  // namespace dentist
