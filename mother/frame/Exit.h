#pragma once

#include "frame/ExitPopup.h"

namespace Mother_Module {

// The module's exit popup: its exit button (never the back key) opens it; No does nothing unless the pause
// popup has been opened in this run.
class Exit : public frame::ExitPopup<Exit> {
  public:
    static constexpr const char* kLogName = "Exit";

    bool may_close() const;

    static void register_type();
};

// Every mother scene that starts loading another scene calls this: both exit popups (the module's and the
// app's back-key one) wait for the next scene.
void block_exit_for_load();

}  // namespace Mother_Module
