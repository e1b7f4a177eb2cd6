#pragma once

#include "platform/Reachability.h"
#include "platform/Settings.h"

namespace platform {

// Online or offline as the settings say; set_online changes the settings, so the ad loads and fetches of the
// other simulated services follow.
class SimulatedReachability : public Reachability {
  public:
    explicit SimulatedReachability(Settings& settings) : settings_(settings) {}
    NetworkReachability internet_reachability() override;
    void set_online(bool online) override;

  private:
    Settings& settings_;
};

}  // namespace platform
