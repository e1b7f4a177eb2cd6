#pragma once

#include <ostream>
#include <string>

namespace app {

// Validates every scene file (and playthrough) under `root`; prints each problem with file, object path and field.
// Returns the number of problems.
int check_all(const std::string& root, std::ostream& out);

}  // namespace app
