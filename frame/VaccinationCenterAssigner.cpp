/*
 * Shows the center's countdown and unlocks the panel when the time runs out or a rewarded video is
 * watched. Time and open state come from the shared VaccinationCenter instance, which must exist
 * before Start. Both ways to unlock end in VacciationOpened, which saves the open key, and from
 * then on Update does nothing. The first-time popup holds back the content tween until it is
 * closed.
 */
#include "frame/VaccinationCenterAssigner.h"

#include "engine/Reflection.h"
#include "frame/Keys.h"
#include "frame/VaccinationCenter.h"
#include "kit/MyUtils.h"
#include "platform/Services.h"
#include "services/Tavrisk.h"
#include "services/VideoUnavailablePresenter.h"

namespace frame {

void VaccinationCenterAssigner::showTime() {
    _TimerText->text = VaccinationCenter::Instance->Min + ":" + VaccinationCenter::Instance->Sec;
}

// Picks one of three states: already open, first-time popup due, or popup already shown in this
// run. If no avatar is selected and the popup has not been shown, the content tween is left as it
// is.
void VaccinationCenterAssigner::Start() {
    showTime();
    if (VaccinationCenter::Instance->isOpen()) {
        _VaccinationCenter->interactable = true;
        _LockObjects->set_active(false);
        Offer->set_active(false);
        _ContentTween->set_enabled(true);
        _UnlockedAmblunce->set_active(true);
        return;
    }
    if (kit::MyUtils::GetInt(MyConstants::AVATAR_SELECTED) == 1 && !_Offershowen) {
        ShowNewEventPopUP();
        return;
    }
    if (_Offershowen) _ContentTween->set_enabled(true);
}

void VaccinationCenterAssigner::Update() {
    engine::Ref<VaccinationCenter> center = VaccinationCenter::Instance;
    if (center->isOpen()) return;
    if (center->hasRunOut()) {
        // Runs once: it saves the open key, so the next Update returns at the check above.
        VacciationOpened();
        return;
    }
    showTime();
    // The bar fills as time passes: 300 s left gives 0, 75 s left gives 0.75. The 300 has to match
    // the starting TotalTime, or the bar does not begin empty.
    _Bar->set_fill_amount(1 - center->TotalTime / 300);
}

void VaccinationCenterAssigner::ShowNewEventPopUP() {
    // Shared by the whole run, so when this panel starts again it goes straight to the content
    // tween.
    _Offershowen = true;
    _FirsttimePopUp->set_active(true);
    // The content waits behind the popup; _EventInfromer enables the tween again.
    _ContentTween->set_enabled(false);
}

// Each step sets a fixed state, so a second call, say a reward after the countdown has ended,
// leaves the same result.
void VaccinationCenterAssigner::VacciationOpened() {
    _StartingPopUp->set_active(false);
    kit::MyUtils::SetInt(VaccinationCenter::Instance->_VaccinationCenterOpen, 1);
    _VaccinationCenter->interactable = true;
    _LockObjects->set_active(false);
    _UnlockEffect->set_active(true);
    Offer->set_active(false);
    _UnlockedAmblunce->set_active(true);
}

void VaccinationCenterAssigner::WatchRewardVedioToUnlock() {
    // Logged on the tap, before the outcome of the video is known.
    platform::Services::current().analytics().log_event(
        "LevelDesigne", {{"ButtonClicked", std::string("Unlock_Vaccination_Center")}});
    // The callback may come after this method has returned, so it holds a Ref of its own instead
    // of the bare this.
    engine::Ref<VaccinationCenterAssigner> self(this);
    services::Tavrisk::Instance()->showRewardedVideoAds(
        "Gameplay", [self] { self->VacciationOpened(); },
        [] { services::VideoUnavailablePresenter::Instance()->ShowVideoUnavailablePopup(); });
}

void VaccinationCenterAssigner::RewardedVideoComplete() {
    VacciationOpened();
}

void VaccinationCenterAssigner::EventInformerCross() {
    start_sequence("_EventInfromer");
}

engine::Sequence VaccinationCenterAssigner::_EventInfromer() {
    co_await engine::Wait{1};
    _FirsttimePopUp->set_active(false);
    co_await engine::Wait{0.4f};
    // The target is set before the tween is enabled, 1.4 s after the cross was tapped: 1 s until
    // the popup hides and 0.4 s more.
    _ContentTween->to = {0, 2108, 0};
    _ContentTween->set_enabled(true);
}

void VaccinationCenterAssigner::register_type() {
    engine::Registry::instance()
        .add<VaccinationCenterAssigner>("VaccinationCenterAssigner")
        .field("_VaccinationCenter", &VaccinationCenterAssigner::_VaccinationCenter)
        .field("_LockObjects", &VaccinationCenterAssigner::_LockObjects)
        .field("_TimerText", &VaccinationCenterAssigner::_TimerText)
        .field("_Bar", &VaccinationCenterAssigner::_Bar)
        .field("Offer", &VaccinationCenterAssigner::Offer)
        .field("_ContentTween", &VaccinationCenterAssigner::_ContentTween)
        .field("_StartingPopUp", &VaccinationCenterAssigner::_StartingPopUp)
        .field("_UnlockEffect", &VaccinationCenterAssigner::_UnlockEffect)
        .field("_UnlockedAmblunce", &VaccinationCenterAssigner::_UnlockedAmblunce)
        .field("_FirsttimePopUp", &VaccinationCenterAssigner::_FirsttimePopUp)
        .method("ShowNewEventPopUP", &VaccinationCenterAssigner::ShowNewEventPopUP)
        .method("VacciationOpened", &VaccinationCenterAssigner::VacciationOpened)
        .method("WatchRewardVedioToUnlock", &VaccinationCenterAssigner::WatchRewardVedioToUnlock)
        .method("RewardedVideoComplete", &VaccinationCenterAssigner::RewardedVideoComplete)
        .method("EventInformerCross", &VaccinationCenterAssigner::EventInformerCross)
        .sequence("_EventInfromer", &VaccinationCenterAssigner::_EventInfromer);
}

}  // namespace frame
