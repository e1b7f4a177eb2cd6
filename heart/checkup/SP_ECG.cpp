/*
 * Animates a heartbeat trace by filling and emptying an image again and again. Normally BringECG
 * slides the monitor in, StartHeatBeat plays the sweeps, and ECGBack slides it out and starts
 * StethBack on the stethoscope, which carries the station on. With _notUseBringBack set, Awake
 * starts the same sequence and its end hands nothing on.
 */
#include "heart/checkup/SP_ECG.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "heart/HeartTween.h"
#include "heart/checkup/SP_Steth.h"

namespace heart {

void SP_ECG::Awake() {
    _steth = engine::find_object_of_type<SP_Steth>();
    _sc = engine::find_object_of_type<SoundController>();
    if (_notUseBringBack) start_sequence(StartHeatBeat());
}

void SP_ECG::BringECG() {
    heart::move_local(game_object(), {0, 0, 0}, 0.5f, engine::EaseType::EaseInOutBack);
    start_sequence(StartHeatBeat());
}

// The first wait outlasts the 0.5 s slide. A sweep is 21 steps of 0.05 s, so three take a little
// over 3 s and 300 over five minutes. Twenty steps fill the trace; the extra one keeps it full
// briefly before it is cleared.
engine::Sequence SP_ECG::StartHeatBeat() {
    co_await engine::Wait{0.6f};
    _sc->PlayHeartBeat();
    int sweeps = _notUseBringBack ? 300 : 3;
    for (int s = 0; s < sweeps; ++s) {
        for (int i = 0; i < 21; ++i) {
            heart_beat->set_fill_amount(heart_beat->fill_amount() + 0.05f);
            co_await engine::Wait{0.05f};
        }
        heart_beat->set_fill_amount(0);
    }
    if (!_notUseBringBack) ECGBack();
}

void SP_ECG::ECGBack() {
    heart::move_local(game_object(), {400, 0, 0}, 0.5f, engine::EaseType::EaseInOutBack);
    _steth->start_sequence("StethBack");
}

void SP_ECG::register_type() {
    engine::Registry::instance()
        .add<SP_ECG>("SP_ECG")
        .field("heart_beat", &SP_ECG::heart_beat)
        .field("_notUseBringBack", &SP_ECG::_notUseBringBack)
        .method("BringECG", &SP_ECG::BringECG)
        .method("ECGBack", &SP_ECG::ECGBack)
        .sequence("StartHeatBeat", &SP_ECG::StartHeatBeat);
}

}  // namespace heart
