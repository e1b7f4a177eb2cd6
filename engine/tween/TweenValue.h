#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/Arg.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class TweenValue;

// A callback given as code instead of a method name; it receives the "...params" value (the current value for
// the updates of a value tween).
using TweenFunction = std::function<void(const TweenValue&)>;

// One value of a tween's parameter table.
class TweenValue {
  public:
    using Variant = std::variant<std::monostate, float, int, bool, std::string, Vector3, Color, ObjectRef,
                                 EaseType, LoopType, Space, TweenFunction>;

    TweenValue() = default;
    TweenValue(float v) : v_(v) {}
    TweenValue(double v) : v_(static_cast<float>(v)) {}
    TweenValue(int v) : v_(v) {}
    TweenValue(bool v) : v_(v) {}
    TweenValue(const char* v) : v_(std::string(v)) {}
    TweenValue(std::string v) : v_(std::move(v)) {}
    TweenValue(std::string_view v) : v_(std::string(v)) {}
    TweenValue(const Vector3& v) : v_(v) {}
    TweenValue(const Vector2& v) : v_(Vector3(v)) {}
    TweenValue(const Color& v) : v_(v) {}
    TweenValue(Object* o) : v_(ObjectRef(o)) {}
    TweenValue(Object& o) : v_(ObjectRef(&o)) {}
    template <class T>
    TweenValue(const Ref<T>& r) : v_(ObjectRef(r.get())) {}
    TweenValue(EaseType v) : v_(v) {}
    TweenValue(LoopType v) : v_(v) {}
    TweenValue(Space v) : v_(v) {}
    TweenValue(TweenFunction f) : v_(std::move(f)) {}
    template <class F>
    requires(std::is_invocable_v<F&, const TweenValue&> && !std::is_same_v<std::decay_t<F>, TweenFunction>)
        TweenValue(F f)
        : v_(TweenFunction(std::move(f))) {}
    template <class F>
    requires(std::is_invocable_v<F&> && !std::is_invocable_v<F&, const TweenValue&>) TweenValue(F f)
        : v_(TweenFunction([f = std::move(f)](const TweenValue&) mutable { f(); })) {}

    const Variant& variant() const { return v_; }

    // Each reads the value as the named kind, converting where the library does (int to float, names to
    // enums).
    std::optional<float> number() const;
    std::optional<bool> boolean() const;
    const std::string* text() const;
    std::optional<Vector3> vector() const;
    std::optional<Color> color() const;
    Object* object() const;
    std::optional<EaseType> ease() const;
    std::optional<LoopType> loop() const;
    std::optional<Space> space() const;
    const TweenFunction* function() const;

    // The value as the argument of a message; vectors and colours cannot travel that way and give no
    // argument.
    Arg to_arg() const;
    std::string describe() const;

    // Code callbacks never compare equal, so a tween given one is never taken for a repeat.
    bool operator==(const TweenValue& o) const;

  private:
    Variant v_;
};

}  // namespace engine
