/*
 * Keeps one process-wide list of entries that engines share, and passes each new entry to the
 * listeners as it is recorded. Entries stay in recording order, and find() returns copies.
 */
#include "engine/Trace.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

Trace& Trace::current() {
    static Trace t;
    return t;
}

void Trace::record(std::string kind, std::string name, nlohmann::json data) {
    Engine* e = Engine::current_or_null();
    // Time is 0 when no engine is current. The local copy stays valid for the listeners even if
    // one records again and entries_ reallocates.
    TraceEntry entry{e ? e->time().time : 0.0, std::move(kind), std::move(name), std::move(data)};
    entries_.push_back(entry);
    // Iterating a copy lets a listener add or remove listeners; one removed meanwhile still gets
    // this entry.
    auto listeners = listeners_;
    for (auto& [id, fn] : listeners)
        fn(entry);
}

std::vector<TraceEntry> Trace::find(std::string_view kind, std::string_view name) const {
    std::vector<TraceEntry> out;
    for (auto& e : entries_)
        if (e.kind == kind && (name.empty() || e.name == name)) out.push_back(e);
    return out;
}

int Trace::add_listener(std::function<void(const TraceEntry&)> fn) {
    int id = next_id_++;
    listeners_.emplace_back(id, std::move(fn));
    return id;
}

void Trace::remove_listener(int id) {
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [id](const auto& p) { return p.first == id; }),
        listeners_.end());
}

nlohmann::json Trace::to_json(const TraceEntry& e) {
    nlohmann::json j{{"t", e.time}, {"kind", e.kind}, {"name", e.name}};
    if (!e.data.is_null()) j["data"] = e.data;
    return j;
}

}  // namespace engine
