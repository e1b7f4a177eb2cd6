#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace app {

// Draws the engine's current frame offscreen, at the screen's size, and writes it as a PNG (creating the
// folder). False with the reason in `error`.
bool write_shot(engine::Engine& engine, const std::string& path, std::string* error = nullptr);

}  // namespace app
