#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Trace.h"

namespace engine::testing {

// A headless game for tests: its own engine, an in-memory store, a fixed seed, and the scene files of the
// folders it is given.
class Sim {
  public:
    struct Options {
        uint32_t seed = 1;
        std::string assets_root = Assets::default_root();
        // Folders under the root whose scenes/ and prefabs/ are indexed; the game names its areas.
        std::vector<std::string> asset_folders = {};
        double frame_time = 1.0 / 60.0;
        std::string prefs_path = ":memory:";  // or a file, for durability tests
    };

    Sim();
    explicit Sim(Options options);
    ~Sim();
    Sim(const Sim&) = delete;
    Sim& operator=(const Sim&) = delete;

    Engine& engine() { return *engine_; }
    Prefs& prefs() { return *prefs_; }
    Assets& assets() { return engine_->assets(); }

    // Loads a scene at once (fails the test politely: returns false and the log says why).
    bool load(std::string_view scene);
    bool load_json(const std::string& text, const std::string& label = "Fixture");

    void frames(int n);
    // Advances by whole frames until `seconds` of real time have passed.
    void run(double seconds);
    // Runs frames until the predicate holds (checked after each frame); false on timeout (real seconds).
    bool until(const std::function<bool()>& predicate, double timeout_seconds);

    GameObject* find(std::string_view path) const { return engine_->find(path); }
    const std::string& scene() const { return engine_->active_scene_name(); }
    float time() const { return static_cast<float>(engine_->time().time); }

    Trace& trace() { return Trace::current(); }
    const std::vector<LogEntry>& log() const { return log_; }
    bool logged(std::string_view text, std::optional<LogLevel> level = std::nullopt) const;
    int errors() const;
    void clear_log() { log_.clear(); }

  private:
    Options options_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Engine> engine_;
    std::vector<LogEntry> log_;
    int sink_ = 0;
    int prefs_observer_ = 0;
    int scene_listener_ = 0;
    int failed_load_listener_ = 0;
};

}  // namespace engine::testing
