/*
 * Answers game code's static input queries by forwarding each one to the InputSystem of the
 * current engine. That system is looked up afresh on every call, so no state is kept here. The
 * down, held and up forms of a query share one helper, which takes an Edge and picks the matching
 * InputSystem call. Names are first turned into a Key or matched against a fixed set of buttons.
 * Without an input system, setters do nothing.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/Log.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {
enum class Edge { Down, Held, Up };

// A button other than 0 reads false silently, unlike an unknown name in button(), which is logged.
bool pointer(int button, Edge edge) {
    InputSystem* in = InputSystem::current();
    if (!in || button != 0) return false;
    switch (edge) {
        case Edge::Down:
            return in->pointer_pressed();
        case Edge::Held:
            return in->pointer_held();
        case Edge::Up:
            return in->pointer_released();
    }
    return false;
}

bool key(Key k, Edge edge) {
    InputSystem* in = InputSystem::current();
    if (!in) return false;
    switch (edge) {
        case Edge::Down:
            return in->key_down(k);
        case Edge::Held:
            return in->key_held(k);
        case Edge::Up:
            return in->key_up(k);
    }
    return false;
}

// The name is resolved before the input system is looked up, so an unknown name is logged even
// when there is no system, and again on each call.
bool named_key(std::string_view name, Edge edge) {
    auto k = key_from_name(name);
    if (!k) {
        log_error("Input Key named: " + std::string(name) + " is unknown");
        return false;
    }
    return key(*k, edge);
}

bool button(std::string_view name, Edge edge) {
    // Both sources are tested for the same edge. With the pointer held, pressing left ctrl later
    // reads as Down again, and letting go of either one reads as Up.
    if (name == "Fire1") return pointer(0, edge) || key(Key::LeftControl, edge);
    if (name == "Jump") return key(Key::Space, edge);
    if (name == "Submit") return key(Key::Return, edge);
    if (name == "Cancel") return key(Key::Escape, edge);
    log_error("Input Button " + std::string(name) + " is not setup");
    return false;
}
}  // namespace

bool Input::get_mouse_button_down(int b) {
    return pointer(b, Edge::Down);
}
bool Input::get_mouse_button(int b) {
    return pointer(b, Edge::Held);
}
bool Input::get_mouse_button_up(int b) {
    return pointer(b, Edge::Up);
}

Vector3 Input::mouse_position() {
    InputSystem* in = InputSystem::current();
    return in ? Vector3(in->pointer_position()) : Vector3{};
}

int Input::touch_count() {
    InputSystem* in = InputSystem::current();
    return in ? in->touch_count() : 0;
}

Touch Input::get_touch(int index) {
    InputSystem* in = InputSystem::current();
    // Index 0 is out of bounds too while there is no touch. Without this check
    // InputSystem::touch() would report the idle pointer as Moved or Stationary.
    if (!in || index != 0 || in->touch_count() == 0) {
        log_error("Input.GetTouch: index " + std::to_string(index) + " is out of bounds");
        Touch none;
        none.phase = TouchPhase::Ended;
        return none;
    }
    return in->touch();
}

bool Input::multi_touch_enabled() {
    InputSystem* in = InputSystem::current();
    // True is also the value a new InputSystem starts with.
    return in ? in->multi_touch_enabled() : true;
}

void Input::set_multi_touch_enabled(bool on) {
    if (InputSystem* in = InputSystem::current()) in->set_multi_touch_enabled(on);
}

bool Input::get_key_down(Key k) {
    return key(k, Edge::Down);
}
bool Input::get_key(Key k) {
    return key(k, Edge::Held);
}
bool Input::get_key_up(Key k) {
    return key(k, Edge::Up);
}
bool Input::get_key_down(std::string_view name) {
    return named_key(name, Edge::Down);
}
bool Input::get_key(std::string_view name) {
    return named_key(name, Edge::Held);
}
bool Input::get_key_up(std::string_view name) {
    return named_key(name, Edge::Up);
}

bool Input::get_button_down(std::string_view name) {
    return button(name, Edge::Down);
}
bool Input::get_button(std::string_view name) {
    return button(name, Edge::Held);
}
bool Input::get_button_up(std::string_view name) {
    return button(name, Edge::Up);
}

float Input::get_axis(std::string_view name) {
    InputSystem* in = InputSystem::current();
    return in ? in->axis(name) : 0.0f;
}

void Input::set_virtual_axis(std::string_view name, float value) {
    // Skips the pending axes, which wait for the next frame. The value is stored unclamped and
    // limited on reading, so 3 reads back as 1.
    if (InputSystem* in = InputSystem::current()) in->set_axis_now(std::string(name), value);
}

Vector3 Input::acceleration() {
    InputSystem* in = InputSystem::current();
    return in ? in->acceleration() : Vector3{};
}

}  // namespace engine
