/*
 * Freezes time while a popup is shown; both ways back to play, Resume and Home, must set the time
 * scale to 1 again.
 */
#include "frame/PauseBtn.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/PopupTweens.h"

namespace frame {

void PauseBtn::PauseBtnMethod() {
    // Time stops before the panel scales in, unlike PausePopup, which freezes after it.
    engine::Time::set_time_scale(0);
    pausePopup->set_active(true);
    frame::scale_panel(engine::Ref<engine::Transform>(pausePopup->transform().get_child(1))->game_object(), 1,
                       0.15f);
}

void PauseBtn::Resume() {
    // Play goes on at once, while the popup is still shrinking.
    engine::Time::set_time_scale(1);
    start_sequence(closeE());
}

engine::Sequence PauseBtn::closeE() {
    frame::scale_panel(engine::Ref<engine::Transform>(pausePopup->transform().get_child(1))->game_object(), 0,
                       0.2f);
    // Longer than the 0.2 second scaling, so the panel has shrunk before the popup is switched
    // off.
    co_await engine::Wait{0.3f};
    pausePopup->set_active(false);
}

void PauseBtn::Home(std::string sceneName) {
    Exit_HeartInjection::LoadStarts();
    engine::Time::set_time_scale(1);
    engine::load_scene(sceneName);
}

void PauseBtn::Quit() {
    engine::Application::quit();
}

void PauseBtn::register_type() {
    engine::Registry::instance()
        .add<PauseBtn>("PauseBtn")
        .field("pausePopup", &PauseBtn::pausePopup)
        .method("PauseBtnMethod", &PauseBtn::PauseBtnMethod)
        .method("Resume", &PauseBtn::Resume)
        .method("Home", &PauseBtn::Home)
        .method("Quit", &PauseBtn::Quit);
}

}  // namespace frame
