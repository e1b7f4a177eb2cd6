/*
 * Holds the longer quaternion operations and the text forms of vectors. Rotations are built from
 * an axis and an angle or from Euler degrees, turned back into degrees, blended and compared.
 * Angles are degrees at the interface and radians inside.
 */
#include "engine/Math.h"

#include <cstdio>

namespace engine {

// The axis may have any length except near zero, where normalized gives a zero vector.
Quaternion Quaternion::angle_axis(float degrees, const Vector3& axis) {
    Vector3 n = axis.normalized();
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::euler(const Vector3& d) {
    Quaternion qx = angle_axis(d.x, {1, 0, 0});
    Quaternion qy = angle_axis(d.y, {0, 1, 0});
    Quaternion qz = angle_axis(d.z, {0, 0, 1});
    return qy * qx * qz;
}

namespace {
float wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // Keeps rounding noise just below a full turn from showing as 360; -90 becomes 270.
    if (r >= 359.9995f) r = 0.0f;
    return r;
}
}  // namespace

Vector3 Quaternion::euler_angles() const {
    // Inverse of y * x * z.
    float sinx = 2.0f * (w * x - y * z);
    // Rounding can push the sine slightly past 1, where asin gives NaN.
    sinx = std::clamp(sinx, -1.0f, 1.0f);
    float ex, ey, ez;
    // Looking straight up or down, y and z turn about the same axis, so z is set to 0 and y
    // carries the whole turn.
    if (std::fabs(sinx) > 0.99999f) {
        ex = std::copysign(90.0f, sinx);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
        ez = 0.0f;
    } else {
        ex = std::asin(sinx) * kRad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
    }
    return {wrap360(ex), wrap360(ey), wrap360(ez)};
}

Quaternion Quaternion::slerp(const Quaternion& a, const Quaternion& b0, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Quaternion b = b0;
    float cosom = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // Negating all four parts gives the same rotation; the flip picks the shorter way round.
    if (cosom < 0) {
        cosom = -cosom;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float s0, s1;
    // For nearly equal rotations the sine is close to 0, so plain linear weights avoid dividing by
    // it. The result is normalized below.
    if (cosom > 0.9995f) {
        s0 = 1 - t;
        s1 = t;
    } else {
        float om = std::acos(cosom);
        float so = std::sin(om);
        s0 = std::sin((1 - t) * om) / so;
        s1 = std::sin(t * om) / so;
    }
    Quaternion r{a.x * s0 + b.x * s1, a.y * s0 + b.y * s1, a.z * s0 + b.z * s1, a.w * s0 + b.w * s1};
    float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    return {r.x / n, r.y / n, r.z / n, r.w / n};
}

float Quaternion::angle(const Quaternion& a, const Quaternion& b) {
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

std::string to_string(const Vector3& v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return buf;
}

std::string to_string(const Vector2& v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", v.x, v.y);
    return buf;
}

}  // namespace engine
