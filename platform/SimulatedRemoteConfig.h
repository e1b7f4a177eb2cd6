#pragma once

#include <map>

#include "platform/RemoteConfig.h"
#include "platform/Settings.h"

namespace platform {

class CallbackQueue;

// Remote values from the settings. The cache lives for the run: a fetch within the expiry of the last
// successful network fetch answers from it without a network call.
class SimulatedRemoteConfig : public RemoteConfig {
  public:
    SimulatedRemoteConfig(CallbackQueue& queue, const Settings& settings, const Clock& clock);

    void set_defaults(const std::map<std::string, DefaultValue>& defaults,
                      std::function<void()> done) override;
    void fetch(double cache_expiration_s, std::function<void(bool ok)> done) override;
    void activate(std::function<void(bool ok)> done) override;
    ConfigValue get_value(const std::string& key) override;
    ConfigInfo info() const override;

  private:
    CallbackQueue& queue_;
    const Settings& settings_;
    const Clock& clock_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    FetchStatus status_ = FetchStatus::NoFetchYet;
    std::optional<Clock::TimePoint> fetch_time_;
};

}  // namespace platform
