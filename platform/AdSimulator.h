#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/AdTypes.h"
#include "platform/Settings.h"

namespace platform {

class CallbackQueue;

// What both simulated ad networks share: load and show outcomes from the settings, their timing, and the
// trace ("ad" entries named "<network>.<format>.<call or event>").
class AdSimulator {
  public:
    struct ShowEvents {
        std::function<void()> displayed;
        std::function<void()> revenue_paid;
        std::function<void()> clicked;
        std::function<void(const Reward&)> reward;
        std::function<void()> hidden;
        std::function<void(const AdError&)> display_failed;
    };
    // False once the ad an event belongs to is gone (destroyed, replaced): the event is dropped.
    using Alive = std::function<bool()>;
    using LoadDone = std::function<void(const std::optional<AdError>& error)>;

    AdSimulator(CallbackQueue& queue, const Settings& settings);

    const AdNetworkSettings& network(AdNetworkId net) const { return settings_.network(net); }
    const AdFormatSettings& format(AdNetworkId net, AdFormat f) const {
        return settings_.network(net).format(f);
    }

    static void record(AdNetworkId net, AdFormat f, const std::string& what, nlohmann::json data);
    static void record(AdNetworkId net, const std::string& what, nlohmann::json data);
    // Records and runs `fn` in a later frame, `delay_s` real seconds from now.
    void deliver(AdNetworkId net, AdFormat f, std::string event, nlohmann::json data, double delay_s,
                 Alive alive, std::function<void()> fn);
    // The same for an event of the whole network (its SDK initialised).
    void deliver(AdNetworkId net, std::string event, nlohmann::json data, double delay_s,
                 std::function<void()> fn);
    // A load: fails offline or when the settings say so, after the format's load delay.
    void load(AdNetworkId net, AdFormat f, const std::string& unit, nlohmann::json call_data, Alive alive,
              LoadDone done);
    // A show of a ready full-screen ad, by the format's outcome (or by the presenter, when one is set).
    void show(AdNetworkId net, AdFormat f, const std::string& unit, const std::string& placement, Alive alive,
              ShowEvents events);
    void set_presenter(AdPresenter presenter) { presenter_ = std::move(presenter); }

  private:
    void close(AdNetworkId net, AdFormat f, const std::string& unit, double after_s, bool rewarded,
               const Alive& alive, const ShowEvents& events);

    CallbackQueue& queue_;
    const Settings& settings_;
    AdPresenter presenter_;
};

}  // namespace platform
