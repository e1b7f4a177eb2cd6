#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One thing that happened in a run, with the game time it happened at.
struct TraceEntry {
    double time = 0;
    std::string kind;  // "scene", "key", "sound", "ad", "analytics", "log", "service", ...
    std::string name;
    nlohmann::json data;
};

// What a run did, for tests, scenarios and reviewers: scene loads, key writes, sounds, ads, analytics, log
// lines.
class Trace {
  public:
    static Trace& current();
    void record(std::string kind, std::string name, nlohmann::json data = nullptr);
    const std::vector<TraceEntry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }
    // Entries of a kind (and name, when given).
    std::vector<TraceEntry> find(std::string_view kind, std::string_view name = {}) const;
    bool has(std::string_view kind, std::string_view name = {}) const { return !find(kind, name).empty(); }
    int add_listener(std::function<void(const TraceEntry&)> fn);
    void remove_listener(int id);
    static nlohmann::json to_json(const TraceEntry& e);

  private:
    std::vector<TraceEntry> entries_;
    std::vector<std::pair<int, std::function<void(const TraceEntry&)>>> listeners_;
    int next_id_ = 1;
};

}  // namespace engine
