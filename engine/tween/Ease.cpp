/*
 * Computes easing curves and converts between curve values, their names and their scene data.
 * Evaluation works on the change alone: ease() passes end - start to one switch over the curve
 * type and adds the start back, so each formula only has to run from about 0 to about the full
 * change. Names go through one table indexed by the enum's number, which parsing, naming and
 * reversing share. Parsing compares folded names, while reversing swaps parts of the name as
 * written.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Math.h"
#include "engine/tween/FoldName.h"

namespace engine {

namespace {

// The classic curves, each as f(start, end, t) with end already turned into the change (end - start).
float out_bounce(float change, float t) {
    // Four parabolas that meet at the full change. At t = 1 / 2.75 the first gives 7.5625 / 2.75²
    // = 1; the second starts there with 0.25 + 0.75 = 1, dips to 0.75 and is back at 1 at t = 2 /
    // 2.75. The offsets and constants belong together, and altering one makes the curve jump.
    if (t < 1 / 2.75f) return change * (7.5625f * t * t);
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return change * (7.5625f * t * t + 0.75f);
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return change * (7.5625f * t * t + 0.9375f);
    }
    t -= 2.625f / 2.75f;
    return change * (7.5625f * t * t + 0.984375f);
}

// The outward bounce run backwards in time and value: at t = 0 it is change - change = 0.
float in_bounce(float change, float t) {
    return change - out_bounce(change, 1 - t);
}

constexpr float kBack = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

float in_elastic(float change, float t) {
    // The formula only comes close to 0 at the start, about -0.0005 of the change, so both ends
    // are returned exactly.
    if (t == 0) return 0;
    if (t == 1) return change;
    // A quarter period of shift puts the sine at -1 when the shifted t is 0, so the wave arrives
    // at the full change.
    float s = kElasticPeriod / 4;
    t -= 1;
    return -(change * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / kElasticPeriod));
}

float out_elastic(float change, float t) {
    if (t == 0) return 0;
    if (t == 1) return change;
    float s = kElasticPeriod / 4;
    return change * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / kElasticPeriod) + change;
}

float in_out_elastic(float change, float t) {
    if (t == 0) return 0;
    t *= 2;
    // t has been doubled by now, so 2 is the end of the curve. The two halves below meet at half
    // the change.
    if (t == 2) return change;
    float s = kElasticPeriod / 4;
    t -= 1;
    if (t < 0)
        return -0.5f * (change * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / kElasticPeriod));
    return change * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / kElasticPeriod) * 0.5f + change;
}

float spring(float change, float t) {
    // Without the clamp, t above 1 would raise a negative number to the power 2.2, which gives
    // NaN.
    t = mathf::clamp01(t);
    t = (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
    return change * t;
}

// The change part of each curve: ease(start, end, t) = start + curve(end - start, t).
float curve(EaseType type, float c, float t) {
    switch (type) {
        case EaseType::EaseInQuad:
            return c * t * t;
        case EaseType::EaseOutQuad:
            return -c * t * (t - 2);
        case EaseType::EaseInOutQuad:
            // The in-out curves double t and join two half-size curves at c / 2. Here t = 0.25
            // becomes 0.5 and gives 0.125c, and t = 0.75 becomes 1.5, then 0.5, and gives 0.875c.
            t *= 2;
            if (t < 1) return c / 2 * t * t;
            t -= 1;
            return -c / 2 * (t * (t - 2) - 1);
        case EaseType::EaseInCubic:
            return c * t * t * t;
        case EaseType::EaseOutCubic:
            t -= 1;
            return c * (t * t * t + 1);
        case EaseType::EaseInOutCubic:
            t *= 2;
            if (t < 1) return c / 2 * t * t * t;
            // The second half runs from -1 to 0 after this, so the cube starts at -1 and the sum
            // at c / 2, where the first half stopped.
            t -= 2;
            return c / 2 * (t * t * t + 2);
        case EaseType::EaseInQuart:
            return c * t * t * t * t;
        case EaseType::EaseOutQuart:
            t -= 1;
            return -c * (t * t * t * t - 1);
        case EaseType::EaseInOutQuart:
            t *= 2;
            if (t < 1) return c / 2 * t * t * t * t;
            t -= 2;
            return -c / 2 * (t * t * t * t - 2);
        case EaseType::EaseInQuint:
            return c * t * t * t * t * t;
        case EaseType::EaseOutQuint:
            t -= 1;
            return c * (t * t * t * t * t + 1);
        case EaseType::EaseInOutQuint:
            t *= 2;
            if (t < 1) return c / 2 * t * t * t * t * t;
            t -= 2;
            return c / 2 * (t * t * t * t * t + 2);
        case EaseType::EaseInSine:
            return -c * std::cos(t * (kPi / 2)) + c;
        case EaseType::EaseOutSine:
            return c * std::sin(t * (kPi / 2));
        case EaseType::EaseInOutSine:
            return -c / 2 * (std::cos(kPi * t) - 1);
        case EaseType::EaseInExpo:
            // At t = 0 this is c / 1024 rather than 0, and the outward curve likewise ends at
            // 1023/1024 of c. A caller that needs the exact end must set it without the curve, as
            // Tween does on its last step.
            return c * std::pow(2.0f, 10 * (t - 1));
        case EaseType::EaseOutExpo:
            return c * (-std::pow(2.0f, -10 * t) + 1);
        case EaseType::EaseInOutExpo:
            t *= 2;
            if (t < 1) return c / 2 * std::pow(2.0f, 10 * (t - 1));
            t -= 1;
            return c / 2 * (-std::pow(2.0f, -10 * t) + 2);
        case EaseType::EaseInCirc:
            // The max keeps the root from turning into NaN when t lies slightly outside 0 to 1.
            return -c * (std::sqrt(std::max(0.0f, 1 - t * t)) - 1);
        case EaseType::EaseOutCirc:
            t -= 1;
            return c * std::sqrt(std::max(0.0f, 1 - t * t));
        case EaseType::EaseInOutCirc:
            t *= 2;
            if (t < 1) return -c / 2 * (std::sqrt(std::max(0.0f, 1 - t * t)) - 1);
            t -= 2;
            return c / 2 * (std::sqrt(std::max(0.0f, 1 - t * t)) + 1);
        case EaseType::Linear:
            return c * t;
        case EaseType::Spring:
            return spring(c, t);
        case EaseType::EaseInBounce:
            return in_bounce(c, t);
        case EaseType::EaseOutBounce:
            return out_bounce(c, t);
        case EaseType::EaseInOutBounce:
            if (t < 0.5f) return in_bounce(c, t * 2) * 0.5f;
            return out_bounce(c, t * 2 - 1) * 0.5f + c * 0.5f;
        case EaseType::EaseInBack:
            // Dips below the start before it rises, to about -0.1c near t = 0.42.
            return c * t * t * ((kBack + 1) * t - kBack);
        case EaseType::EaseOutBack:
            t -= 1;
            return c * (t * t * ((kBack + 1) * t + kBack) + 1);
        case EaseType::EaseInOutBack: {
            // Each half covers only half the change, so the larger constant is needed to keep the
            // overshoot at about a tenth of the whole change.
            float s = kBack * 1.525f;
            t *= 2;
            if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s));
            t -= 2;
            return c / 2 * (t * t * ((s + 1) * t + s) + 2);
        }
        case EaseType::EaseInElastic:
            return in_elastic(c, t);
        case EaseType::EaseOutElastic:
            return out_elastic(c, t);
        case EaseType::EaseInOutElastic:
            return in_out_elastic(c, t);
        case EaseType::Punch:
            // Here c is the height of the wobble, not a distance to cover, so ease() is back at
            // its start value at t = 1.
            return punch(c, t);
    }
    // Reached only by a value outside the enum, which is then played as linear.
    return c * t;
}

// Must stay in the order of EaseType, because the enum's number is the index. A name left out
// would still compile and leave an empty entry at the end.
constexpr std::array<std::string_view, kEaseTypeCount> kNames = {
    "easeInQuad",     "easeOutQuad",      "easeInOutQuad",  "easeInCubic", "easeOutCubic",  "easeInOutCubic",
    "easeInQuart",    "easeOutQuart",     "easeInOutQuart", "easeInQuint", "easeOutQuint",  "easeInOutQuint",
    "easeInSine",     "easeOutSine",      "easeInOutSine",  "easeInExpo",  "easeOutExpo",   "easeInOutExpo",
    "easeInCirc",     "easeOutCirc",      "easeInOutCirc",  "linear",      "spring",        "easeInBounce",
    "easeOutBounce",  "easeInOutBounce",  "easeInBack",     "easeOutBack", "easeInOutBack", "easeInElastic",
    "easeOutElastic", "easeInOutElastic", "punch"};

std::string replace_all(std::string s, std::string_view from, std::string_view to) {
    // The search goes on after the inserted text, so a replacement is not replaced again. `from`
    // must not be empty, or the loop would not end.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

}  // namespace

float ease(EaseType type, float start, float end, float t) {
    return start + curve(type, end - start, t);
}

// Uses the elastic period of 0.3, so it swings a little over three times while 2^(-10t) shrinks
// it. The ends are returned as exact zeros because the sine does not give them.
float punch(float amplitude, float t) {
    if (t == 0 || t == 1) return 0;
    return amplitude * std::pow(2.0f, -10 * t) * std::sin(t * (2 * kPi) / kElasticPeriod);
}

std::string_view ease_name(EaseType type) {
    int i = static_cast<int>(type);
    // A number outside the table gets the default curve's name instead of reading past the array.
    return i >= 0 && i < kEaseTypeCount ? kNames[i] : kNames[static_cast<int>(kDefaultEase)];
}

std::optional<EaseType> parse_ease(std::string_view name) {
    // Scene files name an ease in every tween: the known names are folded once, not at every read.
    static const std::array<std::string, kEaseTypeCount> folded = [] {
        std::array<std::string, kEaseTypeCount> out;
        for (int i = 0; i < kEaseTypeCount; ++i)
            out[i] = fold_name(kNames[i]);
        return out;
    }();
    std::string key = fold_name(name);
    // A name made only of separators, such as "_-", folds to nothing and is refused here.
    if (key.empty()) return std::nullopt;
    for (int i = 0; i < kEaseTypeCount; ++i) {
        std::string_view known = folded[i];
        // "OutExpo" folds to "outexpo" and matches "easeoutexpo" without its first four letters.
        // Names without the prefix, such as "linear", must match whole.
        if (key == known || (known.starts_with("ease") && key == known.substr(4)))
            return static_cast<EaseType>(i);
    }
    return std::nullopt;
}

EaseType parse_ease(std::string_view name, EaseType fallback) {
    return parse_ease(name).value_or(fallback);
}

EaseType reverse_ease(EaseType type) {
    // Goes through the name, so the swap rule exists once. A name that does not parse leaves the
    // type as it was.
    return parse_ease(reverse_ease(ease_name(type)), type);
}

std::string reverse_ease(std::string_view name) {
    std::string s(name);
    // Must come first, since "easeInOutQuad" contains both words and would otherwise become
    // "easeOutOutQuad". The search respects case, which keeps the "in" of "linear" and "spring"
    // out of it.
    if (s.find("InOut") != std::string::npos) return s;
    if (s.find("In") != std::string::npos) return replace_all(s, "In", "Out");
    if (s.find("Out") != std::string::npos) return replace_all(s, "Out", "In");
    return s;
}

// `out` is written only on success, so after an error it keeps its earlier value. A number must be
// an integer in JSON: 3 is accepted, 3.0 is not.
void FieldCodec<EaseType>::read(const Json& j, EaseType& out, FieldContext& ctx) {
    if (j.is_number_integer()) {
        int v = j.get<int>();
        if (v < 0 || v >= kEaseTypeCount)
            return ctx.error("ease type " + std::to_string(v) + " is out of range");
        out = static_cast<EaseType>(v);
        return;
    }
    if (j.is_string()) {
        if (auto e = parse_ease(j.get<std::string>())) {
            out = *e;
            return;
        }
        return ctx.error("unknown ease type '" + j.get<std::string>() + "'");
    }
    ctx.error("expected an ease type name or number");
}

}  // namespace engine
