#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Reflection.h"

namespace engine {

// The easing curves of the tween library, in the library's own order: scene data stores them by this number.
enum class EaseType {
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    Linear,
    Spring,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    Punch,
};

inline constexpr int kEaseTypeCount = static_cast<int>(EaseType::Punch) + 1;
inline constexpr EaseType kDefaultEase = EaseType::EaseOutExpo;

// The value between start and end at time fraction t (0..1); back, elastic and spring overshoot.
float ease(EaseType type, float start, float end, float t);
// A decaying wobble around 0 that is 0 at t = 0 and t = 1.
float punch(float amplitude, float t);

// The library's name of a curve ("easeOutExpo", "linear", "spring", "punch").
std::string_view ease_name(EaseType type);
// Names ignore letter case, '_', '-' and spaces; the "ease" prefix may be left out ("OutExpo").
std::optional<EaseType> parse_ease(std::string_view name);
EaseType parse_ease(std::string_view name, EaseType fallback);

// The curve that mirrors a forward play: in and out swap; in-out, linear, spring and punch stay.
EaseType reverse_ease(EaseType type);
// The same on a name, case-sensitively as the game does it: "InOut" stays, else "In" <-> "Out".
std::string reverse_ease(std::string_view name);

// Scene data gives an ease as its number or its name.
template <>
struct FieldCodec<EaseType> {
    static void read(const Json& j, EaseType& out, FieldContext& ctx);
    static void remap(EaseType&, const RemapFn&) {}
};

}  // namespace engine
