/*
 * Drives the injection levels' sliding bars. A FillBar works only between ProgressBarIn and
 * ProgressBarOut: callers change value, and Update moves the visible fill toward it frame by
 * frame, with follows_down deciding whether it may fall. PerfectTapBar slides in first, then
 * starts its pointer and compares the pointer's height with the green range until PerfectBarOut.
 * Both disable their tweens only after the reverse slide has had its full duration.
 */
#include "levelgames/injection/Bars.h"

#include <string>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Reflection.h"
#include "kit/SetActive.h"

namespace Injection {

namespace {

using kit::set_active;

// Enabling comes first because the slide-out sequences leave these tweens disabled. A missing
// tween is skipped.
void enable_and_play(const engine::Ref<engine::TweenPosition>& tween, bool forward) {
    if (!tween) return;
    tween->set_enabled(true);
    tween->play(forward);
}

}  // namespace

void FillBar::ProgressBarIn() {
    engine::log_info("Progress bar IN");
    _ProgressBarIn = true;
    enable_and_play(_ProgressBar, true);
}

void FillBar::ProgressBarOut() {
    engine::log_info("Progress bar Out");
    // Target and fill are both cleared at once, so the bar leaves empty and the next slide-in
    // starts from zero.
    value = 0;
    if (_FillArea) _FillArea->set_fill_amount(0);
    _ProgressBarIn = false;
    if (_ProgressBar) _ProgressBar->play_reverse();
    // Stopping a pending run first restarts the wait, so an earlier call cannot disable the tween
    // in the middle of this slide.
    stop_sequence("slide_off");
    start_sequence("slide_off");
}

engine::Sequence FillBar::slide_off() {
    // The tween has to stay enabled while it runs backwards, hence the wait for its duration. With
    // no tween the wait is zero.
    co_await engine::Wait{_ProgressBar ? _ProgressBar->duration : 0};
    if (_ProgressBar) _ProgressBar->set_enabled(false);
}

void FillBar::Update() {
    if (!_ProgressBarIn || !_FillArea) return;
    float fill = _FillArea->fill_amount();
    // A rising bar ignores a value at or below its fill; a bar that follows down skips this test
    // and eases either way.
    if (!follows_down() && fill >= value) return;
    if (!follows_down())
        engine::log_info(std::to_string(fill) + " : _FillArea.fillAmount" + std::to_string(value) +
                         " : value");
    // The step is per frame, not per second: with value 1, a fill of 0.5 goes to 0.6, then 0.68. A
    // higher frame rate therefore fills faster.
    _FillArea->set_fill_amount(engine::mathf::lerp(fill, value, 0.2f));
}

void FillBar::register_type() {
    engine::Registry::instance()
        .add<FillBar>("Injection.FillBar")
        .field("_FillArea", &FillBar::_FillArea)
        .field("_ProgressBar", &FillBar::_ProgressBar)
        .field("value", &FillBar::value)
        .method("ProgressBarIn", &FillBar::ProgressBarIn)
        .method("ProgressBarOut", &FillBar::ProgressBarOut)
        .sequence("slide_off", &FillBar::slide_off);
}

void ProgressBar::register_type() {
    engine::Registry::instance()
        .add<ProgressBar>("Injection.ProgressBar")
        .base<FillBar>()
        .method("_Fillbar", &ProgressBar::_Fillbar);
}

void IntensityBar::_Fillbar(float amount) {
    // Replaces the target where ProgressBar adds to it: two calls with 0.3 leave 0.3 here and 0.6
    // there. The amount is not clamped.
    value = amount;
    engine::log_info("value : " + std::to_string(value));
}

void IntensityBar::register_type() {
    engine::Registry::instance()
        .add<IntensityBar>("IntensityBar")
        .base<FillBar>()
        .method("_Fillbar", &IntensityBar::_Fillbar)
        .method("EmptyBar", &IntensityBar::EmptyBar);
}

void PerfectTapBar::PerfectBarIn() {
    start_sequence(bar_in());
}

engine::Sequence PerfectTapBar::bar_in() {
    enable_and_play(_PerfectBarInTween, true);
    // The pointer, the zone test and the tap button all wait until the bar has arrived.
    co_await engine::Wait{_PerfectBarInTween ? _PerfectBarInTween->duration : 0};
    enable_and_play(_PointerTween, true);
    _PerfectBarIn = true;
    set_active(_TapButton, true);
}

void PerfectTapBar::PerfectBarOut() {
    // Cleared before the slide starts, so Update stops judging the pointer while it runs back.
    _PerfectBarIn = false;
    set_active(_TapButton, false);
    start_sequence(bar_out());
}

engine::Sequence PerfectTapBar::bar_out() {
    if (_PointerTween) _PointerTween->play_reverse();
    if (_PerfectBarInTween) _PerfectBarInTween->play_reverse();
    co_await engine::Wait{_PerfectBarInTween ? _PerfectBarInTween->duration : 0};
    if (_PointerTween) _PointerTween->set_enabled(false);
    if (_PerfectBarInTween) _PerfectBarInTween->set_enabled(false);
}

void PerfectTapBar::Update() {
    if (!_PerfectBarIn || !_Pointer) return;
    float y = _Pointer->transform().local_position().y;
    // Both ends count, in the pointer's local space: with a range of -1 to 1, y = 1 is still
    // inside.
    _InGreenArea = y >= _minPerfect && y <= _maxPerfect;
    set_active(_Tap, _InGreenArea);
}

void PerfectTapBar::register_type() {
    engine::Registry::instance()
        .add<PerfectTapBar>("PerfectTapBar")
        .field("_minPerfect", &PerfectTapBar::_minPerfect)
        .field("_maxPerfect", &PerfectTapBar::_maxPerfect)
        .field("_Pointer", &PerfectTapBar::_Pointer)
        .field("_PerfectBarInTween", &PerfectTapBar::_PerfectBarInTween)
        .field("_PointerTween", &PerfectTapBar::_PointerTween)
        .field("_TapButton", &PerfectTapBar::_TapButton)
        .field("_Tap", &PerfectTapBar::_Tap)
        .method("PerfectBarIn", &PerfectTapBar::PerfectBarIn)
        .method("PerfectBarOut", &PerfectTapBar::PerfectBarOut);
}

}  // namespace Injection
