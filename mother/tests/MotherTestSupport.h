#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "kit/tests/GameTest.h"

namespace mothertest {

// The mother module on a headless game with every type registered: fixture scenes for one component's
// corners, the real scenes for the levels.
class MotherTest : public kittest::GameTest {
  protected:
    // The object at `path`, active or not.
    engine::GameObject& any(const std::string& path);
    bool shown(const std::string& path) { return component<engine::Image>(path).enabled(); }
    bool pickable(const std::string& path) { return component<engine::Image>(path).raycast_target; }
    engine::Vector3 local(const std::string& path) { return object(path).transform().local_position(); }
    int key(const std::string& k) { return sim.prefs().get_int(k); }
    // Writes of a key since the run began, by the trace.
    int writes(const std::string& k);

    // The pointer pressed on an object, moved to another object's centre (or a screen point) over
    // `duration`, then held; release() lets go.
    void press_and_move(const std::string& from, const std::string& to, float duration = 0.3f);
    void move_pointer_to(const std::string& to, float duration = 0.3f);
    void release();
};

// A canvas scene around `objects` (a JSON list of the canvas's children) with a camera, the event system and
// `roots` (more scene roots, JSON objects separated by commas).
std::string canvas_scene(const std::string& objects, const std::string& roots = "");

}  // namespace mothertest
