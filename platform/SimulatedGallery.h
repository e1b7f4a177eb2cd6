/*
 * Declares a gallery that needs a queue and settings which outlive it, as it keeps only references
 * to both.
 */
#pragma once

#include "platform/Gallery.h"
#include "platform/Settings.h"

namespace platform {

class CallbackQueue;

class SimulatedGallery : public Gallery {
  public:
    SimulatedGallery(CallbackQueue& queue, const Settings& settings) : queue_(queue), settings_(settings) {}
    void pick_image(Callback done) override;

  private:
    CallbackQueue& queue_;
    const Settings& settings_;
};

}  // namespace platform
