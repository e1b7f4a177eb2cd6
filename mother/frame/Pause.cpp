/*
 * Drives the pause popup through its base: PauseClicked shows an interstitial, sets
 * Exit::stopExitPopUp and opens the panel, ResumeClick clears that flag and closes the panel, and
 * Home clears it and leaves for another scene. The flag is shared with the exit popup, so both
 * ways out of the pause have to clear it.
 */
#include "mother/frame/Pause.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "mother/frame/Exit.h"
#include "mother/frame/ModuleServices.h"
#include "mother/frame/SoundControlPanel.h"

namespace Mother_Module {

void Pause::PauseClicked() {
    show_interstitial();
    SoundControlPanel::Play(&SoundControlPanel::ButtontapSound);
    pauseClicked = true;
    Exit::stopExitPopUp = true;
    open();
}

void Pause::ResumeClick() {
    Exit::stopExitPopUp = false;
    close();
}

// The popup has frozen the game, so it is unfrozen before the load; otherwise the freeze could
// carry over into the next scene.
void Pause::Home() {
    Exit::stopExitPopUp = false;
    block_exit_for_load();
    unfreeze_to_leave();
    engine::load_scene(selectionSceneIndex);
}

void Pause::register_type() {
    engine::Registry::instance()
        .add<Pause>("Mother_Module.Pause")
        .base<frame::PausePopup>()
        .field("selectionSceneIndex", &Pause::selectionSceneIndex)
        .method("PauseClicked", &Pause::PauseClicked)
        .method("ResumeClick", &Pause::ResumeClick)
        .method("Home", &Pause::Home)
        .sequence("PausePopupEnableDelay", &Pause::PausePopupEnableDelay)
        .sequence("PausePopUpCloseDelay", &Pause::PausePopUpCloseDelay);
}

}  // namespace Mother_Module
