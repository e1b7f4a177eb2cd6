/*
 * Works out where a transform places the game's plane. The chain of parents is composed in 3D,
 * from the transform upwards, and only the result is cut down to x and y. Placement keeps such a
 * result with its angle, so a root that only moved skips this work.
 */
#include "engine/physics/Affine2D.h"

#include <cmath>
#include <cstring>

#include "engine/Transform.h"

namespace engine {

namespace {

// A 3D affine map; the hierarchy is composed in 3D so that flips about x or y project correctly.
struct Affine3 {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    float t[3] = {0, 0, 0};
};

Affine3 local_of(const Transform& tr) {
    Affine3 r;
    Quaternion q = tr.local_rotation();
    Vector3 s = tr.local_scale();
    // The columns of rotation times scale: the images of the three axes, scaled first and then
    // turned.
    Vector3 cols[3] = {q * Vector3{s.x, 0, 0}, q * Vector3{0, s.y, 0}, q * Vector3{0, 0, s.z}};
    for (int j = 0; j < 3; ++j) {
        r.m[0][j] = cols[j].x;
        r.m[1][j] = cols[j].y;
        r.m[2][j] = cols[j].z;
    }
    Vector3 p = tr.local_position();
    r.t[0] = p.x;
    r.t[1] = p.y;
    r.t[2] = p.z;
    return r;
}

// outer after inner
Affine3 compose(const Affine3& outer, const Affine3& inner) {
    Affine3 r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            r.m[i][j] =
                outer.m[i][0] * inner.m[0][j] + outer.m[i][1] * inner.m[1][j] + outer.m[i][2] * inner.m[2][j];
        r.t[i] =
            outer.m[i][0] * inner.t[0] + outer.m[i][1] * inner.t[1] + outer.m[i][2] * inner.t[2] + outer.t[i];
    }
    return r;
}

// Shapes lie at z = 0, so the z column adds nothing; half a turn about y leaves a = -1, a mirror
// in x.
Affine2D project(const Affine3& m) {
    return {m.m[0][0], m.m[0][1], m.m[1][0], m.m[1][1], m.t[0], m.t[1]};
}

// acc maps the local space of `t` into the space of the last transform taken in. A child at x = 3
// under a parent at x = 1 with scale 2 lands at 2 * 3 + 1 = 7. `stop` itself is left out; if it is
// not an ancestor, the walk runs to the root.
Affine3 chain(const Transform& t, const Transform* stop) {
    Affine3 acc = local_of(t);
    for (const Transform* p = t.parent(); p && p != stop; p = p->parent())
        acc = compose(local_of(*p), acc);
    return acc;
}

}  // namespace

Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
            c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
}

float Affine2D::max_axis_scale() const {
    return std::max(std::sqrt(a * a + c * c), std::sqrt(b * b + d * d));
}

bool Affine2D::finite() const {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) &&
           std::isfinite(tx) && std::isfinite(ty);
}

Affine2D Affine2D::rotation(float radians) {
    float cs = std::cos(radians), sn = std::sin(radians);
    return {cs, -sn, sn, cs, 0, 0};
}

Affine2D Affine2D::world(const Transform& t) {
    return project(chain(t, nullptr));
}

Affine2D Affine2D::relative(const Transform& t, const Transform& top) {
    if (&t == &top) return {};
    return project(chain(t, &top));
}

float Affine2D::world_angle(const Transform& t) {
    Vector3 x = t.rotation() * Vector3::right();
    // An x axis pointing along z, as after a quarter turn about y, has no direction in the plane.
    if (std::fabs(x.x) < 1e-6f && std::fabs(x.y) < 1e-6f) return 0.0f;
    return std::atan2(x.y, x.x);
}

void Placement::work_out(const Transform& t) {
    // update() compares only the transform's own rotation and scale, which settle the linear part
    // only when there is no parent.
    kept_ = !t.parent();
    rotation_ = t.local_rotation();
    scale_ = t.local_scale();
    world = Affine2D::world(t);
    angle = Affine2D::world_angle(t);
    // Needs the angle from the line above. Taking it out leaves scale and flips: a root turned 90
    // degrees with scale (-2, 1) gives about a = -2, d = 1.
    to_body = Affine2D::rotation(-angle) * world.linear();
    // The translation is left out because update() rewrites it without coming here; finite() tests
    // it each time.
    turn_finite_ = world.linear().finite() && std::isfinite(angle);
    ++turns_;
}

}  // namespace engine
