#pragma once

#include <utility>
#include <vector>

#include "platform/Attribution.h"
#include "platform/Settings.h"

namespace platform {

class CallbackQueue;

// After start, the request response and the conversion data arrive in a later frame. Conversion data is
// traced as received, never with its contents.
class SimulatedAttribution : public Attribution {
  public:
    SimulatedAttribution(CallbackQueue& queue, const Settings& settings);

    void set_is_debug(bool debug) override;
    void init(const std::string& dev_key, const std::string& app_id, ConversionListener listener) override;
    void start() override;
    void start_ad_revenue(bool debug) override;
    void log_ad_revenue(const AdRevenue& revenue) override;
    void update_server_uninstall_token(const std::string& token) override;
    int add_request_response_listener(std::function<void(int status_code)> listener) override;
    void remove_request_response_listener(int id) override;
    bool is_started() const override { return started_; }

  private:
    CallbackQueue& queue_;
    const Settings& settings_;
    bool initialised_ = false;
    bool started_ = false;
    ConversionListener conversion_;
    std::vector<std::pair<int, std::function<void(int)>>> response_listeners_;
    int next_id_ = 1;
};

}  // namespace platform
