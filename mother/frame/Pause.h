#pragma once

#include "engine/Sequence.h"
#include "frame/PausePopup.h"
#include "kit/RunState.h"

namespace Mother_Module {

// The module's pause popup: freezes the game once its panel has scaled in; Resume and Home unfreeze it.
class Pause : public frame::PausePopup {
  public:
    // Build index of the scene Home loads.
    int selectionSceneIndex = 0;

    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        bool pauseClicked = true;
    };
    // Set whenever the popup opens and never cleared; the exit popup's No acts only while it is set.
    inline static bool& pauseClicked = kit::RunState::of<RunValues>().pauseClicked;

    void PauseClicked();
    void ResumeClick();
    void Home();
    engine::Sequence PausePopupEnableDelay() { return scaleInAndFreeze(); }
    engine::Sequence PausePopUpCloseDelay() { return hideLater(); }

    static void register_type();
};

}  // namespace Mother_Module
