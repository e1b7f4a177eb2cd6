/*
 * Runs the needle steps: contact clips the tool, zooms the camera and brings in the timing bar,
 * and a tap then either injects or hurts. Inject ends by awaiting after_inject, where the variants
 * part. The vaccine plays its tweens and completes by itself, while the blood draw only opens the
 * plunger stage; from there PointerDown, PointerUp and Update carry it to BloodInjectionComplete.
 * The timed parts are sequences, so the calls that start them do not wait for the work to end.
 */
#include "levelgames/injection/Needles.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "kit/SetActive.h"
#include "levelgames/injection/InjectionGame.h"
#include "levelgames/injection/LevelUi.h"

namespace Injection {

namespace {

using kit::set_active;

void play_alert() {
    if (engine::Ref<SoundController> bank = SoundController::Instance) bank->PlayEffectsSound(bank->Alert);
}

}  // namespace

void NeedleMechanism::on_first_activation() {
    face("Crying");
}

void NeedleMechanism::on_contact(engine::Collider2D&) {
    if (Tool* t = tool()) t->Clip(true);
    start_sequence(Zoom());
}

engine::Sequence NeedleMechanism::Zoom() {
    co_await engine::Wait{1};
    zoom_to_tool();
    co_await engine::Wait{0.7f};
    if (_PerfectTapBar) _PerfectTapBar->PerfectBarIn();
}

void NeedleMechanism::Tap() {
    // A missing bar counts as a miss, since the green zone cannot be confirmed.
    if (_PerfectTapBar && _PerfectTapBar->_InGreenArea)
        start_sequence(Inject());
    else
        Bump();
}

void NeedleMechanism::Bump() {
    start_sequence(_Bump());
}

engine::Sequence NeedleMechanism::Inject() {
    if (_TweenPostion) {
        _TweenPostion->set_enabled(true);
        _TweenPostion->play_forward();
    }
    // Stops the pointer's tween so that it rests where the tap caught it until the bar leaves.
    if (_PerfectTapBar && _PerfectTapBar->_PointerTween) _PerfectTapBar->_PointerTween->set_enabled(false);
    co_await engine::Wait{1};
    if (_PerfectTapBar) _PerfectTapBar->PerfectBarOut();
    co_await engine::Wait{0.5f};
    // Awaited rather than started, so Inject stays open until the variant's own sequence has
    // ended.
    co_await after_inject();
}

engine::Sequence NeedleMechanism::_Bump() {
    on_miss();
    face("CryAndHurt");
    if (_ItweenPlay) _ItweenPlay->PlayTween();
    if (engine::Ref<CameraShake> shake = CameraShake::Instance) shake->ShakeCamera();
    // Blood appears halfway through the recoil: a duration of 0.6 waits 0.3 s. fabs keeps the wait
    // from going negative, and without a tween it is 0.
    co_await engine::Wait{std::fabs((_ItweenPlay ? _ItweenPlay->duration : 0) / 2)};
    if (_BloodParticle) _BloodParticle->play();
}

void NeedleMechanism::register_type() {
    using N = NeedleMechanism;
    engine::Registry::instance()
        .add<N>("Injection.NeedleMechanism")
        .base<Mechanism>()
        .field("_PerfectTapBar", &N::_PerfectTapBar)
        .field("_TweenPostion", &N::_TweenPostion)
        .field("_ItweenPlay", &N::_ItweenPlay)
        .field("_BloodParticle", &N::_BloodParticle)
        .method("Tap", &N::Tap)
        .method("Bump", &N::Bump);
}

// ---- vaccine

void VaccineInjection::Tap() {
    engine::log_info("Taped");
    NeedleMechanism::Tap();
}

engine::Sequence VaccineInjection::after_inject() {
    if (_InjectingVaccineScale) _InjectingVaccineScale->PlayTween();
    if (_InjectingVaccinePosition) _InjectingVaccinePosition->set_enabled(true);
    // Waits out the position tween, so the smile and the completion come after the movement;
    // without a tween the wait is 0.
    co_await engine::Wait{_InjectingVaccinePosition ? _InjectingVaccinePosition->duration : 0};
    face("Smile");
    co_await engine::Wait{1};
    complete();
}

void VaccineInjection::register_type() {
    using V = VaccineInjection;
    engine::Registry::instance()
        .add<V>("Injection.VaccineInjection")
        .base<NeedleMechanism>()
        .field("_InjectingVaccineScale", &V::_InjectingVaccineScale)
        .field("_InjectingVaccinePosition", &V::_InjectingVaccinePosition);
}

// ---- blood draw

void BloodInjection1::on_miss() {
    play_alert();
}

engine::Sequence BloodInjection1::after_inject() {
    set_active(_DragingMechanism, true);
    if (_intensityBar) _intensityBar->ProgressBarIn();
    // Until this is set Update returns early, so a press made before the needle is in pulls
    // nothing; one still held starts pulling now.
    _BloodTakingStart = true;
    set_active(_TapHint, true);
    co_return;
}

bool BloodInjection1::warning_showing() const {
    return _TofastPanal && _TofastPanal->active_self();
}

void BloodInjection1::PointerDown() {
    if (!BloodTakingComplete) _PointerDown = true;
}

void BloodInjection1::PointerUp() {
    if (BloodTakingComplete) return;
    if (_BloodParticalLooped) _BloodParticalLooped->stop();
    set_active(_TofastPanal, false);
    // Letting go resets the pull but not the blood drawn, which is kept in the scale of _Blood, so
    // a draw can be spread over several pulls.
    Counter = 0;
    _PointerDown = false;
    _OneTime = true;
    if (_intensityBar) _intensityBar->EmptyBar();
}

void BloodInjection1::Update() {
    if (BloodTakingComplete || !_BloodTakingStart || !_PointerDown) return;
    // Grows by 0.3 per second of holding: with _RedZoneCount 0.6 the warning comes after about 2
    // s, and with _maxCount 0.9 the limit after about 3 s.
    Counter += engine::Time::delta_time() * 0.3f;
    if (_intensityBar) _intensityBar->_Fillbar(Counter);
    if (Counter < _maxCount) {
        if (_Handle) {
            engine::Vector3 p = _Handle->transform().local_position();
            _Handle->transform().set_local_position({p.x, p.y + _HandleDownValue, 0});
        }
        if (_Blood) {
            engine::Vector3 s = _Blood->transform().local_scale();
            _Blood->transform().set_local_scale({s.x, s.y + _BloodScaleValue, 0});
        }
        if (Counter > 0.1f) set_active(_TapHint, false);
        // The visible panel doubles as the mark that the warning was given, so sound and particles
        // are not restarted on each frame while it shows.
        if (Counter > _RedZoneCount && !warning_showing()) {
            play_alert();
            if (_BloodParticalLooped) _BloodParticalLooped->play();
            set_active(_TofastPanal, true);
        }
        if (_Blood && _Blood->transform().local_scale().y >= _MaxLiquidScale) {
            // Set before finishing, so Update, PointerDown and PointerUp all stand down from here
            // on.
            BloodTakingComplete = true;
            BloodInjectionComplete();
        }
    } else if (_OneTime) {
        // The cut-off counts as letting go: the player must press again before Update pulls any
        // more.
        _PointerDown = false;
        Counter = 0;
        if (engine::Ref<CameraShake> shake = CameraShake::Instance)
            if (shake->_CameraShake) shake->_CameraShake->PlayTween();
        if (_BloodParticle) _BloodParticle->play();
    }
}

void BloodInjection1::BloodInjectionComplete() {
    if (_BloodParticalLooped) _BloodParticalLooped->stop();
    set_active(_TofastPanal, false);
    if (_intensityBar) _intensityBar->ProgressBarOut();
    complete();
}

void BloodInjection1::register_type() {
    using B = BloodInjection1;
    engine::Registry::instance()
        .add<B>("Injection.BloodInjection1")
        .base<NeedleMechanism>()
        .field("_DragingMechanism", &B::_DragingMechanism)
        .field("_Handle", &B::_Handle)
        .field("_HandleDownValue", &B::_HandleDownValue)
        .field("_Blood", &B::_Blood)
        .field("_BloodScaleValue", &B::_BloodScaleValue)
        .field("_MaxLiquidScale", &B::_MaxLiquidScale)
        .field("_intensityBar", &B::_intensityBar)
        .field("_TapHint", &B::_TapHint)
        .field("_TofastPanal", &B::_TofastPanal)
        .field("_BloodParticalLooped", &B::_BloodParticalLooped)
        .field("_RedZoneCount", &B::_RedZoneCount)
        .field("_maxCount", &B::_maxCount)
        .method("PointerDown", &B::PointerDown)
        .method("PointerUp", &B::PointerUp);
}

}  // namespace Injection
