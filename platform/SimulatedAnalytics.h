#pragma once

#include <utility>
#include <vector>

#include "platform/Analytics.h"
#include "platform/Settings.h"

namespace platform {

class CallbackQueue;

// Events go to the trace (kind "analytics", named after the event, with the parameters in order).
class SimulatedAnalytics : public Analytics {
  public:
    SimulatedAnalytics(CallbackQueue& queue, const Settings& settings);

    void check_and_fix_dependencies(std::function<void(DependencyStatus)> done) override;
    using Analytics::log_event;
    void log_event(const std::string& name, const std::vector<Parameter>& parameters) override;
    int add_token_listener(std::function<void(const std::string& token)> listener) override;
    void remove_token_listener(int id) override;

    // The service's own limits: a letter, then up to 39 letters, digits or underscores.
    static bool is_valid_name(const std::string& name);

  private:
    void send_token(int listener);

    CallbackQueue& queue_;
    const Settings& settings_;
    bool available_ = false;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> token_listeners_;
    int next_id_ = 1;
};

}  // namespace platform
