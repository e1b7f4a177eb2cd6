#pragma once

#include "engine/Sequence.h"
#include "frame/PausePopup.h"

namespace Mother_Module {

// The module's pause popup: freezes the game once its panel has scaled in; Resume and Home unfreeze it.
class Pause : public frame::PausePopup {
  public:
    // Build index of the scene Home loads.
    int selectionSceneIndex = 0;

    // Set whenever the popup opens and never cleared; the exit popup's No acts only while it is set.
    inline static bool pauseClicked = true;

    void PauseClicked();
    void ResumeClick();
    void Home();
    engine::Sequence PausePopupEnableDelay() { return scaleInAndFreeze(); }
    engine::Sequence PausePopUpCloseDelay() { return hideLater(); }

    static void register_type();
};

}  // namespace Mother_Module
