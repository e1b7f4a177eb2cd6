#pragma once

#include <string>

#include "engine/render/SceneRenderer.h"

namespace engine {
class Engine;
}

namespace app {

// Watches the frames of a run for the screen standing as one flat colour (a child reads it as a broken game):
// each frame is drawn small and counts as flat when every pixel lies within a few steps of one colour. The
// longest stretch is kept, timed on the frames' real time, with the scene it began in.
class FlatScreenWatch {
  public:
    void look(engine::Engine& engine);

    double longest() const { return longest_; }
    // "<scene> at <t> s" where the longest stretch began; empty when none.
    const std::string& where() const { return where_; }

  private:
    engine::render::SceneRenderer renderer_;
    engine::render::Image small_{64, 36};
    double run_ = 0;
    double run_start_ = 0;
    std::string run_scene_;
    double longest_ = 0;
    std::string where_;
};

// Whether every pixel is within `tolerance` (each of red, green, blue) of the first.
bool is_flat(const engine::render::Image& image, int tolerance = 6);

}  // namespace app
