#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Trace.h"

namespace engine {
class Engine;
}

namespace app {

class Window;

// A scripted run: a start scene, device settings, store entries set before the start, and steps played
// through real input. The file is JSON (comments allowed):
//   "start"    the first scene;
//   "settings" device settings merged over the settings file (platform/Settings.h);
//   "keys"     store entries set before the start (numbers or texts);
//   "feed"     a cross-promotion feed file beside the playthrough: the files of its folder are served on
//              127.0.0.1 for the run ("LOCAL" in its .xml files reads as the server's address) and the game
//              fetches the feed from there;
//   "after"    instead of "start": a playthrough beside this one that is played first (its start, settings,
//              keys and feed; this file's keys and settings are merged over them), this file's steps going on
//              where its steps end;
//   "steps"    each an object with one action: wait, frames, until_scene, until, tap, drag, rub, press (a
//              still finger held "for" seconds), tilt (the device's acceleration [x, y, z] from then on),
//              back, pause, resume, set, shot, watch, expect (their keys are checked by `parse`). A rub
//              {"rub": tool, "over": target, "times": n, "away": [x, y], "hold": s} drags the tool onto the
//              target and off it by `away` screen pixels (default [0, 140]) and back, arriving n times in
//              all. {"until_scene": name, "reload": true} waits for the next load of that scene even while
//              it is the one running (a level's Next that reloads it).
//              {"watch": [paths]} traces, from then on at the end of each frame, each of those objects that
//              is switched on or off, moved to another parent or gone: kind "object", name the path, data
//              {"active": bool}, {"parent": path} or {"gone": true}, at that frame's time.
//              {"expect": {...}} checks "scene", "keys" (store entries), "trace" (entries of a kind, name and
//              data seen so far), "active" and "inactive" (object paths), and "objects": for each path what
//              the object holds, active or not: "position", "scale" ([x, y] or [x, y, z], local),
//              "rotation" (degrees about z, or [x, y, z]), "parent" (its path), "tag", "collider" (its first
//              2D collider on or off), "alpha" (its image's or sprite's colour), "fill" (a filled image),
//              "slider" (value), "text"; numbers within "tolerance" (default 0.01).
struct Scenario {
    struct Step {
        std::string action;   // "wait", "frames", "tap", "drag", "expect", ...
        nlohmann::json data;  // the whole step object
        int line = 0;         // where it starts in its file
    };

    std::string label;   // the file, in messages
    std::string folder;  // the file's folder: "feed" is found there
    std::string start;
    std::string feed;   // a file name relative to `folder`, or empty
    std::string after;  // a playthrough beside this one, played first; resolved by `load`
    // For each step that comes from an earlier playthrough ("after"), by index, the file it comes from.
    std::vector<std::string> step_files;
    const std::string& file_of(size_t step) const {
        return step < step_files.size() && !step_files[step].empty() ? step_files[step] : label;
    }
    nlohmann::json settings;  // an object, or null for none
    nlohmann::json keys = nlohmann::json::object();
    std::vector<Step> steps;

    // Checks the shape of every step; nullopt with "<label>: line N: <reason>" in error.
    static std::optional<Scenario> parse(const std::string& text, const std::string& label,
                                         std::string& error);
    static std::optional<Scenario> load(const std::string& path, std::string& error);
};

struct ScenarioOptions {
    std::string assets_root = engine::Assets::default_root();
    // Folders whose *.json files are added as scenes (fixtures kept out of the game's scene list).
    std::vector<std::string> scene_dirs;
    // Device settings file; empty: the defaults (never assets/settings.json, which is the player's). The
    // scenario's own settings are merged over it.
    std::string settings_path;
    // The store's folder; empty keeps the store in memory, so a run starts like a first launch.
    std::string data_dir;
    // Where `shot` steps write <name>.png; empty: they write nothing.
    std::string shots_dir;
    // With shots_dir: a last screenshot of this name once the run ends, passed or failed.
    std::string final_shot;
    uint32_t seed = 1;
    double frame_time = 1.0 / 60.0;
    // Shows the run in this window as it plays, every frame drawn and presented as `play` does (not paced:
    // the run goes as fast as the window can show it). Runs one after another share the one window.
    Window* window = nullptr;
    // Called after each step that passed, with "file: line N: step i (action)": a test looks at each screen
    // a playthrough reaches.
    std::function<void(engine::Engine&, const std::string& step)> after_step;
    // Called at the end of every frame, once the frame would be drawn: a test looks at each picture.
    std::function<void(engine::Engine&)> after_frame;
};

struct ScenarioResult {
    bool ok = false;
    // Why it failed: file, line, step and reason.
    std::string message;
    std::vector<engine::TraceEntry> trace;
    double game_time = 0;
    int frames = 0;
};

ScenarioResult run_scenario(const Scenario& scenario, const ScenarioOptions& options);
ScenarioResult run_scenario_file(const std::string& path, const ScenarioOptions& options);

}  // namespace app
