/*
 * Raises the loading flag of both exit popups, and lets the module's own close according to
 * Pause::pauseClicked.
 */
#include "mother/frame/Exit.h"

#include "frame/Exit_HeartInjection.h"
#include "mother/frame/Pause.h"

namespace Mother_Module {

void block_exit_for_load() {
    Exit::stopAtLoading = true;
    frame::Exit_HeartInjection::stopAtLoading = true;
}

bool Exit::may_close() const {
    return Pause::pauseClicked;
}

void Exit::register_type() {
    register_popup("Mother_Module.Exit");
}

}  // namespace Mother_Module
