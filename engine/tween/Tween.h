#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Colorable.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenArgs.h"

namespace engine {

class TweenSystem;

// What a library tween drives. Two tweens of one kind on one object conflict (value tweens never do).
enum class TweenKind {
    MoveTo,
    MoveAdd,
    MoveBy,
    RotateTo,
    RotateAdd,
    RotateBy,
    ScaleTo,
    ScaleAdd,
    ScaleBy,
    PunchPosition,
    PunchRotation,
    PunchScale,
    ShakePosition,
    ShakeRotation,
    ShakeScale,
    Value,
    Color,
};

// One tween of the library on one object: its parameters, its clock and the values it drives.
class Tween {
  public:
    // A `from` tween puts the object on the given value at once and tweens back to the value it had (MoveTo,
    // RotateTo, ScaleTo and Color only).
    Tween(TweenKind kind, GameObject& target, TweenArgs args, bool from = false);

    TweenKind kind() const { return kind_; }
    GameObject* target() const { return target_.get(); }
    const TweenArgs& args() const { return args_; }
    const std::string& name() const { return name_; }
    // The library's type and method joined ("moveto", "punchscale"); stop and count match a prefix of it.
    std::string type_name() const;
    bool matches(std::string_view type) const;

    bool real_time() const { return real_time_; }
    bool done() const { return phase_ == Phase::Done; }
    // Began and not waiting for a delay: only a running tween is replaced by a newer one of its kind.
    bool running() const { return phase_ == Phase::Running; }
    // Ends at once, without callbacks.
    void end() { phase_ = Phase::Done; }

    // One frame of `dt` seconds on this tween's clock; the system resolves conflicts when it first begins.
    void frame(float dt, TweenSystem& system);

  private:
    friend class TweenSystem;
    enum class Phase { Waiting, Running, Done };
    enum class ValueKind { Number, Vector, Tint };
    struct Callback {
        std::string method;
        TweenFunction function;
        Ref<GameObject> target;
        bool has_target = false;
        TweenValue params;
    };
    struct Tinted {
        Ref<Component> component;
        Colorable* colorable = nullptr;
        engine::Color start, end;
    };

    void read_common();
    void apply_from();
    Callback read_callback(std::string_view key);
    std::optional<float> number(std::string_view key) const;
    std::optional<Vector3> vector(std::string_view key) const;
    void warn(std::string_view key, std::string_view expected) const;
    Vector3 axes(Vector3 base) const;
    Vector3 target_position(const Vector3& start) const;
    Vector3 target_rotation(const Vector3& start) const;
    Vector3 target_scale(const Vector3& start) const;
    engine::Color target_color(engine::Color base) const;
    bool include_children() const;

    void begin(TweenSystem& system);
    void generate();
    void step(float dt);
    void restart();
    void apply(float p, bool final);
    void set_position(const Vector3& p);
    void fire(const Callback& cb, const TweenValue* value = nullptr);
    TweenValue current_value() const;

    TweenKind kind_;
    Ref<GameObject> target_;
    TweenArgs args_;
    std::string name_;
    Phase phase_ = Phase::Waiting;
    bool looped_ = false;
    bool reverse_ = false;
    float duration_ = 1;
    float delay_ = 0;
    float delay_left_ = 0;
    double elapsed_ = 0;
    EaseType ease_ = kDefaultEase;
    LoopType loop_ = LoopType::None;
    bool local_ = false;
    Space space_ = Space::Self;
    bool real_time_ = false;
    Callback on_start_, on_update_, on_complete_;

    Vector3 start_, end_, amount_, previous_;
    ValueKind value_kind_ = ValueKind::Number;
    engine::Color color_from_, color_to_, color_now_;
    std::vector<Tinted> tinted_;
    int created_frame_ = 0;
};

}  // namespace engine
