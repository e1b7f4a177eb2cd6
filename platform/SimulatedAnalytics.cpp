/*
 * Stands in for an analytics service by writing events to the trace, and hands a fixed push token
 * to listeners. The dependency check decides whether the service is available, and tokens are sent
 * only after it has succeeded. Answers and tokens go through the CallbackQueue.
 */
#include "platform/SimulatedAnalytics.h"

#include <cctype>

#include "engine/Log.h"
#include "engine/Trace.h"
#include "platform/CallbackQueue.h"

namespace platform {

namespace {
constexpr size_t kMaxParameters = 25;
constexpr const char* kToken = "simulated-push-token";

void record(const std::string& name, nlohmann::json data) {
    engine::Trace::current().record("analytics", name, std::move(data));
}
}  // namespace

SimulatedAnalytics::SimulatedAnalytics(CallbackQueue& queue, const Settings& settings)
    : queue_(queue), settings_(settings) {}

void SimulatedAnalytics::check_and_fix_dependencies(std::function<void(DependencyStatus)> done) {
    record("check_and_fix_dependencies", nullptr);
    // The status is read from the settings when the queued job runs, so a change made during the
    // delay counts.
    queue_.post(settings_.analytics.delay_s, "analytics.dependencies", [this, done = std::move(done)] {
        DependencyStatus status = settings_.analytics.dependencies;
        available_ = status == DependencyStatus::Available;
        record("dependency_status", to_string(status));
        if (done) done(status);
        if (available_)
            for (auto& [id, fn] : token_listeners_)
                send_token(id);
    });
}

bool SimulatedAnalytics::is_valid_name(const std::string& name) {
    // The cast is needed because isalpha is undefined for negative char values. "level_1" passes,
    // "1st_level" fails on its first character, and 41 characters are too many.
    if (name.empty() || name.size() > 40 || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

void SimulatedAnalytics::log_event(const std::string& name, const std::vector<Parameter>& parameters) {
    // An array of [name, value] pairs keeps the order and any repeated names, which an object
    // would lose.
    nlohmann::json params = nlohmann::json::array();
    for (auto& p : parameters)
        std::visit([&](const auto& v) { params.push_back({p.name, v}); }, p.value);
    nlohmann::json data{{"params", params}};
    std::string problem;
    if (!is_valid_name(name))
        problem = "invalid event name";
    else if (parameters.size() > kMaxParameters)
        problem = "more than 25 parameters";
    // Only the first problem found is reported: the event name, then the count (25 pass, 26
    // don't), then the parameter names.
    for (auto& p : parameters)
        if (problem.empty() && !is_valid_name(p.name)) problem = "invalid parameter name \"" + p.name + "\"";
    if (!problem.empty()) {
        // The real service drops such an event; say so, so that the caller's mistake shows.
        engine::log_warning("analytics: event \"" + name + "\" dropped: " + problem);
        data["dropped"] = problem;
    }
    record(name, std::move(data));
}

int SimulatedAnalytics::add_token_listener(std::function<void(const std::string& token)> listener) {
    int id = next_id_++;
    token_listeners_.emplace_back(id, std::move(listener));
    // A listener that comes after the check has succeeded would otherwise wait for the next check.
    if (available_) send_token(id);
    return id;
}

void SimulatedAnalytics::remove_token_listener(int id) {
    std::erase_if(token_listeners_, [id](const auto& l) { return l.first == id; });
}

void SimulatedAnalytics::send_token(int listener) {
    // Carries the id and not the function, so a listener removed before the job runs gets nothing.
    queue_.post(0, "analytics.token", [this, listener] {
        for (auto& [id, fn] : token_listeners_)
            if (id == listener && fn) {
                record("token_received", nullptr);
                // The listener may remove itself or add others, which can destroy or move fn in
                // the vector. Calling a copy, and returning right after, keeps both the call and
                // the loop valid.
                auto call = fn;
                call(kToken);
                return;
            }
    });
}

}  // namespace platform
