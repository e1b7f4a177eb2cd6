#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Assets.h"

namespace app {

// Validates every scene file and playthrough under `root`, and the scene files of `scene_dirs`; prints each
// problem with file, object path and field. A root without scene files, a missing folder and a build list
// that names no first scene are problems too. Returns the number of problems.
int check_all(const std::string& root, const std::vector<std::string>& scene_dirs, std::ostream& out);
// The same for the given scenes and playthrough files.
int check(const std::shared_ptr<engine::Assets>& assets, const std::vector<std::string>& playthroughs,
          std::ostream& out);

}  // namespace app
