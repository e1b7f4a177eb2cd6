#pragma once

#include "frame/PausePopup.h"

namespace frame {

// The in-level pause popup of the heart family and the injection hospital; it works with the exit popup
// through that popup's statics.
class Pause : public frame::PausePopup {
  public:
    void PauseClicked();
    void ResumeClick();
    void Home();

    static void register_type();
};

}  // namespace frame
