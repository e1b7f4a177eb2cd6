#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/Clock.h"
#include "platform/ConfigValue.h"

namespace platform {

enum class FetchStatus { NoFetchYet, Pending, Success, Failure };
const char* to_string(FetchStatus status);

struct ConfigInfo {
    FetchStatus last_fetch_status = FetchStatus::NoFetchYet;
    // When the values in use were fetched from the network.
    std::optional<Clock::TimePoint> fetch_time;
};

using DefaultValue = std::variant<bool, int64_t, double, std::string>;

// Remote configuration: defaults, a fetch with a cache expiry, activation, typed values.
class RemoteConfig {
  public:
    virtual ~RemoteConfig() = default;
    virtual void set_defaults(const std::map<std::string, DefaultValue>& defaults,
                              std::function<void()> done) = 0;
    // Within `cache_expiration_s` of the last successful network fetch, answers from the cache.
    virtual void fetch(double cache_expiration_s, std::function<void(bool ok)> done) = 0;
    // Makes the fetched values the ones get_value reads; false when activation fails.
    virtual void activate(std::function<void(bool ok)> done) = 0;
    virtual ConfigValue get_value(const std::string& key) = 0;
    virtual ConfigInfo info() const = 0;
};

}  // namespace platform
