/*
 * Runs the engine without a window for tests, stepping it frame by frame and keeping what happens.
 * The constructor resets shared state, starts recording and then builds the store and engine; log
 * entries, stored key changes and scene loads go to the current Trace. Since the trace, current
 * store and random seed are global, two of these should not be alive at once.
 */
#include "engine/testing/Sim.h"

#include "engine/CoreTypes.h"
#include "engine/DefaultSystems.h"
#include "engine/Random.h"
#include "engine/RunStatics.h"

namespace engine::testing {

Sim::Sim() : Sim(Options{}) {}

Sim::Sim(Options options) : options_(std::move(options)) {
    // A headless game is a program of its own: it brings the engine's types as the app does.
    register_core_types();
    // Runs the registered resets, such as the sprite catalogue's, so what an earlier game cached
    // there does not leak into this one.
    RunStatics::reset_all();
    Random::seed(options_.seed);
    // The log first: what the store or the assets report while opening belongs to the run.
    Trace::current().clear();
    sink_ = Log::add_sink([this](const LogEntry& e) {
        log_.push_back(e);
        Trace::current().record("log", to_string(e.level), e.text);
    });
    prefs_ = Prefs::open(options_.prefs_path);
    Prefs::set_current(prefs_.get());
    engine_ = std::make_unique<Engine>();
    engine_->set_assets(std::make_shared<Assets>(options_.assets_root, options_.asset_folders));
    engine_->set_frame_time(options_.frame_time);
    install_default_systems(*engine_);
    prefs_observer_ = prefs_->add_observer([](const std::string& key, const std::optional<Prefs::Entry>& v) {
        // An entry with no value is recorded as null.
        nlohmann::json value = nullptr;
        if (v) {
            if (v->type == Prefs::Type::Int)
                value = v->i;
            else if (v->type == Prefs::Type::Float)
                value = v->f;
            else
                value = v->s;
        }
        Trace::current().record("key", key, value);
    });
    scene_listener_ = engine_->add_scene_loaded_listener(
        [](const std::string& name) { Trace::current().record("scene", name); });
    failed_load_listener_ = engine_->add_scene_load_failed_listener(
        [](const std::string& name) { Trace::current().record("scene_load_failed", name); });
}

Sim::~Sim() {
    // The sink writes to this object's log_, so it is removed before anything is torn down;
    // messages logged during teardown are not kept.
    Log::remove_sink(sink_);
    prefs_->remove_observer(prefs_observer_);
    // The engine goes while the store is still alive and current. The current pointer is cleared
    // next, before prefs_ itself is destroyed.
    engine_.reset();
    Prefs::set_current(nullptr);
}

bool Sim::load(std::string_view scene) {
    return engine_->load_scene_now(scene);
}

bool Sim::load_json(const std::string& text, const std::string& label) {
    return engine_->load_scene_json(text, label);
}

void Sim::frames(int n) {
    for (int i = 0; i < n; ++i)
        engine_->tick(engine_->frame_time());
}

void Sim::run(double seconds) {
    double elapsed = 0;
    // The small margin absorbs rounding: if sixty steps of 1/60 add up to just under 1, run(1)
    // does not play a sixty-first frame. Otherwise it rounds up, so 0.02 seconds takes two such
    // frames.
    while (elapsed + 1e-9 < seconds) {
        double dt = engine_->frame_time();
        engine_->tick(dt);
        elapsed += dt;
    }
}

bool Sim::until(const std::function<bool()>& predicate, double timeout_seconds) {
    double elapsed = 0;
    // The predicate is also tested before the first frame, so one that already holds costs no
    // time. A timeout of zero still allows one frame.
    while (elapsed <= timeout_seconds) {
        if (predicate()) return true;
        double dt = engine_->frame_time();
        engine_->tick(dt);
        elapsed += dt;
    }
    // Tests the state left by the last frame, which the loop ended without checking.
    return predicate();
}

bool Sim::logged(std::string_view text, std::optional<LogLevel> level) const {
    // Matches part of the text, case included; with no level given, entries of every level count.
    for (auto& e : log_)
        if ((!level || e.level == *level) && e.text.find(text) != std::string::npos) return true;
    return false;
}

int Sim::errors() const {
    int n = 0;
    for (auto& e : log_)
        if (e.level == LogLevel::Error) ++n;
    return n;
}

}  // namespace engine::testing
