#pragma once

#include <string>

#include "engine/Prefs.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Image.h"
#include "kit/tests/GameTest.h"

namespace legtest {

// Leg-clinic fixtures: a small level built from the clinic's own prefabs (the bank, the level frame, the tool
// and target prefabs), with the targets and tools a test needs, played through real drags.
class LegTest : public kittest::GameTest {
  protected:
    // A level of the frame prefab whose leg holds `leg` and whose tray holds `tray` (JSON lists of objects).
    void loadLevel(const std::string& leg, const std::string& tray, const std::string& extraRoots = "");
    // A level's text made by level(), loaded and run for a tenth of a second.
    void loadLevel(const std::string& text);
    // A drag from `from` to `to`, held there, then released; fails the test when it cannot be done.
    void drag(const std::string& from, const std::string& to, float hold = 0.1f, float duration = 0.3f);
    void tap(const std::string& path);
    float alpha(const std::string& imagePath);
    // The object at `path` whether or not it is switched off (object() finds only active ones).
    engine::GameObject& any(const std::string& path);
    int key(const std::string& name) { return engine::Prefs::current().get_int(name); }
};

// The text of a level of the frame prefab whose leg holds `leg` and whose tray holds `tray`.
std::string level(const std::string& leg, const std::string& tray, const std::string& extraRoots = "");

// A tool in its own slot (`slotY` up the tray), from the tool prefab: `script` is the tool script's component
// JSON, `first` makes it the level's free first tool, `next` names the next tool's path.
std::string tool(const std::string& name, const std::string& script, bool first, const std::string& next = "",
                 const std::string& children = "", int slotY = 0);
// A target from the target prefab with its dirt picture at `dirtAlpha`.
std::string target(const std::string& name, const std::string& tag, int x, int y, float dirtAlpha = 1,
                   const std::string& extra = "");

}  // namespace legtest
