#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// What the screen shows the player now, checked as a child would meet it: "object path: problem" for
//  - a button or tool that overlaps another button, tool or text;
//  - a text that does not fit its box, or runs off the screen;
//  - a button or tool partly off the screen;
//  - a placeholder whose name is shown cut short;
//  - a button whose word is printed over its own picture (words the renderer leaves off an icon count for
//    nothing).
// Only what can be seen and reached counts: anything under a full-screen picture or shade drawn above it
// (a popup's dimmed background, a fade, a loading panel) is not the player's at that moment, and a button
// that no pointer reaches, or whose calls wait for their turn (`kit::Turn`), is left out.
std::vector<std::string> layout_problems(engine::Engine& engine);

// Each shipped scene loaded on its own (with the scene files of `scene_dirs`) and looked at just after its
// start and once its opening fades and slides have run: "file: object path: problem".
std::vector<std::string> scene_layout_problems(const std::string& assets_root,
                                               const std::vector<std::string>& scene_dirs);

}  // namespace app
