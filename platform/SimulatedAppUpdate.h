#pragma once

#include "platform/AppUpdate.h"
#include "platform/Settings.h"

namespace platform {

class CallbackQueue;

// The update answer from the settings: an update available (accepted by the player or not), none, or a
// failing check. A completed install restarts the app: recorded, and its callback never runs.
class SimulatedAppUpdate : public AppUpdate {
  public:
    SimulatedAppUpdate(CallbackQueue& queue, const Settings& settings);

    void request_app_update_info(InfoCallback done) override;
    void start_update(const AppUpdateInfo& info, const AppUpdateOptions& options, Callback done) override;
    void complete_update(Callback done) override;
    bool restart_requested() const override { return restart_requested_; }

  private:
    CallbackQueue& queue_;
    const Settings& settings_;
    bool downloaded_ = false;
    bool restart_requested_ = false;
};

}  // namespace platform
