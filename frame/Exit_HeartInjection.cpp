#include "frame/Exit_HeartInjection.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/RunStatics.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "frame/PopupTweens.h"
#include "services/DateChecker.h"
#include "services/Tavrisk.h"

void Exit_HeartInjection::Awake() {
    exit = this;
    failedLoadListener_ =
        game_object().engine().add_scene_load_failed_listener([](const std::string&) { LoadCancelled(); });
}

void Exit_HeartInjection::OnDestroy() {
    game_object().engine().remove_scene_load_failed_listener(failedLoadListener_);
}

void Exit_HeartInjection::Start() {
    exitButtonGO->set_active(isMainMenu);
    start_sequence("EnableExitClick");
}

engine::Sequence Exit_HeartInjection::EnableExitClick() {
    engine::log_info(stopAtLoading ? "True" : "False");
    co_await engine::Wait{exitDelay};
    stopAtLoading = false;
    engine::log_info(std::string("After ") + (stopAtLoading ? "True" : "False"));
}

void Exit_HeartInjection::Update() {
    if (engine::Input::get_key_down(engine::Key::Escape) && !stopAtLoading) ExitClicked();
    if (engine::Input::get_key_down(engine::Key::S)) {
        stop_sequence("AnimStopE");
        stop_sequence("EnableExitClick");
    }
}

void Exit_HeartInjection::ExitClicked() {
    if (DateChecker::Instance()->isAhead) Tavrisk::Instance()->ShowInterestitial("Gameplay");
    transform().set_as_last_sibling();
    exitPopupParent->set_active(true);
    frame::scale_panel(*popup, 1, 0.2f);
    if (!stopAtLoading) start_sequence("AnimStopE", 0.0f);
}

engine::Sequence Exit_HeartInjection::AnimStopE(float timeScale) {
    co_await engine::Wait{0};
    engine::Time::set_time_scale(timeScale);
    engine::log_info("Exit popup: time scale " + std::to_string(static_cast<int>(timeScale)));
}

void Exit_HeartInjection::YesClick() {
    engine::Application::quit();
}

void Exit_HeartInjection::NoClick() {
    frame::scale_panel(*popup, 0, 0.2f);
    if (stopExitPopUp) {
        start_sequence("wait5sec");
        return;
    }
    engine::Time::set_time_scale(1);
    invoke("ExitPopupCloseDelay", 0.21f);
}

engine::Sequence Exit_HeartInjection::wait5sec() {
    co_await engine::WaitRealtime{0.5f};
    exitPopupParent->set_active(false);
}

void Exit_HeartInjection::ExitPopupCloseDelay() {
    exitPopupParent->set_active(false);
}

void Exit_HeartInjection::LoadStarts() {
    if (exit)
        exit->StopIEnum();
    else
        stopAtLoading = true;
}

void Exit_HeartInjection::LoadCancelled() {
    stopAtLoading = false;
}

void Exit_HeartInjection::StopIEnum() {
    stop_sequence("AnimStopE");
    stop_sequence("EnableExitClick");
    stopAtLoading = true;
}

void Exit_HeartInjection::register_type() {
    engine::Registry::instance()
        .add<Exit_HeartInjection>("Exit_HeartInjection")
        .field("exitPopupParent", &Exit_HeartInjection::exitPopupParent)
        .field("popup", &Exit_HeartInjection::popup)
        .field("exitButtonGO", &Exit_HeartInjection::exitButtonGO)
        .field("isMainMenu", &Exit_HeartInjection::isMainMenu)
        .field("exitDelay", &Exit_HeartInjection::exitDelay)
        .method("ExitClicked", &Exit_HeartInjection::ExitClicked)
        .method("YesClick", &Exit_HeartInjection::YesClick)
        .method("NoClick", &Exit_HeartInjection::NoClick)
        .method("StopIEnum", &Exit_HeartInjection::StopIEnum)
        .method("ExitPopupCloseDelay", &Exit_HeartInjection::ExitPopupCloseDelay)
        .sequence("EnableExitClick", &Exit_HeartInjection::EnableExitClick)
        .sequence("AnimStopE", &Exit_HeartInjection::AnimStopE)
        .sequence("wait5sec", &Exit_HeartInjection::wait5sec);
    engine::RunStatics::add("Exit_HeartInjection", [] {
        exit.reset();
        stopAtLoading = true;
        stopExitPopUp = false;
    });
}
