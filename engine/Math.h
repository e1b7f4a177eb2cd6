/*
 * Supplies the vector, colour, rotation and rectangle values of the engine, with scalar helpers in
 * mathf. They are plain values whose operators return new ones, and most are constexpr or inline,
 * so they cost little in per-frame code. Quaternion builds on Vector3 for rotating points, while
 * its longer operations are only declared here. Interpolation clamps t to 0..1 unless the name
 * says unclamped.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vector2;

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Only declared here, because Vector2 is still incomplete; the definition follows that struct.
    // It is implicit, so a Vector2 can be passed where a Vector3 is expected.
    constexpr Vector3(const Vector2& v);

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    // Compares exactly, without a tolerance, so two results that differ by rounding are unequal.
    constexpr bool operator==(const Vector3& o) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root where lengths are only compared.
    constexpr float sqr_magnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        // A vector too short to have a reliable direction gives zero instead of a division by
        // almost nothing, so callers cannot count on unit length.
        return m > 1e-5f ? *this / m : Vector3{};
    }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr float dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    static constexpr Vector3 cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static Vector3 lerp(const Vector3& a, const Vector3& b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    static constexpr Vector3 lerp_unclamped(const Vector3& a, const Vector3& b, float t) {
        return a + (b - a) * t;
    }
    // Takes a step of at most max_delta and never passes the target: from 0 towards 10 along x
    // with 3 gives 3, and from 9 it gives 10. A negative max_delta moves away from the target.
    static Vector3 move_towards(const Vector3& current, const Vector3& target, float max_delta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        // The zero test matters when max_delta is negative, as the division below would otherwise
        // be by 0.
        if (m <= max_delta || m == 0.0f) return target;
        return current + d / m * max_delta;
    }
};

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Explicit, because it drops z; the opposite conversion loses nothing and is implicit.
    constexpr explicit Vector2(const Vector3& v) : x(v.x), y(v.y) {}

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    constexpr bool operator==(const Vector2& o) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqr_magnitude() const { return x * x + y * y; }
    Vector2 normalized() const {
        float m = magnitude();
        // The same short-vector rule as in Vector3.
        return m > 1e-5f ? *this / m : Vector2{};
    }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static float distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    static constexpr float dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static Vector2 lerp(const Vector2& a, const Vector2& b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    static Vector2 move_towards(const Vector2& current, const Vector2& target, float max_delta) {
        Vector2 d = target - current;
        float m = d.magnitude();
        if (m <= max_delta || m == 0.0f) return target;
        return current + d / m * max_delta;
    }
};

constexpr Vector3::Vector3(const Vector2& v) : x(v.x), y(v.y), z(0) {}

inline Vector3 operator*(float s, const Vector3& v) {
    return v * s;
}
inline Vector2 operator*(float s, const Vector2& v) {
    return v * s;
}

// Colour with float channels; alpha is not clamped (cross-fades multiply it).
struct Color {
    // A default colour is opaque white, which leaves another colour unchanged when multiplied with
    // it.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color& o) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static Color lerp(const Color& x, const Color& y, float t) {
        // Only t is clamped; channels outside 0..1 pass through.
        t = std::clamp(t, 0.0f, 1.0f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

// A rotation, by default none. Rotating a vector and inverse both rely on unit length, which the
// four-value constructor does not enforce.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    // The product applies the right-hand rotation first, then the left, so the order of factors
    // matters.
    constexpr Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // v' = q v q^-1, expanded; inline, as every transform walk rotates points.
    constexpr Vector3 operator*(const Vector3& v) const {
        Vector3 u{x, y, z};
        // Two cross products replace two full quaternion products. For 90 degrees about y and v =
        // (0, 0, 1), t * w adds (1, 0, 0) and the last term adds (0, 0, -1), which gives (1, 0,
        // 0).
        Vector3 t = Vector3::cross(u, v) * 2.0f;
        return v + t * w + Vector3::cross(u, t);
    }
    // Flips only the vector part, which is the inverse for a unit quaternion and saves dividing by
    // the squared length.
    constexpr Quaternion inverse() const { return {-x, -y, -z, w}; }
    static constexpr Quaternion identity() { return {}; }
    // Euler degrees applied z first, then x, then y (the game's convention).
    static Quaternion euler(const Vector3& degrees);
    static Quaternion euler(float x, float y, float z) { return euler(Vector3{x, y, z}); }
    static Quaternion angle_axis(float degrees, const Vector3& axis);
    // Euler degrees in 0..360.
    Vector3 euler_angles() const;
    // Takes the shorter way between the two and returns a normalized result.
    static Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);
    // The angle between the two in degrees, 0 to 180, whichever sign each quaternion has.
    static float angle(const Quaternion& a, const Quaternion& b);
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool contains(const Vector2& p) const {
        // All four edges count as inside, so a point on the shared edge of two neighbouring
        // rectangles is in both.
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
};

namespace mathf {
inline float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
inline float lerp_unclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float inverse_lerp(float a, float b, float v) {
    // Equal ends give 0 instead of dividing by zero. The ends may be in falling order: 2.5 between
    // 10 and 0 gives 0.75.
    return a == b ? 0.0f : clamp01((v - a) / (b - a));
}
inline float move_towards(float current, float target, float max_delta) {
    // Returns the target itself once it is within reach, so repeated steps end on it exactly.
    if (std::fabs(target - current) <= max_delta) return target;
    return current + (target > current ? max_delta : -max_delta);
}
// Repeats t in 0..length.
inline float repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // Floor rounds down for negative t too, so -30 with length 360 gives 330. The clamp catches
    // rounding at the ends and needs a length that is not negative.
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Runs up to length and back down over a period of twice the length: t = 5 with length 4 gives 3.
inline float ping_pong(float t, float length) {
    t = repeat(t, length * 2);
    return length - std::fabs(t - length);
}
// The shortest signed turn, above -180 and up to 180: from 350 to 10 it is 20, and from 10 to 350
// it is -20.
inline float delta_angle(float current, float target) {
    float d = repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
inline float lerp_angle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + delta_angle(a, b) * clamp01(t);
}
inline bool approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.0001 at 100, and never falls below
    // 0.000008, so values near zero can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}
}  // namespace mathf

std::string to_string(const Vector3& v);
std::string to_string(const Vector2& v);

}  // namespace engine
