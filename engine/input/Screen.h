#pragma once

#include <functional>

namespace engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

// The screen the game draws to, in pixels. The app sets it from its window; headless runs keep 1280x720.
class Screen {
  public:
    static int width();
    static int height();
    // Sizes below 1 pixel become 1. What is laid out by the screen keeps its layout across the change.
    static void set_size(int width, int height);
    // Called before a change of size, a keeper returns what to do once the new size holds. The UI adds one
    // that keeps its elements' anchored positions. Keepers stay for the run.
    using Keeper = std::function<std::function<void()>()>;
    static void add_keeper(Keeper keeper);
    static ScreenOrientation orientation();
    static void set_orientation(ScreenOrientation o);
    // Back to the launch values (run statics reset).
    static void reset();
};

}  // namespace engine
