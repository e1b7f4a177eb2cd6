#include "mother/frame/Exit.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/RunStatics.h"
#include "engine/Time.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/PopupTweens.h"
#include "mother/frame/ModuleServices.h"
#include "mother/frame/Pause.h"

namespace Mother_Module {

void block_exit_for_load() {
    Exit::stopAtLoading = true;
    Exit_HeartInjection::stopAtLoading = true;
}

void Exit::Awake() {
    exit = this;
}

void Exit::Start() {
    if (exitButtonGO) exitButtonGO->set_active(isMainMenu);
    start_sequence("EnableExitClick");
}

engine::Sequence Exit::EnableExitClick() {
    engine::log_info(stopAtLoading ? "True" : "False");
    co_await engine::Wait{exitDelay};
    stopAtLoading = false;
    engine::log_info(std::string("After ") + (stopAtLoading ? "True" : "False"));
}

void Exit::ExitClicked() {
    if (date_gate_open()) show_interstitial();
    transform().set_as_last_sibling();
    exitPopupParent->set_active(true);
    frame::scale_panel(*popup, 1, 0.2f);
    if (!stopAtLoading) start_sequence("AnimStopE", 0.0f);
}

engine::Sequence Exit::AnimStopE(float timeScale) {
    co_await engine::Wait{0};
    engine::Time::set_time_scale(timeScale);
    engine::log_info("Exit: time scale " + std::to_string(static_cast<int>(timeScale)));
}

void Exit::YesClick() {
    engine::Application::quit();
}

void Exit::NoClick() {
    if (!Pause::pauseClicked) return;
    frame::scale_panel(*popup, 0, 0.2f);
    if (stopExitPopUp) {
        start_sequence("wait5sec");
        return;
    }
    engine::Time::set_time_scale(1);
    invoke("ExitPopupCloseDelay", 0.21f);
}

engine::Sequence Exit::wait5sec() {
    co_await engine::WaitRealtime{0.5f};
    exitPopupParent->set_active(false);
}

void Exit::ExitPopupCloseDelay() {
    exitPopupParent->set_active(false);
}

void Exit::StopIEnum() {
    stop_sequence("AnimStopE");
    stop_sequence("EnableExitClick");
    stopAtLoading = true;
}

void Exit::register_type() {
    engine::Registry::instance()
        .add<Exit>("Mother_Module.Exit")
        .field("exitPopupParent", &Exit::exitPopupParent)
        .field("popup", &Exit::popup)
        .field("exitButtonGO", &Exit::exitButtonGO)
        .field("isMainMenu", &Exit::isMainMenu)
        .field("exitDelay", &Exit::exitDelay)
        .method("ExitClicked", &Exit::ExitClicked)
        .method("YesClick", &Exit::YesClick)
        .method("NoClick", &Exit::NoClick)
        .method("StopIEnum", &Exit::StopIEnum)
        .method("ExitPopupCloseDelay", &Exit::ExitPopupCloseDelay)
        .sequence("EnableExitClick", &Exit::EnableExitClick)
        .sequence("AnimStopE", &Exit::AnimStopE)
        .sequence("wait5sec", &Exit::wait5sec);
    engine::RunStatics::add("Mother_Module.Exit", [] {
        exit.reset();
        stopAtLoading = true;
        stopExitPopUp = false;
    });
}

}  // namespace Mother_Module
