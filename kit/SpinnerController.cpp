/*
 * Turns an object at a speed that decays at each update and grows with horizontal pointer
 * movement. While the button is held, Update samples the pointer about every 0.3 s and SwipeDetect
 * adds the distance since the last sample.
 */
#include "kit/SpinnerController.h"

#include <charconv>
#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"

namespace kit {

namespace {
engine::Vector2 pointer() {
    engine::Vector3 p = engine::Input::mouse_position();
    return {p.x, p.y};
}

// The shortest text that reads back as the same number, as the platform writes floats.
std::string float_text(float v) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}
}  // namespace

void SpinnerController::Update() {
    // A speed of 100 becomes 99 after one update; at 30 or below it drops to 0, which ends the
    // decay.
    if (speed > 30)
        speed = speed - 0.01f * speed;
    else
        speed = 0;
    spinnerGO->transform().rotate({0, 0, speed * engine::Time::delta_time()});
    float now = engine::Time::time();
    if (engine::Input::get_mouse_button_down(0)) {
        down = pointer();
        time = now + 0.3f;
    }
    if (engine::Input::get_mouse_button(0) && now > time) {
        time += 0.3f;
        up = pointer();
        SwipeDetect();
    }
}

void SpinnerController::SwipeDetect() {
    x = std::fabs(up.x - down.x);
    speed += x;
    engine::log_info(float_text(x));
    // The next sample measures from here, so no distance is added twice.
    down = pointer();
}

}  // namespace kit
