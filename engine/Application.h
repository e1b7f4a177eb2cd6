#pragma once

#include <string>

#include "engine/input/Screen.h"

namespace engine {

// The app-wide settings game code reads and sets: frame rate, screen wake and orientation, the app's identity
// and folders, and the request to quit (which the app acts on after the frame). Values reset at a fresh
// launch.
class Application {
  public:
    // Forwarded to the current engine; -1 is the platform default.
    static int target_frame_rate();
    static void set_target_frame_rate(int fps);

    static bool keep_screen_awake();
    static void set_keep_screen_awake(bool on);

    // The screen's own orientation (one value for the whole app).
    static ScreenOrientation orientation();
    static void set_orientation(ScreenOrientation o);

    static const std::string& product_name();
    static void set_product_name(std::string name);
    // The package identifier ("com.example.game").
    static const std::string& identifier();
    static void set_identifier(std::string id);

    static const std::string& persistent_data_path();
    static void set_persistent_data_path(std::string path);
    static const std::string& temporary_cache_path();
    static void set_temporary_cache_path(std::string path);

    // Records the request in the trace; the app ends the run after the current frame.
    static void quit();
    static bool quit_requested();
};

}  // namespace engine
