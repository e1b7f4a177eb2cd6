/*
 * Fixes the stethoscope on the chest, hands over to the ECG monitor and later brings the
 * stethoscope back. Complete ends by calling BringECG, and the monitor starts StethBack by its
 * registered name when its sweeps are over, so the two classes call each other in turn.
 */
#include "heart/checkup/SP_Steth.h"

#include "engine/Reflection.h"
#include "heart/HeartTween.h"
#include "heart/checkup/SP_ECG.h"

namespace heart {

void SP_Steth::BeginDrag() {
    StationTool::BeginDrag();
    // Also on the attached stethoscope, whose drag is ignored.
    HintDhekaDO();
}

void SP_Steth::HintDhekaDO() {
    heart::move_local(*HintObject, {-83, -28, 0}, 0.02f);
    HintObject->set_active(true);
}

engine::Sequence SP_Steth::Complete() {
    BarLoaded = true;
    _manager->DisbaleHint(1);
    setColliderEnabled(false);
    game_object().set_tag("Untagged");
    transform().set_parent(&steth_collider->transform());
    SoundController::_sc->PlayStethoscopeFix();
    SoundController::_sc->GruntOnHeartCheck->play();
    heart::move_local(game_object(), {-83, -28, 0}, 0.2f);
    HintObject->set_active(false);
    startPop(game_object());
    co_await engine::Wait{0.5f};
    _bar->BarBack();
    // The bar takes 0.4 s to slide out, so it is gone before the monitor comes in.
    co_await engine::Wait{0.5f};
    _ecg->BringECG();
}

engine::Sequence SP_Steth::StethBack() {
    // Covers the monitor's 0.5 s slide out, which ECGBack begins just before starting this
    // sequence.
    co_await engine::Wait{0.6f};
    _manager->PlayFinishParticles(steth_collider.get());
    transform().set_parent(&bottom_tray->transform());
    heart::move_local(game_object(), home, 0.3f);
    co_await engine::Wait{0.3f};
    ShowTrayPicture();
    _manager->EnableTool(2);
}

void SP_Steth::register_type() {
    engine::Registry::instance()
        .add<SP_Steth>("SP_Steth")
        .base<HoldToFillTool>()
        .field("steth_collider", &SP_Steth::steth_collider)
        .field("_ecg", &SP_Steth::_ecg)
        .sequence("StethBack", &SP_Steth::StethBack);
}

}  // namespace heart
