/*
 * Plays scripted levels one after another and reports which of them passed, how long each ran and
 * why a failure failed. Folders are scanned for scripts by area, a name can narrow that list, and
 * the list then goes to the runner. For each entry the runner copies the options, gives the copy
 * its own store and screenshot folders where those are wanted, and hands it to run_scenario_file.
 * Results are held until the last level has finished, because the table's column width depends on
 * the longest level name.
 */
#include "app/Autoplay.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "app/Launch.h"
#include "engine/Assets.h"
#include "game/game_areas.h"

namespace app {

namespace fs = std::filesystem;

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// One line, redrawn in place: levels done, the level playing now, time since the start.
void draw_progress(std::ostream& out, size_t done, size_t total, const std::string& level, double elapsed) {
    constexpr int kWidth = 30;
    // Multiplying before dividing keeps the fraction: 3 of 12 gives 90 / 12 = 7 marks. An empty
    // list shows a full bar instead of dividing by zero.
    int filled = total ? static_cast<int>(kWidth * done / total) : kWidth;
    // 37 characters and three dots make 40, the width the name is padded to, so a short name wipes
    // a longer one drawn before it.
    std::string name = level.size() > 40 ? level.substr(0, 37) + "..." : level;
    int seconds = static_cast<int>(elapsed);
    std::ostringstream clock;
    // A stream of its own keeps the '0' fill out of `out`; 125 seconds read 2:05.
    clock << seconds / 60 << ":" << std::setw(2) << std::setfill('0') << seconds % 60;
    out << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] " << done << "/"
        << total << " " << std::left << std::setw(40) << name << " " << clock.str() << std::flush;
}

// The store of one playthrough: <data dir>/<area>/<level>, so that no level finds what another left. A
// part that would climb out of the data dir is renamed.
std::string store_dir_of(const std::string& data_dir, const std::string& level) {
    fs::path dir = data_dir;
    for (const fs::path& part : fs::path(level))
        dir /= (part == "." || part == ".." || part.empty()) ? fs::path("_") : part;
    return dir.string();
}

// A playthrough starts on an empty store even when an earlier run left one behind.
void clear_store(const std::string& dir) {
    std::error_code ec;
    std::string file = store_path(dir);
    // SQLite's side files go too, since a leftover journal could be applied to the new database.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        fs::remove(file + suffix, ec);
}

}  // namespace

std::vector<Playthrough> playthroughs_in(const std::string& dir) {
    std::vector<Playthrough> out;
    std::error_code ec;
    std::string folder = fs::path(dir).filename().string();
    // For Ward/playthroughs the area is the parent's name, so Intro.json becomes Ward/Intro.
    if (folder == "playthroughs") folder = fs::path(dir).parent_path().filename().string();
    // With ec a missing folder gives an empty list instead of an exception.
    for (auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json")
            out.push_back({folder + "/" + e.path().stem().string(), e.path().string()});
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.level < b.level; });
    return out;
}

std::vector<Playthrough> find_playthroughs(const std::string& assets_root) {
    std::vector<Playthrough> out;
    for (const std::string& area : game::areas(assets_root)) {
        auto found = playthroughs_in((fs::path(assets_root) / area / "playthroughs").string());
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

std::vector<Playthrough> select_playthroughs(const std::vector<Playthrough>& all, const std::string& name) {
    std::vector<Playthrough> out;
    std::string want = lower(name);
    for (auto& p : all) {
        std::string level = lower(p.level);
        // Without a slash find returns npos, and npos + 1 wraps to 0, so the whole name is kept.
        std::string plain = level.substr(level.find('/') + 1);
        // Two areas can hold a level of the same plain name; both are returned.
        if (level == want || plain == want) out.push_back(p);
    }
    return out;
}

int autoplay(const std::vector<Playthrough>& levels, const ScenarioOptions& options, std::ostream& out,
             std::ostream* progress) {
    struct Row {
        std::string level;
        ScenarioResult result;
        double wall = 0;
    };
    std::vector<Row> rows;
    auto begin = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    };
    for (size_t i = 0; i < levels.size(); ++i) {
        if (progress) draw_progress(*progress, i, levels.size(), levels[i].level, elapsed());
        // A fresh copy per level, so each folder is built from the base path and not from the
        // previous level's.
        ScenarioOptions o = options;
        if (!o.data_dir.empty()) {
            o.data_dir = store_dir_of(options.data_dir, levels[i].level);
            clear_store(o.data_dir);
        }
        if (!o.shots_dir.empty()) {
            o.shots_dir = (fs::path(options.shots_dir) / levels[i].level).string();
            o.final_shot = "end";
        }
        auto start = std::chrono::steady_clock::now();
        Row row{levels[i].level, run_scenario_file(levels[i].path, o)};
        row.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The table needs no trace; a session of every level kept every one of them, tens of megabytes.
        row.result.trace = {};
        rows.push_back(std::move(row));
    }
    if (progress) {
        draw_progress(*progress, levels.size(), levels.size(), "done", elapsed());
        *progress << "\n";
    }
    size_t width = 5;
    for (auto& r : rows)
        width = std::max(width, r.level.size());
    out << std::left << std::setw(static_cast<int>(width)) << "level"
        << "  result  " << std::right << std::setw(10) << "game time"
        << "  " << std::setw(10) << "wall time"
        << "\n";
    int failures = 0;
    double game = 0, wall = 0;
    for (auto& r : rows) {
        failures += r.result.ok ? 0 : 1;
        game += r.result.game_time;
        wall += r.wall;
        // The number and its unit are joined first so that setw(10) pads them as one cell.
        std::ostringstream g, w;
        g << std::fixed << std::setprecision(1) << r.result.game_time << " s";
        w << std::fixed << std::setprecision(3) << r.wall << " s";
        out << std::left << std::setw(static_cast<int>(width)) << r.level << "  " << std::setw(6)
            << (r.result.ok ? "pass" : "FAIL") << "  " << std::right << std::setw(10) << g.str() << "  "
            << std::setw(10) << w.str() << "\n";
    }
    std::ostringstream summary;
    summary << rows.size() - failures << " passed, " << failures << " failed";
    // Game time over wall time: 120 s played in 4 s prints 30x. The guard avoids dividing by zero,
    // as with no levels.
    if (wall > 0) summary << " (" << std::fixed << std::setprecision(0) << game / wall << "x real time)";
    out << summary.str() << "\n";
    for (auto& r : rows)
        if (!r.result.ok) out << r.level << ": " << r.result.message << "\n";
    return failures;
}

}  // namespace app
