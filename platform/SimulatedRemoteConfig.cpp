/*
 * Serves config values through three maps of text: fetch fills fetched_ from the settings,
 * activate copies it to active_, and get_value looks in active_ before defaults_. So a fetched
 * value has no effect until activate has run. Callbacks are answered through the queue, and the
 * object must still exist when those of fetch and activate run.
 */
#include "platform/SimulatedRemoteConfig.h"

#include <chrono>

#include "engine/Trace.h"
#include "platform/CallbackQueue.h"

namespace platform {

namespace {
void record(const std::string& name, nlohmann::json data) {
    engine::Trace::current().record("remote_config", name, std::move(data));
}

std::string text(const DefaultValue& v) {
    struct {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        // json prints a double briefly: 0.5 gives "0.5", where std::to_string would give
        // "0.500000".
        std::string operator()(double d) const { return nlohmann::json(d).dump(); }
        std::string operator()(const std::string& s) const { return s; }
    } visitor;
    return std::visit(visitor, v);
}
}  // namespace

const char* to_string(FetchStatus status) {
    switch (status) {
        case FetchStatus::NoFetchYet:
            return "no_fetch_yet";
        case FetchStatus::Pending:
            return "pending";
        case FetchStatus::Success:
            return "success";
        case FetchStatus::Failure:
            return "failure";
    }
    return "no_fetch_yet";
}

SimulatedRemoteConfig::SimulatedRemoteConfig(CallbackQueue& queue, const Settings& settings,
                                             const Clock& clock)
    : queue_(queue), settings_(settings), clock_(clock) {}

void SimulatedRemoteConfig::set_defaults(const std::map<std::string, DefaultValue>& defaults,
                                         std::function<void()> done) {
    // Replaces the earlier defaults as a whole and at once; only done waits for the queue.
    defaults_.clear();
    for (auto& [k, v] : defaults)
        defaults_[k] = text(v);
    record("set_defaults", {{"count", defaults_.size()}});
    queue_.post(0, "remote_config.defaults", [done = std::move(done)] {
        record("defaults_set", nullptr);
        if (done) done();
    });
}

void SimulatedRemoteConfig::fetch(double cache_expiration_s, std::function<void(bool ok)> done) {
    record("fetch", {{"cache_expiration_s", cache_expiration_s}});
    if (fetch_time_) {
        double age = std::chrono::duration<double>(clock_.now() - *fetch_time_).count();
        // With an expiry of 3600 s, an age of 1800 s is answered from the cache and 3600 s is not.
        // An expiry of 0 goes to the network, and so does a negative age, after the clock was set
        // back.
        if (age >= 0 && age < cache_expiration_s) {
            queue_.post(0, "remote_config.fetch", [this, done = std::move(done)] {
                status_ = FetchStatus::Success;
                record("fetched", {{"ok", true}, {"from_cache", true}});
                if (done) done(true);
            });
            return;
        }
    }
    status_ = FetchStatus::Pending;
    queue_.post(settings_.remote_config.fetch_delay_s, "remote_config.fetch", [this, done = std::move(done)] {
        // Read when the answer is due, so going offline during the delay makes the fetch fail. A
        // failure keeps the earlier values and fetch time, so the cache still counts.
        bool ok = settings_.online && settings_.remote_config.fetch_succeeds;
        if (ok) {
            fetched_ = settings_.remote_config.values;
            fetch_time_ = clock_.now();
        }
        status_ = ok ? FetchStatus::Success : FetchStatus::Failure;
        record("fetched", {{"ok", ok}, {"from_cache", false}, {"online", settings_.online}});
        if (done) done(ok);
    });
}

void SimulatedRemoteConfig::activate(std::function<void(bool ok)> done) {
    record("activate", nullptr);
    queue_.post(0, "remote_config.activate", [this, done = std::move(done)] {
        bool ok = settings_.remote_config.activate_succeeds;
        // The whole map is replaced: a key missing from the newest fetch falls back to its
        // default. Before any successful fetch the map is empty, and ok can still be true.
        if (ok) active_ = fetched_;
        record("activated", {{"ok", ok}, {"values", active_.size()}});
        if (done) done(ok);
    });
}

// A key in neither map gives a default-constructed ConfigValue.
ConfigValue SimulatedRemoteConfig::get_value(const std::string& key) {
    ConfigValue v;
    if (auto a = active_.find(key); a != active_.end())
        v = ConfigValue(a->second, ValueSource::Remote);
    else if (auto d = defaults_.find(key); d != defaults_.end())
        v = ConfigValue(d->second, ValueSource::Default);
    record("get_value", {{"key", key}, {"value", v.as_string()}, {"source", to_string(v.source())}});
    return v;
}

ConfigInfo SimulatedRemoteConfig::info() const {
    return {status_, fetch_time_};
}

}  // namespace platform
