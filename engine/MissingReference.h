#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown when game code reaches through an empty reference. Every dispatch boundary catches it, logs it and
// goes on, so one broken link stops one handler, never the game.
class MissingReference : public std::runtime_error {
  public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
