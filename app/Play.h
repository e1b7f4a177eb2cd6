#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

}  // namespace app
