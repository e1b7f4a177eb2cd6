#pragma once

#include <string>

namespace services {

// Log lines of the services that are not the facade's own: they pass the facade's log switch like its own.
class ServiceLog {
  public:
    // Through Tavrisk.log; a scene without a facade (nothing to switch logging off) writes the line itself.
    static void log(const std::string& text);
};

}  // namespace services
