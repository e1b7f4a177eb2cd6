/*
 * Reads the command line into one Shared, runs the verb it names and turns the outcome into an
 * exit status: 0 for success, 1 for a run that failed, 2 for wrong usage. Scenario, autoplay and
 * headless play runs all take their options from scenario_options, while windowed play fills a
 * PlayOptions of its own and turns to the headless runs only when it reports no display. The order
 * in main matters: the window of --window is opened before the options that point to it are built.
 */
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "app/Autoplay.h"
#include "app/Check.h"
#include "app/Launch.h"
#include "app/Play.h"
#include "app/Scenario.h"
#include "app/Window.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "game/game_areas.h"
#include "game/game_registry.h"

namespace {

// The values set here are the options' defaults, since CLI11 writes to a member only when its
// option is given. It owns the window, and the ScenarioOptions made from it hold a plain pointer,
// so it must outlive the runs.
struct Shared {
    std::string assets_root = engine::Assets::default_root();
    std::string data_dir;
    std::string settings;
    std::string shots;
    std::vector<std::string> scene_dirs;
    uint32_t seed = 1;
    double speed = 1;
    bool window = false;
    bool verbose = false;
    std::unique_ptr<app::Window> shown;  // the one window of --window
};

// Call it after the window was opened, or o.window stays null and the run is not shown. The speed
// becomes a longer or shorter frame: --speed 2 makes each frame 2/60 s, about 0.033 s.
app::ScenarioOptions scenario_options(const Shared& s) {
    app::ScenarioOptions o;
    o.assets_root = s.assets_root;
    o.scene_dirs = s.scene_dirs;
    o.settings_path = s.settings;
    o.data_dir = s.data_dir;
    o.shots_dir = s.shots;
    o.seed = s.seed;
    o.frame_time = s.speed / 60.0;
    o.window = s.shown.get();
    return o;
}

// One line about a settings file that will not be used as written; the run goes on with the defaults.
void warn_about_settings(const std::string& path) {
    if (path.empty()) return;
    std::string problem = app::settings_file_problem(path);
    if (!problem.empty()) std::cerr << problem << "\n";
}

// The trace is printed before the result is looked at, so a failed run shows what happened up to
// the failure. The verdict goes to stderr, which leaves stdout as pure JSON lines.
int run_scenario(const Shared& s, const std::string& file) {
    warn_about_settings(s.settings);
    auto result = app::run_scenario_file(file, scenario_options(s));
    // Texts in the trace may hold bytes that are not valid UTF-8; dump would throw on them by
    // default, and the replace handler writes U+FFFD instead.
    for (auto& e : result.trace)
        std::cout << engine::Trace::to_json(e).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                  << "\n";
    // Puts the trace out before the verdict when both streams go to the same place.
    std::cout.flush();
    if (!result.ok) {
        std::cerr << "scenario failed: " << result.message << "\n";
        return 1;
    }
    std::cerr << "scenario passed: " << result.frames << " frames, " << result.game_time
              << " s of game time\n";
    return 0;
}

// `dir` takes the place of the game's own playthroughs, and `level` narrows either list; with both
// `all` and a level, `all` wins. An empty list counts as a failure, so a misspelt level does not
// pass as a run without errors.
int run_autoplay(const Shared& s, const std::string& level, bool all, const std::string& dir) {
    warn_about_settings(s.settings);
    auto found = dir.empty() ? app::find_playthroughs(s.assets_root) : app::playthroughs_in(dir);
    if (!all && !level.empty()) found = app::select_playthroughs(found, level);
    if (found.empty()) {
        std::cerr << (level.empty() || all ? std::string("no playthroughs found")
                                           : "no playthrough of a level named \"" + level + "\"")
                  << "\n";
        return 1;
    }
    // With stderr sent to a file or a pipe, autoplay gets null instead of a stream for its
    // progress.
    std::ostream* progress = isatty(fileno(stderr)) ? &std::cerr : nullptr;
    return app::autoplay(found, scenario_options(s), std::cout, progress) == 0 ? 0 : 1;
}

// A usage error: one line saying what is wrong and where help is, status 2, as other Linux programs do.
int usage_error(const std::string& what) {
    std::cerr << "hospital: " << what << " (see hospital --help)\n";
    return 2;
}

// The scene a play starts on, or "" with the reason in plain words when the game has no such scene.
std::string start_scene(const Shared& s, const std::string& asked, std::string& problem) {
    // The extra folders are added before the lookup, so that a fixture scene can be asked for by
    // name too.
    auto assets = game::load_assets(s.assets_root);
    for (auto& dir : s.scene_dirs)
        app::add_scene_files(*assets, dir);
    if (asked.empty()) {
        auto first = assets->scene_at(0);
        if (!first) problem = "no scene to start: " + s.assets_root + "/assets/build.json lists none";
        return first.value_or("");
    }
    // The caller gets the name the assets answer with, not the text as it was typed.
    if (auto name = assets->canonical_scene_name(asked)) return *name;
    problem = "the game has no scene \"" + asked + "\": a scene is a file in a hospital's scenes/ folder, " +
              "and the scenes the game opens are listed in " + s.assets_root + "/assets/build.json";
    return "";
}

// `play` where no window can open: the scene for the seconds asked, headless, then the scene it ended on.
int play_headless(const Shared& s, const std::string& scene, double seconds) {
    // Builds in memory what a scenario file with this start and one wait step would hold, so the
    // run takes the same path as a file's. The step's line is 0 because there is no file to point
    // into.
    app::Scenario sc;
    sc.label = "play";
    sc.start = scene;
    sc.steps.push_back({"wait", {{"wait", seconds}}, 0});
    std::cerr << "playing \"" << scene << "\" headless for " << seconds << " s\n";
    app::ScenarioOptions o = scenario_options(s);
    o.data_dir = s.data_dir;
    if (!s.shots.empty()) o.final_shot = "play_end";
    auto result = app::run_scenario(sc, o);
    if (!result.ok) {
        std::cerr << result.message << "\n";
        return 1;
    }
    // Begins with the scene asked for, in case the trace has no entry of kind "scene"; otherwise
    // the last such entry wins.
    std::string last = scene;
    for (auto& e : result.trace)
        if (e.kind == "scene") last = e.name;
    std::cerr << "played " << result.game_time << " s of game time; the scene is \"" << last << "\"\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Hospital: a children's hospital game"};
    cli.require_subcommand(1);
    // Lets shared options stand after the verb as well, as in `hospital scenario run.json --seed
    // 5`. Subcommands copy this setting when they are created, so it has to come before
    // add_subcommand.
    cli.fallthrough();
    cli.set_version_flag("--version", std::string("hospital ") + HOSPITAL_VERSION);
    Shared s;
    cli.add_flag("--verbose", s.verbose,
                 "Every log line, the simulated services' included, and what SDL says as it starts");
    cli.add_option("--assets", s.assets_root, "Folder holding the game's scenes and assets");
    cli.add_option(
        "--data-dir", s.data_dir,
        "The store's folder (play: default the user's data folder; headless verbs: default a store "
        "in memory)");
    cli.add_option("--settings", s.settings,
                   "Device simulation settings file (default assets/settings.json)");
    cli.add_option("--seed", s.seed, "Seed of the game's random numbers");
    cli.add_option("--speed", s.speed,
                   "Frame time as a multiple of 1/60 s (headless), or of real time (play)")
        ->check(CLI::Range(0.01, 100.0));
    cli.add_option("--shots", s.shots, "Folder for screenshots");
    cli.add_option("--scenes", s.scene_dirs, "Extra folder of scene files (fixtures); may be given again")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);

    auto* play = cli.add_subcommand(
        "play",
        "Play in a window (no display: --scene/--seconds play headless, else every level's playthrough)");
    std::string scene;
    double seconds = 0;
    play->add_option("--scene", scene, "First scene (default the first of the build list)");
    play->add_option("--seconds", seconds, "Quit by itself after this many seconds (0: play until closed)")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                // CLI11 takes an empty string as a pass and any other as the error to show. stod
                // throws both for text that is no number and for one out of range: "-1" gets the
                // first message, "soon" the second.
                try {
                    return std::stod(text) >= 0 ? "" : "must be 0 or more seconds";
                } catch (const std::exception&) {
                    return "must be a number of seconds";
                }
            },
            "SECONDS"));

    auto* autoplay = cli.add_subcommand("autoplay", "Play levels headless from their playthroughs");
    std::string level, dir;
    bool all = false;
    autoplay->add_option("LEVEL", level, "Level name (\"Level1\" or \"heart/Level1\")");
    autoplay->add_flag("--all", all, "Every level (the default without LEVEL)");
    autoplay->add_option("--dir", dir, "Folder of playthroughs to use instead of the game's");
    autoplay->add_flag("--window", s.window, "Show each level in a window as it plays");

    auto* scenario =
        cli.add_subcommand("scenario", "Run a scenario headless; prints the trace as JSON lines");
    std::string file;
    scenario->add_option("FILE", file, "Scenario file")->required();
    // Shares s.window with autoplay's flag, which works because require_subcommand(1) admits
    // exactly one verb.
    scenario->add_flag("--window", s.window, "Show the run in a window as it plays");

    auto* check = cli.add_subcommand("check", "Validate every scene file and playthrough");
    // A word that is no verb is kept aside, so that the error can name it.
    cli.allow_extras();
    try {
        cli.parse(argc, argv);
        // With extras allowed, CLI11 does not complain about words left over here, so they are
        // raised as the same kind of error as its own and end in the last handler below.
        if (!cli.remaining().empty()) throw CLI::ExtrasError(cli.remaining());
    } catch (const CLI::CallForHelp& e) {
        // The help and version requests derive from ParseError, so they must be caught before it;
        // exit prints their text and returns 0.
        return cli.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::vector<std::string> extra = cli.remaining();
        // With no verb found, a first leftover word is taken for a mistyped one: `hospital plya`
        // is answered with unknown verb "plya". rfind from position 0 tests only the start of the
        // word, which leaves out options such as --foo.
        if (cli.get_subcommands().empty() && !extra.empty() && extra.front().rfind("-", 0) != 0)
            return usage_error("unknown verb \"" + extra.front() + "\" (play, autoplay, scenario, check)");
        std::string what = e.what();
        // Matched against CLI11's own wording; if the library words it differently, its message is
        // shown as it is.
        if (what == "A subcommand is required") what = "say what to do: play, autoplay, scenario or check";
        return usage_error(what);
    }

    engine::Log::set_echo(false);
    game::register_all();
    // Unlike play, these two verbs do not fall back to a headless run: when the window they were
    // asked for cannot open, they end with status 1.
    if (s.window && (scenario->parsed() || autoplay->parsed())) {
        std::string why;
        s.shown = app::Window::open("Hospital", why);
        if (!s.shown) {
            std::cerr << "no display for --window (" << why << ")\n";
            return 1;
        }
    }
    if (check->parsed()) return app::check_all(s.assets_root, s.scene_dirs, std::cout) == 0 ? 0 : 1;
    if (scenario->parsed()) return run_scenario(s, file);
    if (autoplay->parsed()) return run_autoplay(s, level, all, dir);
    if (play->parsed()) {
        std::string problem;
        // Looked up before play is called, so an unknown scene ends as a usage error with status 2
        // and no window appears.
        std::string first = start_scene(s, scene, problem);
        if (first.empty()) return usage_error(problem);
        app::PlayOptions o;
        o.assets_root = s.assets_root;
        // The default folder and settings file go into `o` alone. `s` keeps its empty values, so
        // the headless fallback below still runs with a store in memory unless --data-dir was
        // given.
        o.data_dir = s.data_dir.empty() ? app::default_data_dir() : s.data_dir;
        o.settings_path = s.settings.empty() ? app::default_settings_path(s.assets_root) : s.settings;
        o.scene_dirs = s.scene_dirs;
        // play gets the name as typed, even when empty; `first` serves the check above and the
        // headless fallback.
        o.scene = scene;
        o.seed = s.seed;
        o.speed = s.speed;
        o.seconds = seconds;
        o.shots_dir = s.shots;
        o.verbose = s.verbose;
        warn_about_settings(o.settings_path);
        auto outcome = app::play(o);
        // A closed window is a normal end, and only a missing display goes on to the fallback.
        // There --scene without --seconds plays for 60 s, as a run without a window has nobody to
        // close it.
        if (outcome != app::PlayOutcome::NoDisplay) return outcome == app::PlayOutcome::Closed ? 0 : 1;
        // Asked for a scene or a time: play just that, as the window would have.
        if (!scene.empty() || seconds > 0) return play_headless(s, first, seconds > 0 ? seconds : 60);
        std::cerr << "playing every level headless instead"
                  << (s.shots.empty() ? "" : "; screenshots go to " + s.shots) << "\n";
        return run_autoplay(s, "", true, "");
    }
    return 0;
}
