#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/Scenario.h"

namespace app {

// A level's scripted play: <area>/playthroughs/<Level>.json.
struct Playthrough {
    std::string level;  // "<area>/<Level>"
    std::string path;
};

// Every playthrough under the game's areas, by area then level name.
std::vector<Playthrough> find_playthroughs(const std::string& assets_root);
// The *.json files of one folder, as levels "<folder name>/<file stem>".
std::vector<Playthrough> playthroughs_in(const std::string& dir);
// Those whose level, or level without its area, is `name` (letter case ignored).
std::vector<Playthrough> select_playthroughs(const std::vector<Playthrough>& all, const std::string& name);

// Plays each one headless and prints a table (level, result, game time, wall time) to `out`, then why each
// failure failed. With `progress` (a terminal) one line there shows levels done, the current level and the
// time taken so far. With shots, each level writes into <shots>/<level>/ and ends with a screenshot "end".
// With a data dir, each level plays on its own empty store in <data dir>/<level>/, kept afterwards.
// Returns the number of failures.
int autoplay(const std::vector<Playthrough>& levels, const ScenarioOptions& options, std::ostream& out,
             std::ostream* progress = nullptr);

}  // namespace app
