#include "frame/Pause.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/PopupTweens.h"
#include "services/Tavrisk.h"

void Pause::PauseClicked() {
    Tavrisk::Instance()->ShowInterestitial("Gameplay");
    transform().set_as_last_sibling();
    Exit_HeartInjection::stopExitPopUp = true;
    stop_sequence(closing_);
    pausePopupParent->set_active(true);
    stop_sequence(opening_);
    opening_ = start_sequence(openAndFreeze());
}

engine::Sequence Pause::openAndFreeze() {
    frame::scale_panel(*popup, 1, 0.2f);
    co_await engine::Wait{0.2f};
    engine::Time::set_time_scale(0);
}

void Pause::ResumeClick() {
    stop_sequence(opening_);
    Exit_HeartInjection::stopExitPopUp = false;
    engine::Time::set_time_scale(1);
    frame::scale_panel(*popup, 0, 0.2f);
    closing_ = start_sequence(closeLater());
}

engine::Sequence Pause::closeLater() {
    co_await engine::Wait{0.5f};
    pausePopupParent->set_active(false);
}

void Pause::Home() {
    Exit_HeartInjection::stopExitPopUp = false;
    Exit_HeartInjection::stopAtLoading = true;
    engine::Time::set_time_scale(1);
    engine::load_scene("ModeSelection");
}

void Pause::register_type() {
    engine::Registry::instance()
        .add<Pause>("Pause")
        .field("pausePopupParent", &Pause::pausePopupParent)
        .field("popup", &Pause::popup)
        .method("PauseClicked", &Pause::PauseClicked)
        .method("ResumeClick", &Pause::ResumeClick)
        .method("Home", &Pause::Home);
}
