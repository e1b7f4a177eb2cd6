/*
 * Plays out ad loads and shows from the settings, without a real network. load and show trace the
 * call at once, then post its results through deliver, which traces each event and runs its
 * handler when the queue reaches it. A show that does not fail ends in close, either after the set
 * duration or when the presenter reports back. Callers pass an alive test with their events, so
 * that results for an ad that has gone are dropped.
 */
#include "platform/AdSimulator.h"

#include <algorithm>

#include "engine/Trace.h"
#include "platform/CallbackQueue.h"

namespace platform {

namespace {
constexpr int kDisplayFailedCode = -23;
constexpr int kOfflineCode = -1009;
}  // namespace

AdSimulator::AdSimulator(CallbackQueue& queue, const Settings& settings)
    : queue_(queue), settings_(settings) {}

// The entry's name is joined with dots: Max, Rewarded and "load" give "max.rewarded.load".
void AdSimulator::record(AdNetworkId net, AdFormat f, const std::string& what, nlohmann::json data) {
    engine::Trace::current().record("ad", std::string(to_string(net)) + "." + to_string(f) + "." + what,
                                    std::move(data));
}

void AdSimulator::record(AdNetworkId net, const std::string& what, nlohmann::json data) {
    engine::Trace::current().record("ad", std::string(to_string(net)) + "." + what, std::move(data));
}

void AdSimulator::deliver(AdNetworkId net, AdFormat f, std::string event, nlohmann::json data, double delay_s,
                          Alive alive, std::function<void()> fn) {
    // Built before the lambda below moves `event` away.
    std::string label = std::string(to_string(net)) + "." + to_string(f) + "." + event;
    queue_.post(delay_s, label,
                [net, f, event = std::move(event), data = std::move(data), alive = std::move(alive),
                 fn = std::move(fn)] {
                    // Asked when the event is due, not when it is posted, so an ad destroyed in
                    // between leaves neither a trace entry nor a call. An empty test lets the
                    // event through.
                    if (alive && !alive()) return;
                    // Traced before the handler runs, so whatever the handler records comes after
                    // its cause.
                    record(net, f, event, data);
                    if (fn) fn();
                });
}

void AdSimulator::deliver(AdNetworkId net, std::string event, nlohmann::json data, double delay_s,
                          std::function<void()> fn) {
    std::string label = std::string(to_string(net)) + "." + event;
    queue_.post(delay_s, label, [net, event = std::move(event), data = std::move(data), fn = std::move(fn)] {
        record(net, event, data);
        if (fn) fn();
    });
}

// `done` is called without a test for empty, so callers must pass one; it gets nullopt on success.
void AdSimulator::load(AdNetworkId net, AdFormat f, const std::string& unit, nlohmann::json call_data,
                       Alive alive, LoadDone done) {
    // Setting a key on a JSON number, string or array would throw, so data of such kinds is
    // replaced by an empty object.
    if (!call_data.is_object()) call_data = nlohmann::json::object();
    call_data["unit"] = unit;
    record(net, f, "load", call_data);
    const AdFormatSettings& s = format(net, f);
    std::optional<AdError> error;
    // Being offline takes precedence over the format's own load result. Either failure still waits
    // for the load delay, as a success does.
    if (!settings_.online)
        error = AdError{kOfflineCode, "No internet connection"};
    else if (!s.load_succeeds)
        error = AdError{s.load_error_code, "No fill"};
    if (error) {
        deliver(net, f, "load_failed", {{"unit", unit}, {"code", error->code}, {"message", error->message}},
                s.load_delay_s, std::move(alive), [done = std::move(done), error] { done(error); });
    } else {
        deliver(net, f, "loaded", {{"unit", unit}}, s.load_delay_s, std::move(alive),
                [done = std::move(done)] { done(std::nullopt); });
    }
}

void AdSimulator::show(AdNetworkId net, AdFormat f, const std::string& unit, const std::string& placement,
                       Alive alive, ShowEvents events) {
    const AdFormatSettings& s = format(net, f);
    record(net, f, "show",
           {{"unit", unit}, {"placement", placement}, {"outcome", to_string(s.show_outcome)}});
    // A failing show posts this single event and returns: no revenue, no close, and the presenter
    // is not asked.
    if (s.show_outcome == ShowOutcome::Fails) {
        AdError e{kDisplayFailedCode, "Simulated display failure"};
        deliver(net, f, "display_failed", {{"unit", unit}, {"code", e.code}, {"message", e.message}}, 0,
                alive, [events, e] {
                    if (events.display_failed) events.display_failed(e);
                });
        return;
    }
    // A delay of 0 still goes through the queue, so no handler runs inside show itself. Handlers
    // may be empty, as deliver tests them.
    deliver(net, f, "displayed", {{"unit", unit}, {"placement", placement}}, 0, alive, events.displayed);
    deliver(net, f, "revenue_paid",
            {{"unit", unit}, {"revenue", s.revenue}, {"currency", settings_.network(net).currency}}, 0, alive,
            events.revenue_paid);
    if (s.clicked) deliver(net, f, "clicked", {{"unit", unit}}, 0, alive, events.clicked);
    bool reward_format = f == AdFormat::Rewarded || f == AdFormat::RewardedInterstitial;
    if (presenter_) {
        AdPresentation p{net, f, unit, placement, reward_format, s.show_duration_s};
        // The player may close the ad long after show has returned, so the ad's details are
        // captured by copy; the simulator itself is held by pointer and must outlive the callback.
        // The delay is 0 because the ad's time has already passed on screen.
        presenter_(p, [this, net, f, unit, reward_format, alive, events](bool completed) {
            close(net, f, unit, 0, reward_format && completed, alive, events);
        });
        return;
    }
    // With no presenter the settings decide: a skipped ad is hidden after the same duration as a
    // completed one, but earns no reward.
    close(net, f, unit, s.show_duration_s, reward_format && s.show_outcome == ShowOutcome::Completed, alive,
          events);
}

// The reward's delay counts from the close and may be negative. With after_s 30, a delay of -1
// puts the reward at 29, before the ad is hidden, and a delay of 2 puts it at 32, after it; a sum
// below 0 is raised to 0.
void AdSimulator::close(AdNetworkId net, AdFormat f, const std::string& unit, double after_s, bool rewarded,
                        const Alive& alive, const ShowEvents& events) {
    const AdFormatSettings& s = format(net, f);
    if (rewarded) {
        Reward r{"reward", s.reward_amount};
        // Posted first, so that a reward due with the close comes before it.
        deliver(net, f, "reward_received", {{"unit", unit}, {"amount", r.amount}},
                std::max(0.0, after_s + s.reward_delay_s), alive, [events, r] {
                    if (events.reward) events.reward(r);
                });
    }
    deliver(net, f, "hidden", {{"unit", unit}}, after_s, alive, events.hidden);
}

}  // namespace platform
