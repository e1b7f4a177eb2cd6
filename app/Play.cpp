/*
 * Runs the game in a window from the first pixel to the last screenshot. Setup goes from the
 * outside in: window, log level, random seed, store and sound, then an engine with its assets,
 * systems and services. The loop polls the window, ticks the engine by the measured time and
 * draws, then either sleeps on a still screen or paces itself to the frame rate. The engine lives
 * in an inner block, so it is gone before the store and the sound backend are taken away.
 */
#include "app/Play.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/Launch.h"
#include "app/QuietStderr.h"
#include "app/Shots.h"
#include "app/Window.h"
#include "engine/Application.h"
#include "engine/DefaultSystems.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/RunStatics.h"
#include "engine/Trace.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/input/InputSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "game/game_areas.h"
#include "platform/AdPanelPresenter.h"
#include "platform/Services.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

// Sound for the run, or silence (the recorder) without a device; restores the recorder at the end.
class SoundDevice {
  public:
    explicit SoundDevice(bool verbose) {
        std::string error;
        std::unique_ptr<engine::SdlMixerAudioBackend> backend;
        {
            // The block around this ends the silence before the message below is written;
            // otherwise that line would go to /dev/null too.
            QuietStderr quiet(!verbose);
            backend = engine::SdlMixerAudioBackend::open(error);
        }
        if (backend)
            engine::AudioBackend::set_current(std::move(backend));
        else
            std::cerr << "no sound device (" << error << "); playing without sound\n";
    }
    ~SoundDevice() { engine::AudioBackend::set_current(nullptr); }
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
};

// Input that needs frames to play out: a waiting script, a held pointer or a held key. The loop
// counts from 0 up to `Key::Count`, so new keys belong before `Count` in the enum, without gaps.
bool input_held(const engine::InputSystem& input) {
    if (input.script_pending() || input.pointer_held()) return true;
    for (int k = 0; k < static_cast<int>(engine::Key::Count); ++k)
        if (input.key_held(static_cast<engine::Key>(k))) return true;
    return false;
}

}  // namespace

// Each reason to keep drawing returns 0 before the due time is looked at. A system that is not
// installed counts as having nothing under way.
double idle_seconds(engine::Engine& engine, double speed) {
    if (auto* tweens = engine.system<engine::TweenSystem>(); tweens && tweens->animating()) return 0;
    if (auto* anims = engine.system<engine::AnimationSystem>(); anims && anims->animating()) return 0;
    if (auto* input = engine.system<engine::InputSystem>(); input && input_held(*input)) return 0;
    double due = engine.seconds_to_due();
    // Turns game seconds into real ones: a change due in 0.3 game seconds at speed 2 is 0.15 real
    // seconds away. A speed of 0 skips the division.
    if (speed > 0) due /= speed;
    return std::clamp(due, 0.0, kLongestIdle);
}

