#pragma once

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
    // Sizes below 1 pixel become 1. UI elements keep their anchored positions across the change.
    static void set_size(int width, int height);
    static ScreenOrientation orientation();
    static void set_orientation(ScreenOrientation o);
    // Back to the launch values (run statics reset).
    static void reset();
};

}  // namespace engine
