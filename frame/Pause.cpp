/*
 * Raises the exit popup's stopExitPopUp flag while the game is paused and lowers it on resume or
 * on leaving, with the opening, closing and freezing left to PausePopup.
 */
#include "frame/Pause.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "frame/Exit_HeartInjection.h"
#include "services/Tavrisk.h"

namespace frame {

void Pause::PauseClicked() {
    services::Tavrisk::Instance()->ShowInterestitial("Gameplay");
    Exit_HeartInjection::stopExitPopUp = true;
    open();
}

void Pause::ResumeClick() {
    Exit_HeartInjection::stopExitPopUp = false;
    close();
}

void Pause::Home() {
    Exit_HeartInjection::stopExitPopUp = false;
    Exit_HeartInjection::stopAtLoading = true;
    // Comes before the load so that a freeze still waiting in the opening sequence is cancelled.
    unfreeze_to_leave();
    engine::load_scene("ModeSelection");
}

void Pause::register_type() {
    engine::Registry::instance()
        .add<Pause>("Pause")
        .base<frame::PausePopup>()
        .method("PauseClicked", &Pause::PauseClicked)
        .method("ResumeClick", &Pause::ResumeClick)
        .method("Home", &Pause::Home);
}

}  // namespace frame
