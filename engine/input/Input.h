#pragma once

#include <string_view>

#include "engine/Math.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

// The input of the current engine, as game code reads it. Positions are screen pixels, y up from the
// bottom-left. Without an input system every query reads "nothing pressed".
class Input {
  public:
    // Only button 0, the primary button (or a touch), exists.
    static bool get_mouse_button_down(int button);
    static bool get_mouse_button(int button);
    static bool get_mouse_button_up(int button);
    // Where the pointer is, or was last (z is 0).
    static Vector3 mouse_position();

    // One touch at most: while the pointer is down, and in the frame it is released.
    static int touch_count();
    // Index 0 only; another index logs an error and reads an ended touch.
    static Touch get_touch(int index);
    static bool multi_touch_enabled();
    static void set_multi_touch_enabled(bool on);

    static bool get_key_down(Key key);
    static bool get_key(Key key);
    static bool get_key_up(Key key);
    // By name ("escape", "r", "space"); an unknown name logs an error and reads false.
    static bool get_key_down(std::string_view name);
    static bool get_key(std::string_view name);
    static bool get_key_up(std::string_view name);

    // Virtual buttons: "Fire1" (the pointer or left ctrl), "Jump" (space), "Submit" (return), "Cancel"
    // (escape). An unknown name logs an error and reads false.
    static bool get_button_down(std::string_view name);
    static bool get_button(std::string_view name);
    static bool get_button_up(std::string_view name);

    // "Horizontal", "Vertical" or any axis an on-screen control reports, in -1..1.
    static float get_axis(std::string_view name);
    // For on-screen controls: readable at once, in this frame.
    static void set_virtual_axis(std::string_view name, float value);

    // The device's acceleration in units of gravity.
    static Vector3 acceleration();
};

}  // namespace engine
