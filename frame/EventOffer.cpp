/*
 * Slides the event panel in and out and shows the event's progress on its bar. Click, tapped or
 * invoked by Start, runs the _Click sequence, which flips Opened and plays the bar and button
 * tweens in one order to open and the other to close. Update reads VaccinationCenter::Instance
 * each frame, so that object must exist while this one runs.
 */
#include "frame/EventOffer.h"

#include "engine/Reflection.h"
#include "engine/tween/TweenScale.h"
#include "frame/Keys.h"
#include "frame/VaccinationCenter.h"
#include "kit/MyUtils.h"

namespace frame {

void EventOffer::Start() {
    if (!VaccinationCenter::Instance->isOpen() && kit::MyUtils::GetInt(MyConstants::AVATAR_SELECTED) == 1)
        invoke("Click", 4);
}

void EventOffer::Update() {
    engine::Ref<VaccinationCenter> center = VaccinationCenter::Instance;
    // The bar fills as TotalTime falls: empty at 300, full at 0.
    if (!center->isOpen() && !center->hasRunOut()) _Bar->set_fill_amount(1 - center->TotalTime / 300);
}

void EventOffer::Click() {
    start_sequence("_Click");
}

void EventOffer::setArrowPulse(bool on) {
    engine::Ref<engine::TweenScale>(Arrow->get_component<engine::TweenScale>())->set_enabled(on);
}

engine::Sequence EventOffer::_Click() {
    if (!Opened) {
        Opened = true;
        setArrowPulse(false);
        // The arrow ignores taps until the tweens have run, so a tap cannot start the opposite
        // move halfway.
        Arrow->interactable = false;
        _BarTween->PlayTween();
        // Waiting 0.2 s less than the bar's duration lets the button tween overlap the bar's end.
        co_await engine::Wait{_BarTween->duration - 0.2f};
        _ButtonTween->PlayTween();
        _ArrowImage->sprite = _ArrowOff;
        co_await engine::Wait{_ButtonTween->duration + 0.2f};
        Arrow->interactable = true;
    } else {
        Opened = false;
        Arrow->interactable = false;
        _ButtonTween->PlayTweenReverse();
        co_await engine::Wait{_BarTween->duration - 0.2f};
        _BarTween->PlayTweenReverse();
        _ArrowImage->sprite = _ArrowOpen;
        co_await engine::Wait{_ButtonTween->duration + 0.2f};
        Arrow->interactable = true;
        setArrowPulse(true);
    }
}

void EventOffer::register_type() {
    engine::Registry::instance()
        .add<EventOffer>("EventOffer")
        .field("Opened", &EventOffer::Opened)
        .field("Arrow", &EventOffer::Arrow)
        .field("_ArrowImage", &EventOffer::_ArrowImage)
        .field("_ArrowOpen", &EventOffer::_ArrowOpen)
        .field("_ArrowOff", &EventOffer::_ArrowOff)
        .field("_BarTween", &EventOffer::_BarTween)
        .field("_ButtonTween", &EventOffer::_ButtonTween)
        .field("_Bar", &EventOffer::_Bar)
        .method("Click", &EventOffer::Click)
        .sequence("_Click", &EventOffer::_Click);
}

}  // namespace frame