PlayOutcome play(const PlayOptions& o) {
    std::string error;
    std::unique_ptr<Window> window;
    {
        QuietStderr quiet(!o.verbose);
        window = Window::open("Hospital", error);
    }
    if (!window) {
        std::cerr << "no display (" << error << ")\n";
        return PlayOutcome::NoDisplay;
    }
    // The simulated services narrate every step at info level; a player sees warnings and errors.
    engine::Log::set_echo(true);
    engine::Log::set_echo_level(o.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    engine::RunStatics::reset_all();
    engine::Random::seed(o.seed);
    std::error_code ec;
    std::filesystem::create_directories(o.data_dir, ec);
    auto prefs = engine::Prefs::open(store_path(o.data_dir));
    // The current store is a plain pointer and `prefs` keeps the ownership, which is why the end
    // of this function clears the pointer first.
    engine::Prefs::set_current(prefs.get());
    engine::Application::set_persistent_data_path(o.data_dir);
    SoundDevice sound(o.verbose);

    // `Closed` also stands for "nothing has failed so far": the loop and the closing messages
    // below run only while it holds.
    PlayOutcome outcome = PlayOutcome::Closed;
    {
        engine::Engine engine;
        auto assets = game::load_assets(o.assets_root);
        for (auto& dir : o.scene_dirs)
            add_scene_files(*assets, dir);
        engine.set_assets(assets);
        engine::install_default_systems(engine);
        auto& services = platform::install(engine, load_settings(o.settings_path));
        // A person is watching: full-screen ads show as panels that wait for the player's close.
        platform::use_ad_panel(services);
        engine::render::SceneRenderer renderer;
        // The first render gives the screen's size, the second fills an image `super_size` times
        // as large: 640 by 960 at 2 becomes 1280 by 1920. A factor below 1 counts as 1.
        services.screenshot().set_capturer([&](const std::string& path, int super_size) {
            const auto& screen = renderer.render_screen(engine);
            engine::render::Image shot(screen.width() * std::max(1, super_size),
                                       screen.height() * std::max(1, super_size));
            renderer.render(engine, shot);
            return shot.save_png(path);
        });

        std::string scene = o.scene.empty() ? assets->scene_at(0).value_or("") : o.scene;
        if (scene.empty()) {
            std::cerr << "no scene to start: " << o.assets_root << "/assets/build.json lists none\n";
            outcome = PlayOutcome::Failed;
        } else if (!engine.load_scene_now(scene)) {
            std::cerr << "the scene \"" << scene << "\" cannot be loaded\n";
            outcome = PlayOutcome::Failed;
        }

        auto started = Clock::now();
        auto last = started;
        constexpr double kStall = 0.1;
        // The most the next frame's measured time may count for: 0.1 s after a paced frame, the
        // sleep plus 0.1 s after a sleep. A 0.25 s wait allows 0.35 s.
        double longest_frame = kStall;
        while (outcome == PlayOutcome::Closed && window->poll(engine)) {
            auto now = Clock::now();
            // A stall (a dragged window, a debugger) counts as one long frame, not a jump; a sleep of our
            // own counts in full, so game time keeps up with the clock.
            double dt = std::min(std::chrono::duration<double>(now - last).count(), longest_frame);
            last = now;
            engine.tick(dt * o.speed);
            // Nothing reads the trace in a window; keep it from growing for hours.
            engine::Trace::current().clear();
            // The outcome stays `Closed`, so a game that quits by itself still gets the pause and
            // quit messages below.
            if (engine::Application::quit_requested()) break;
            const auto& frame = renderer.render_screen(engine);
            bool drawn = window->present(frame, !renderer.screen_changed());
            double ran = std::chrono::duration<double>(Clock::now() - started).count();
            if (o.seconds > 0 && ran >= o.seconds) break;
            // A still screen waits for an event or the game's next timed change instead of drawing again.
            double idle = drawn || window->had_events() ? 0 : idle_seconds(engine, o.speed);
            if (idle > 0) {
                // Keeps a timed run from oversleeping its end: with 0.1 s left, a wait of 0.25 s
                // is cut to 0.1 s.
                if (o.seconds > 0) idle = std::min(idle, o.seconds - ran);
                longest_frame = idle + kStall;
                window->wait(idle);
                continue;
            }
            longest_frame = kStall;
            int fps = engine.target_frame_rate() > 0 ? engine.target_frame_rate() : 60;
            // Counted from the start of the frame, so the work done is part of the 1/60 s: after 5
            // ms of ticking and drawing, about 11.7 ms are slept.
            auto due =
                now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            if (Clock::now() < due) std::this_thread::sleep_until(due);
        }
        if (outcome == PlayOutcome::Closed) {
            // Pause goes out before quit, and the screenshot follows both, so it shows the screen
            // as these messages left it.
            engine.send_application_pause(true);
            engine.send_application_quit();
            if (!o.shots_dir.empty()) {
                std::string path = (std::filesystem::path(o.shots_dir) / "play_end.png").string();
                if (!write_shot(engine, path, &error))
                    std::cerr << "screenshot not written: " << error << "\n";
            }
        }
    }
    // Cleared before the store is freed, so that the current pointer does not outlive its object.
    engine::Prefs::set_current(nullptr);
    prefs.reset();
    return outcome;
}

}  // namespace app
