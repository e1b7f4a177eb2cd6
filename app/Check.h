#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Assets.h"

namespace app {

// Validates every scene file and playthrough under `root`; prints each problem with file, object path and
// field. Returns the number of problems.
int check_all(const std::string& root, std::ostream& out);
// The same for the given scenes and playthrough files.
int check(const std::shared_ptr<engine::Assets>& assets, const std::vector<std::string>& playthroughs,
          std::ostream& out);

}  // namespace app
