#pragma once

#include <functional>

namespace platform {

// A request to end the app. The simulation records it; the app decides what ending means.
class Quit {
  public:
    virtual ~Quit() = default;
    virtual void request_quit() = 0;
    virtual int quit_requests() const = 0;
    virtual void set_handler(std::function<void()> handler) = 0;
};

}  // namespace platform
