/*
 * Stands in for a vibration motor by counting the vibrate() calls made.
 */
#pragma once

#include "platform/Vibration.h"

namespace platform {

class SimulatedVibration : public Vibration {
  public:
    void vibrate() override;
    int vibrations() const override { return count_; }

  private:
    int count_ = 0;
};

}  // namespace platform
