/*
 * Stands in for an attribution service: calls are written to the trace, and the answers come from
 * the settings. init stores the conversion listener, and the first start after it posts one
 * callback to the queue. That callback passes the status code to the response listeners, then
 * reports conversion data or its failure. Since it captures this, the object must still exist when
 * the queue runs it.
 */
#include "platform/SimulatedAttribution.h"

#include "engine/Log.h"
#include "engine/Trace.h"
#include "platform/CallbackQueue.h"

namespace platform {

namespace {
void record(const std::string& name, nlohmann::json data) {
    engine::Trace::current().record("attribution", name, std::move(data));
}
}  // namespace

SimulatedAttribution::SimulatedAttribution(CallbackQueue& queue, const Settings& settings)
    : queue_(queue), settings_(settings) {}

void SimulatedAttribution::set_is_debug(bool debug) {
    record("set_is_debug", debug);
}

void SimulatedAttribution::init(const std::string& dev_key, const std::string& app_id,
                                ConversionListener listener) {
    // The trace shows only whether a key was given, not the key; the app id is written as it is.
    record("init", {{"dev_key_set", !dev_key.empty()}, {"app_id", app_id}});
    initialised_ = true;
    conversion_ = std::move(listener);
}

void SimulatedAttribution::start() {
    record("start", {{"initialised", initialised_}});
    if (!initialised_) {
        engine::log_warning("attribution: start before init; nothing is measured");
        return;
    }
    // A further start is traced but posts nothing. is_started turns true just below, before the
    // response arrives.
    if (started_) return;
    started_ = true;
    queue_.post(0, "attribution.start", [this] {
        // Settings and listeners are read when the callback runs, so a listener added after start
        // but before that still gets the status.
        int status = settings_.attribution.request_status;
        record("request_response", {{"status_code", status}});
        // A copy is walked because a listener may add or remove listeners, which would invalidate
        // the iteration; one removed meanwhile is still called in this round.
        auto listeners = response_listeners_;
        for (auto& [id, fn] : listeners)
            if (fn) fn(status);
        if (settings_.attribution.conversion_succeeds) {
            record("conversion_data", {{"received", true}});
            if (conversion_.conversion_data_success)
                conversion_.conversion_data_success({{"af_status", "Organic"}, {"is_first_launch", "true"}});
        } else {
            record("conversion_data", {{"received", false}});
            if (conversion_.conversion_data_fail)
                conversion_.conversion_data_fail("Simulated conversion data failure");
        }
    });
}

void SimulatedAttribution::start_ad_revenue(bool debug) {
    record("start_ad_revenue", {{"debug", debug}});
}

void SimulatedAttribution::log_ad_revenue(const AdRevenue& r) {
    // Starts as an object so that empty params are traced as {} and not as null.
    nlohmann::json params = nlohmann::json::object();
    for (auto& [k, v] : r.params)
        params[k] = v;
    record("log_ad_revenue", {{"monetization_network", r.monetization_network},
                              {"mediation_network", r.mediation_network},
                              {"currency", r.currency},
                              {"revenue", r.revenue},
                              {"params", params},
                              {"started", started_}});
}

void SimulatedAttribution::update_server_uninstall_token(const std::string& token) {
    record("update_server_uninstall_token", {{"token_set", !token.empty()}});
}

int SimulatedAttribution::add_request_response_listener(std::function<void(int status_code)> listener) {
    int id = next_id_++;
    response_listeners_.emplace_back(id, std::move(listener));
    return id;
}

void SimulatedAttribution::remove_request_response_listener(int id) {
    std::erase_if(response_listeners_, [id](const auto& l) { return l.first == id; });
}

}  // namespace platform
