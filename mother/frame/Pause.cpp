#include "mother/frame/Pause.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/RunStatics.h"
#include "engine/Time.h"
#include "frame/PopupTweens.h"
#include "mother/frame/Exit.h"
#include "mother/frame/ModuleServices.h"
#include "mother/frame/SoundControlPanel.h"

namespace Mother_Module {

void Pause::PauseClicked() {
    show_interstitial();
    SoundControlPanel::Play(&SoundControlPanel::ButtontapSound);
    transform().set_as_last_sibling();
    pauseClicked = true;
    Exit::stopExitPopUp = true;
    stop_sequence(closing_);
    pausePopupParent->set_active(true);
    stop_sequence(opening_);
    opening_ = start_sequence("PausePopupEnableDelay");
}

engine::Sequence Pause::PausePopupEnableDelay() {
    frame::scale_panel(*popup, 1, 0.2f);
    co_await engine::Wait{0.2f};
    engine::Time::set_time_scale(0);
}

void Pause::ResumeClick() {
    stop_sequence(opening_);
    Exit::stopExitPopUp = false;
    engine::Time::set_time_scale(1);
    frame::scale_panel(*popup, 0, 0.2f);
    closing_ = start_sequence("PausePopUpCloseDelay");
}

engine::Sequence Pause::PausePopUpCloseDelay() {
    co_await engine::Wait{0.5f};
    pausePopupParent->set_active(false);
}

void Pause::Home() {
    stop_sequence(opening_);
    Exit::stopExitPopUp = false;
    block_exit_for_load();
    engine::Time::set_time_scale(1);
    engine::load_scene(selectionSceneIndex);
}

void Pause::register_type() {
    engine::Registry::instance()
        .add<Pause>("Mother_Module.Pause")
        .field("pausePopupParent", &Pause::pausePopupParent)
        .field("popup", &Pause::popup)
        .field("selectionSceneIndex", &Pause::selectionSceneIndex)
        .method("PauseClicked", &Pause::PauseClicked)
        .method("ResumeClick", &Pause::ResumeClick)
        .method("Home", &Pause::Home)
        .sequence("PausePopupEnableDelay", &Pause::PausePopupEnableDelay)
        .sequence("PausePopUpCloseDelay", &Pause::PausePopUpCloseDelay);
    engine::RunStatics::add("Mother_Module.Pause", [] { pauseClicked = true; });
}

}  // namespace Mother_Module
