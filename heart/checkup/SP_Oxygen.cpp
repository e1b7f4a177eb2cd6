/*
 * Takes the mask from a full bar to the next tool. Complete fixes the mask on the face and starts
 * OxygenBack, which then runs beside it: the first puts the bar and the hint away after 0.5 s,
 * while the second lets the patient breathe, returns the mask and enables tool 1.
 */
#include "heart/checkup/SP_Oxygen.h"

#include "engine/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"

namespace heart {

void SP_Oxygen::HintDhekaDO() {
    heart::move_local(game_object(), {53, -685, 0}, 0.02f);
    HintObject->set_active(true);
}

void SP_Oxygen::onContactStep() {
    if (Hint_Drag) Hint_Drag->set_active(false);
}

engine::Sequence SP_Oxygen::Complete() {
    _manager->DisbaleHint(0);
    BarLoaded = true;
    playOwnParticles();
    _sc->BreathWhenOxygen->play();
    setColliderEnabled(false);
    game_object().set_tag("Untagged");
    transform().set_parent(&oxygen_collider->transform());
    heart::move_local(game_object(), {0, 0, 0}, 0.2f);
    startPop(game_object());
    // Started before the wait below, so the 3.5 s of breathing count from the fixing of the mask,
    // not from the bar leaving.
    start_sequence(OxygenBack());
    co_await engine::Wait{0.5f};
    _bar->BarBack();
    HintObject->set_active(false);
}

engine::Sequence SP_Oxygen::OxygenBack() {
    co_await engine::Wait{3.5f};
    // The particle system has to sit on the mask's second child.
    heart::need<engine::ParticleSystem>(heart::child(game_object(), 1)).stop();
    _sc->StopOxygenMaskSound();
    _sc->BreathWhenOxygen->stop();
    _manager->PlayFinishParticles(oxygen_collider.get());
    transform().set_parent(&bottom_tray->transform());
    heart::move_local(game_object(), home, 0.3f);
    // Just longer than the 0.3 s move, so the tray picture appears once the mask has arrived.
    co_await engine::Wait{0.31f};
    ShowTrayPicture();
    _manager->EnableTool(1);
}

void SP_Oxygen::register_type() {
    engine::Registry::instance()
        .add<SP_Oxygen>("SP_Oxygen")
        .base<HoldToFillTool>()
        .field("oxygen_collider", &SP_Oxygen::oxygen_collider)
        .field("Hint_Drag", &SP_Oxygen::Hint_Drag)
        .sequence("OxygenBack", &SP_Oxygen::OxygenBack);
}

}  // namespace heart
