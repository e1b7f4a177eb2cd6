/*
 * Plays the three check-up measurements. Contact with the target starts a tool's Work sequence,
 * whose waits pace the face, camera and tweens before the report card opens and complete() ends
 * the step. The stethoscope and thermometer run through on their own once touched. Blood pressure
 * stops after attaching the cuff and zooming in; Press then drives it, one squeeze at a time,
 * until enough squeezes start Complete.
 */
#include "levelgames/injection/CheckUp.h"

#include "engine/Reflection.h"
#include "levelgames/injection/InjectionGame.h"
#include "levelgames/injection/LevelUi.h"
#include "levelgames/injection/ReportManager.h"

namespace Injection {

namespace {

void open_report(ReportManager::ReportType type) {
    // With no report manager present the card is skipped, and the calling sequence still carries
    // on to its end.
    if (engine::Ref<ReportManager> r = ReportManager::Instance) r->SetReport(type);
}

// A missing tween counts as zero length, so waits built on it shrink but never fail.
float duration(const engine::Ref<ITweenPlay>& t) {
    return t ? t->duration : 0;
}

}  // namespace

void CheckUpMechanism::hide_drag_hint() {
    if (_DragHint) _DragHint->set_active(false);
}

void CheckUpMechanism::register_type() {
    engine::Registry::instance()
        .add<CheckUpMechanism>("Injection.CheckUpMechanism")
        .base<Mechanism>()
        .field("_DragHint", &CheckUpMechanism::_DragHint);
}

// ---- stethoscope

void StethoscopeMachanism::on_first_activation() {
    if (_Monitor) _Monitor->set_enabled(true);
    face("Irritated");
}

void StethoscopeMachanism::on_contact(engine::Collider2D&) {
    start_sequence(Work());
}

engine::Sequence StethoscopeMachanism::Work() {
    if (_Line) _Line->set_enabled(true);
    // Turned off at contact so that the tool's movement does not run on during the measurement.
    if (_toolMovement) _toolMovement->set_enabled(false);
    hide_drag_hint();
    if (Tool* t = tool()) t->Clip(false);
    co_await engine::Wait{0.7f};
    normal_face();
    co_await engine::Wait{1};
    camera_home();
    co_await engine::Wait{2};
    if (_Monitor) _Monitor->play_reverse();
    if (_Line) _Line->set_enabled(false);
    if (_LineRender) _LineRender->set_active(false);
    open_report(ReportManager::ReportType::SthethoScope);
    // The card opens 3.7 s after contact. The step then waits for the monitor to slide back plus 2
    // s: with a 1 s slide, it completes 6.7 s after contact.
    co_await engine::Wait{(_Monitor ? _Monitor->duration : 0) + 2};
    complete();
}

void StethoscopeMachanism::register_type() {
    using S = StethoscopeMachanism;
    engine::Registry::instance()
        .add<S>("Injection.StethoscopeMachanism")
        .base<CheckUpMechanism>()
        .field("_toolMovement", &S::_toolMovement)
        .field("_Monitor", &S::_Monitor)
        .field("_Line", &S::_Line)
        .field("_LineRender", &S::_LineRender);
}

// ---- thermometer

void ThermometerMechanism::on_first_activation() {
    face("Irritated");
}

void ThermometerMechanism::on_contact(engine::Collider2D&) {
    start_sequence(Work());
}

engine::Sequence ThermometerMechanism::Work() {
    hide_drag_hint();
    if (Tool* t = tool()) t->Clip(false);
    co_await engine::Wait{0.7f};
    normal_face();
    if (_ToolSprite) _ToolSprite->sprite = _ClipedSprite;
    co_await engine::Wait{1};
    play(_Liquid);
    // The particles start halfway through the liquid's rise and outlast it. For a 2 s rise they
    // run from 1 s to 3.5 s after it begins, and the card opens 5.9 s after contact.
    co_await engine::Wait{duration(_Liquid) / 2};
    if (_BoilingParticle) _BoilingParticle->set_active(true);
    co_await engine::Wait{duration(_Liquid) + 0.5f};
    if (_BoilingParticle) _BoilingParticle->set_active(false);
    camera_home();
    co_await engine::Wait{0.7f};
    open_report(ReportManager::ReportType::temprature);
    co_await engine::Wait{3};
    complete();
}

void ThermometerMechanism::register_type() {
    using T = ThermometerMechanism;
    engine::Registry::instance()
        .add<T>("Injection.ThermometerMechanism")
        .base<CheckUpMechanism>()
        .field("_Liquid", &T::_Liquid)
        .field("_ToolSprite", &T::_ToolSprite)
        .field("_ClipedSprite", &T::_ClipedSprite)
        .field("_BoilingParticle", &T::_BoilingParticle);
}

// ---- blood pressure

void BpMechanism::on_contact(engine::Collider2D&) {
    start_sequence(Work());
}

// Only sets up the measurement: the moving pump is hidden and the attached cuff shown in its
// place. complete() is not called here, since the squeezes have still to come.
engine::Sequence BpMechanism::Work() {
    hide_drag_hint();
    if (Tool* t = tool()) t->HintActivate(false);
    if (_MovingPump) _MovingPump->set_enabled(false);
    if (_AttachedBp) _AttachedBp->set_active(true);
    if (engine::Ref<SoundController> bank = SoundController::Instance) bank->PlayToolSound(bank->Bp_Attached);
    co_await engine::Wait{0.8f};
    zoom_to_tool();
}

void BpMechanism::Press() {
    start_sequence(squeeze());
}

engine::Sequence BpMechanism::squeeze() {
    // A press that arrives during a squeeze is dropped, not queued.
    if (!canPress) co_return;
    if (engine::Ref<SoundController> bank = SoundController::Instance)
        bank->PlayToolEffectsSound(bank->_BpPress);
    face("Irritated");
    // Locked before the first wait, so the 0.65 s squeeze cannot overlap another one.
    canPress = false;
    play(_PumpTween);
    if (_Pump) _Pump->sprite = _PumpPressed;
    play(_Needle);
    play(_PadTween);
    co_await engine::Wait{0.65f};
    if (_Pump) _Pump->sprite = _PumpUnpressed;
    normal_face();
    ++_numberOfPressed;
    // With a total of 3, the first two squeezes unlock the bulb again; the third leaves it locked
    // and starts Complete, so the ending cannot be started twice.
    if (_numberOfPressed < totalNUmberOfPress)
        canPress = true;
    else
        start_sequence(Complete());
}

engine::Sequence BpMechanism::Complete() {
    play(_AttachedBpTween);
    co_await engine::Wait{1};
    open_report(ReportManager::ReportType::Bp);
    co_await engine::Wait{1};
    // The cuff stays on for one more second after the card opens, then is hidden as the step ends.
    WorkComplete();
}

void BpMechanism::WorkComplete() {
    if (_AttachedBp) _AttachedBp->set_active(false);
    complete();
}

void BpMechanism::register_type() {
    using B = BpMechanism;
    engine::Registry::instance()
        .add<B>("Injection.BpMechanism")
        .base<CheckUpMechanism>()
        .field("_AttachedBp", &B::_AttachedBp)
        .field("_AttachedBpTween", &B::_AttachedBpTween)
        .field("_MovingPump", &B::_MovingPump)
        .field("_Pump", &B::_Pump)
        .field("_PumpPressed", &B::_PumpPressed)
        .field("_PumpUnpressed", &B::_PumpUnpressed)
        .field("_PumpTween", &B::_PumpTween)
        .field("_Needle", &B::_Needle)
        .field("_PadTween", &B::_PadTween)
        .field("canPress", &B::canPress)
        .field("totalNUmberOfPress", &B::totalNUmberOfPress)
        .method("Press", &B::Press);
}

}  // namespace Injection
