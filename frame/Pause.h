#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

// The in-level pause popup; it works with the exit popup through that popup's statics.
class Pause : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> pausePopupParent;
    engine::Ref<engine::GameObject> popup;

    void PauseClicked();
    void ResumeClick();
    void Home();

    static void register_type();

  private:
    engine::Sequence openAndFreeze();
    engine::Sequence closeLater();

    // A Resume that comes while the popup still opens cancels its pending freeze.
    engine::SequenceHandle opening_;
    engine::SequenceHandle closing_;
};
