/*
 * Runs a recorded playthrough and answers questions about the trace it leaves: scenes entered,
 * keys written, analytics parameters and errors. A test calls play_through once and hands the
 * result to the other functions, which read the trace in order and change nothing. Most key
 * queries skip writes made before the first scene entry; last_key takes those too.
 */
#include "kit/tests/Playthrough.h"

#include <algorithm>

#include "engine/Assets.h"
#include "game/game_registry.h"

namespace kittest {

// The game's types have to be registered before the scenario runs, since its scenes name them.
app::ScenarioResult play_through(const std::string& area, const std::string& file) {
    game::register_all();
    return app::run_scenario_file(engine::Assets::default_root() + "/" + area + "/playthroughs/" + file, {});
}

// Starts at the first entry into the given scene, which is included, and keeps every later one,
// repeats too. An empty name takes all; a scene that was not reached gives an empty list.
std::vector<std::string> scenes(const app::ScenarioResult& r, const std::string& from) {
    std::vector<std::string> out;
    bool on = from.empty();
    for (auto& e : r.trace) {
        if (e.kind != "scene") continue;
        on = on || e.name == from;
        if (on) out.push_back(e.name);
    }
    return out;
}

std::string last_scene(const app::ScenarioResult& r) {
    std::vector<std::string> all = scenes(r);
    return all.empty() ? "" : all.back();
}

// Keeps the order of writing, and a key written twice appears twice.
std::vector<std::string> keys_written(const app::ScenarioResult& r) {
    std::vector<std::string> keys;
    bool started = false;
    for (auto& e : r.trace) {
        started = started || e.kind == "scene";
        if (started && e.kind == "key") keys.push_back(e.name);
    }
    return keys;
}

std::vector<std::string> keys_written(const app::ScenarioResult& r, const std::string& prefix,
                                      const std::string& suffix) {
    std::vector<std::string> keys;
    // Prefix and suffix are tested separately and may overlap in a short key; an empty one matches
    // any key.
    for (auto& key : keys_written(r))
        if (key.starts_with(prefix) && key.ends_with(suffix)) keys.push_back(key);
    return keys;
}

std::vector<nlohmann::json> values_written(const app::ScenarioResult& r, const std::string& key) {
    std::vector<nlohmann::json> values;
    bool started = false;
    for (auto& e : r.trace) {
        started = started || e.kind == "scene";
        if (started && e.kind == "key" && e.name == key) values.push_back(e.data);
    }
    return values;
}

bool wrote(const app::ScenarioResult& r, const std::string& key) {
    std::vector<std::string> keys = keys_written(r);
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The last write decides: 1 followed by 0 gives false, and so does no write at all.
bool wrote_one(const app::ScenarioResult& r, const std::string& key) {
    bool started = false, one = false;
    for (auto& e : r.trace) {
        started = started || e.kind == "scene";
        if (started && e.kind == "key" && e.name == key) one = e.data == 1;
    }
    return one;
}

// Null when the key was not written. Otherwise the pointer leads into the result's trace, so the
// result must outlive it; do not pass a temporary.
const nlohmann::json* last_key(const app::ScenarioResult& r, const std::string& key) {
    const nlohmann::json* value = nullptr;
    for (auto& e : r.trace)
        if (e.kind == "key" && e.name == key) value = &e.data;
    return value;
}

// Parameters are stored as name and value pairs; entries of another shape are skipped. Repeated
// events add their pairs one after another.
std::vector<std::pair<std::string, nlohmann::json>> event_params(const app::ScenarioResult& r,
                                                                 const std::string& event) {
    std::vector<std::pair<std::string, nlohmann::json>> out;
    for (auto& e : r.trace)
        if (e.kind == "analytics" && e.name == event && e.data.contains("params"))
            for (auto& p : e.data["params"])
                if (p.is_array() && p.size() == 2 && p[0].is_string()) out.emplace_back(p[0], p[1]);
    return out;
}

// Does not stop at the first error, so one run lists them all.
void expect_no_errors(const app::ScenarioResult& r) {
    for (auto& e : r.trace)
        if (e.kind == "log" && e.name == "error") ADD_FAILURE() << e.data.dump();
}

}  // namespace kittest
