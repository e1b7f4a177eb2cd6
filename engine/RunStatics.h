#pragma once

#include <functional>
#include <string>

namespace engine {

// Static fields of game classes live for the run; each class registers how to return them to their launch
// values, so a test can start a fresh launch.
class RunStatics {
  public:
    static void add(const std::string& owner, std::function<void()> reset);
    static void reset_all();
};

}  // namespace engine
