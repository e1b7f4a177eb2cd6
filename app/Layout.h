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
//  - a placeholder whose name is shown cut short.
// Only what can be seen and reached counts: anything under a full-screen picture or shade drawn above it
// (a popup's dimmed background, a fade, a loading panel) is not the player's at that moment, and a button
// that no pointer reaches is left out.
// Problems listed as not yet mended (app/LayoutNotYetMended.inc) are left out and counted in `known`.
std::vector<std::string> layout_problems(engine::Engine& engine, int* known = nullptr);
// All of them, listed or not.
std::vector<std::string> layout_problems_all(engine::Engine& engine);
// A problem as the list of those not yet mended holds it: "scene: problem" without its texts and figures.
std::string layout_key(const std::string& scene, const std::string& problem);

// Each shipped scene loaded on its own (with the scene files of `scene_dirs`) and looked at just after its
// start and once its opening fades and slides have run: "file: object path: problem".
std::vector<std::string> scene_layout_problems(const std::string& assets_root,
                                               const std::vector<std::string>& scene_dirs,
                                               int* known = nullptr);

}  // namespace app
