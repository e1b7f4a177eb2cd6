/*
 * Turns device state that arrives between frames into the input of one frame. The device setters
 * and the script queue write only device or pending fields; on_input() then samples the pointer,
 * keys, acceleration and axes, and the queries read those samples. What went down or up comes from
 * comparing this sample with the last one. The dispatcher runs last, so the handlers it calls
 * already see the new frame's input.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <memory>

#include "engine/Engine.h"

namespace engine {

InputSystem& InputSystem::ensure(Engine& engine) {
    if (auto* s = engine.system<InputSystem>()) return *s;
    return engine.add_system(std::make_unique<InputSystem>());
}

InputSystem* InputSystem::current() {
    Engine* e = Engine::current_or_null();
    return e ? e->system<InputSystem>() : nullptr;
}

void InputSystem::script_pointer_down(const Vector2& position) {
    script_.push_back({Step::Down, position});
}
void InputSystem::script_pointer_move(const Vector2& position) {
    script_.push_back({Step::Move, position});
}
void InputSystem::script_pointer_up() {
    // The position is left empty because sample_pointer() ignores it for Up and Cancel: the
    // release happens where the pointer last was.
    script_.push_back({Step::Up, {}});
}
void InputSystem::script_pointer_cancel() {
    script_.push_back({Step::Cancel, {}});
}

void InputSystem::set_key(Key key, bool down) {
    if (key != Key::None && key != Key::Count) device_keys_[static_cast<size_t>(key)] = down;
}

void InputSystem::press_key(Key key) {
    // None must not be queued, since sample_keys() uses it to mean that no tap is waiting for its
    // release.
    if (key != Key::None && key != Key::Count) taps_.push_back(key);
}

bool InputSystem::key_held(Key key) const {
    return key < Key::Count && keys_[static_cast<size_t>(key)];
}
bool InputSystem::key_down(Key key) const {
    // key_held() goes first because it also checks the range before previous_keys_ is indexed.
    return key_held(key) && !previous_keys_[static_cast<size_t>(key)];
}
bool InputSystem::key_up(Key key) const {
    return key < Key::Count && !keys_[static_cast<size_t>(key)] && previous_keys_[static_cast<size_t>(key)];
}

Touch InputSystem::touch() const {
    Touch t;
    t.position = position_;
    // A new touch has not moved: after one at (10, 10), a press at (200, 50) would otherwise
    // report a delta of (190, 40).
    t.delta_position = pressed_ ? Vector2{} : delta_;
    if (pressed_)
        t.phase = TouchPhase::Began;
    else if (released_)
        t.phase = canceled_ ? TouchPhase::Canceled : TouchPhase::Ended;
    else
        t.phase = delta_.sqr_magnitude() > 0 ? TouchPhase::Moved : TouchPhase::Stationary;
    return t;
}

float InputSystem::axis(std::string_view name) const {
    auto it = axes_.find(name);
    float v = it == axes_.end() ? 0.0f : it->second;
    auto key = [this](Key a, Key b) { return key_held(a) || key_held(b) ? 1.0f : 0.0f; };
    if (name == "Horizontal")
        v += key(Key::RightArrow, Key::D) - key(Key::LeftArrow, Key::A);
    else if (name == "Vertical")
        v += key(Key::UpArrow, Key::W) - key(Key::DownArrow, Key::S);
    // A control at 0.5 plus the D key makes 1.5, which reads as 1. Left and right held together
    // cancel out.
    return std::clamp(v, -1.0f, 1.0f);
}

void InputSystem::sample_pointer() {
    if (!script_.empty()) {
        Scripted s = script_.front();
        script_.pop_front();
        switch (s.step) {
            case Step::Down:
                device_held_ = true;
                device_position_ = s.position;
                break;
            case Step::Move:
                device_position_ = s.position;
                break;
            case Step::Up:
                device_held_ = false;
                break;
            case Step::Cancel:
                device_held_ = false;
                device_cancel_ = true;
                break;
        }
    }
    bool was_held = held_;
    held_ = device_held_;
    pressed_ = held_ && !was_held;
    released_ = !held_ && was_held;
    // A cancel counts only when it ends a held pointer. The flag is cleared either way, so a
    // cancel with nothing down cannot mark a later release.
    canceled_ = released_ && device_cancel_;
    device_cancel_ = false;
    // Must come before position_ is overwritten.
    delta_ = device_position_ - position_;
    position_ = device_position_;
}

void InputSystem::sample_keys() {
    // The release takes a frame of its own before the next tap starts, so two taps of one key read
    // down, up, down, up. Without it the key would stay held and the second tap would have no down
    // edge.
    if (tap_release_ != Key::None) {
        device_keys_[static_cast<size_t>(tap_release_)] = false;
        tap_release_ = Key::None;
    } else if (!taps_.empty()) {
        tap_release_ = taps_.front();
        taps_.pop_front();
        device_keys_[static_cast<size_t>(tap_release_)] = true;
    }
    previous_keys_ = keys_;
    keys_ = device_keys_;
}

void InputSystem::on_input(Engine& engine) {
    sample_pointer();
    sample_keys();
    acceleration_ = pending_acceleration_;
    for (auto& [name, value] : pending_axes_)
        axes_[name] = value;
    pending_axes_.clear();

    PointerDispatcher::Frame frame;
    // A touch is still present in its release frame, so that the element under it can be found for
    // the click.
    frame.present = held_ || released_ || is_mouse_;
    frame.pressed = pressed_;
    frame.released = released_;
    frame.is_mouse = is_mouse_;
    frame.position = position_;
    frame.delta = delta_;
    dispatcher_.process(engine, frame);
}

}  // namespace engine
