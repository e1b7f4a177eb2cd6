/*
 * Counts quit requests and passes each to the handler; with no handler set, they are only counted
 * and traced.
 */
#pragma once

#include "platform/Quit.h"

namespace platform {

class SimulatedQuit : public Quit {
  public:
    void request_quit() override;
    int quit_requests() const override { return requests_; }
    void set_handler(std::function<void()> handler) override { handler_ = std::move(handler); }

  private:
    int requests_ = 0;
    std::function<void()> handler_;
};

}  // namespace platform
