#pragma once

#include <memory>

#include "engine/System.h"
#include "platform/Services.h"

namespace platform {

// Owns the engine's device services and delivers their callbacks at the start of each frame.
class PlatformSystem : public engine::System {
  public:
    explicit PlatformSystem(std::unique_ptr<Services> services) : services_(std::move(services)) {}
    Services& services() { return *services_; }
    void replace(std::unique_ptr<Services> services) { services_ = std::move(services); }
    void on_input(engine::Engine&) override { services_->begin_frame(); }

  private:
    std::unique_ptr<Services> services_;
};

}  // namespace platform
