/*
 * Opens the exit popup on the back key and ties its stopAtLoading block to scene loads: LoadStarts
 * sets it, and a failed load reported by the engine clears it.
 */
#include "frame/Exit_HeartInjection.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace frame {

void Exit_HeartInjection::Awake() {
    ExitPopup::Awake();
    failedLoadListener_ =
        game_object().engine().add_scene_load_failed_listener([](const std::string&) { LoadCancelled(); });
}

void Exit_HeartInjection::OnDestroy() {
    game_object().engine().remove_scene_load_failed_listener(failedLoadListener_);
}

void Exit_HeartInjection::Update() {
    if (engine::Input::get_key_down(engine::Key::Escape) && !stopAtLoading) ExitClicked();
    if (engine::Input::get_key_down(engine::Key::S)) {
        stop_sequence("AnimStopE");
        stop_sequence("EnableExitClick");
    }
}

void Exit_HeartInjection::LoadStarts() {
    // StopIEnum also stops a pending EnableExitClick, which could otherwise clear the block in the
    // middle of the load.
    if (exit)
        exit->StopIEnum();
    else
        stopAtLoading = true;
}

void Exit_HeartInjection::LoadCancelled() {
    stopAtLoading = false;
}

void Exit_HeartInjection::register_type() {
    register_popup("Exit_HeartInjection");
}

}  // namespace frame
