#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

struct PlayOptions {
    std::string assets_root;
    std::string data_dir;
    std::string settings_path;  // empty: the default settings
    std::vector<std::string> scene_dirs;
    std::string scene;  // empty: the first scene of the build list
    uint32_t seed = 1;
    double speed = 1;       // game clock against the real one
    double seconds = 0;     // quit by itself after this long; 0: when the window closes
    std::string shots_dir;  // a last screenshot "play_end.png" goes here
    bool verbose = false;   // every log line, and what SDL and the sound libraries say as they start
};

enum class PlayOutcome { Closed, NoDisplay, Failed };

// The game in a window until it is closed (or quits, or the seconds ran out): the store in the data folder,
// the device services with full-screen ads as panels, SDL2_mixer sound (silence without a sound device),
// frames paced to the game's target frame rate (60 unless it asks for another). Prints one line and returns
// NoDisplay when no window can be opened.
PlayOutcome play(const PlayOptions& options);

// The longest sleep of a still screen: an Update may change something on its own, unannounced.
inline constexpr double kLongestIdle = 0.25;

// How long the window may sleep, in real seconds, after a frame that looked like the one before and came
// with no event: until the game's next timed change at `speed`, at most kLongestIdle; 0 (keep drawing)
// while a tween or an animation runs, a button or key is held, scripted input waits, or work waits for the
// next frame.
double idle_seconds(engine::Engine& engine, double speed);

}  // namespace app
