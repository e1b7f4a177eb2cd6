#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace Mother_Module {

// The module's pause popup: freezes the game once its panel has scaled in; Resume and Home unfreeze it.
class Pause : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> pausePopupParent;
    engine::Ref<engine::GameObject> popup;
    // Build index of the scene Home loads.
    int selectionSceneIndex = 0;

    // Set whenever the popup opens and never cleared; the exit popup's No acts only while it is set.
    inline static bool pauseClicked = true;

    void PauseClicked();
    void ResumeClick();
    void Home();
    engine::Sequence PausePopupEnableDelay();
    engine::Sequence PausePopUpCloseDelay();

    static void register_type();

  private:
    // A Resume that comes while the panel still scales in cancels the freeze it would end with.
    engine::SequenceHandle opening_;
    engine::SequenceHandle closing_;
};

}  // namespace Mother_Module
