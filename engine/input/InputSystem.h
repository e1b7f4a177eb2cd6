#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/System.h"
#include "engine/input/Key.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/input/Touch.h"

namespace engine {

class Engine;

// The input of one engine. At the start of each frame (step 1) it takes the device state set since the last
// frame, works out what went down and up in this frame and delivers pointer events to what the registered
// targets say is under the pointer. One pointer is reported: a touch, or the mouse's primary button.
//
// Scripted input (tests, scenarios) queues pointer steps; each frame applies the next one, so a press reads
// as "down this frame" in exactly one frame and each move of a scripted drag gets its own frame. Keys, axes
// and the accelerometer set here take effect at the start of the next frame.
class InputSystem : public System {
  public:
    // The engine's input, added when missing (call while setting up, never from inside a frame).
    static InputSystem& ensure(Engine& engine);
    // Of the current engine; null when it has none.
    static InputSystem* current();

    // ---- scripted pointer steps
    void script_pointer_down(const Vector2& position);
    void script_pointer_move(const Vector2& position);
    void script_pointer_up();
    // Ends the touch as cancelled (the app lost focus); handlers see it as a release.
    void script_pointer_cancel();
    bool script_pending() const { return !script_.empty(); }

    // ---- device state (the app's window and keyboard), sampled at the start of each frame
    void set_pointer_position(const Vector2& position) { device_position_ = position; }
    // A mouse hovers: it enters and leaves elements without a press.
    void set_pointer_is_mouse(bool mouse) { is_mouse_ = mouse; }
    void set_key(Key key, bool down);
    // Down in the next frame, up in the frame after; taps queue up.
    void press_key(Key key);
    void set_acceleration(const Vector3& a) { pending_acceleration_ = a; }
    void set_axis(const std::string& name, float value) { pending_axes_[name] = value; }

    // ---- this frame
    bool pointer_held() const { return held_; }
    bool pointer_pressed() const { return pressed_; }
    bool pointer_released() const { return released_; }
    Vector2 pointer_position() const { return position_; }
    Vector2 pointer_delta() const { return delta_; }
    int touch_count() const { return held_ || released_ ? 1 : 0; }
    Touch touch() const;
    bool key_held(Key key) const;
    bool key_down(Key key) const;
    bool key_up(Key key) const;
    Vector3 acceleration() const { return acceleration_; }
    // A named axis in -1..1: the value set for it, plus the arrow and WASD keys for "Horizontal"/"Vertical".
    float axis(std::string_view name) const;
    // At once, for on-screen controls that report an axis.
    void set_axis_now(const std::string& name, float value) { axes_[name] = value; }
    bool multi_touch_enabled() const { return multi_touch_; }
    void set_multi_touch_enabled(bool on) { multi_touch_ = on; }

    PointerDispatcher& dispatcher() { return dispatcher_; }

    void on_input(Engine& engine) override;

  private:
    enum class Step { Down, Move, Up, Cancel };
    struct Scripted {
        Step step;
        Vector2 position;
    };
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    void sample_pointer();
    void sample_keys();

    std::deque<Scripted> script_;
    Vector2 device_position_;
    bool device_held_ = false;
    bool device_cancel_ = false;
    bool is_mouse_ = false;
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    bool canceled_ = false;
    Vector2 position_;
    Vector2 delta_;

    std::array<bool, kKeys> device_keys_{};
    std::array<bool, kKeys> keys_{};
    std::array<bool, kKeys> previous_keys_{};
    std::deque<Key> taps_;
    Key tap_release_ = Key::None;

    Vector3 acceleration_;
    Vector3 pending_acceleration_;
    std::map<std::string, float, std::less<>> axes_;
    std::map<std::string, float, std::less<>> pending_axes_;
    bool multi_touch_ = true;

    PointerDispatcher dispatcher_;
};

}  // namespace engine
