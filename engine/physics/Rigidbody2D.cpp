/*
 * Holds a body's state between physics steps and reads its settings from scene data. Setters for
 * type, simulation, mass and constraints also bump a shared count, from which the physics can tell
 * that what it read is out of date. Position and rotation are not stored here but go straight
 * through the transform, while moves, forces and torques are left in pending fields for the
 * physics system to use.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/GameObject.h"
#include "engine/physics/Affine2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

// Setting the same type again leaves the count alone, so it does not make the physics read its
// bodies anew.
void Rigidbody2D::set_body_type(RigidbodyType2D t) {
    if (body_type_ == t) return;
    body_type_ = t;
    kinds_.bump();
}

void Rigidbody2D::set_simulated(bool on) {
    if (simulated_ == on) return;
    simulated_ = on;
    kinds_.bump();
}

Rigidbody2D::~Rigidbody2D() {
    if (system_) system_->remove_body(*this);
}

// The lower limit also keeps the division by mass in add_force finite; a mass that is NaN or
// infinite becomes 1.
void Rigidbody2D::set_mass(float m) {
    // A zero or negative mass would break the solver; the game never asks for one on purpose.
    mass_ = std::isfinite(m) ? std::max(m, 0.0001f) : 1.0f;
    kinds_.bump();
}

void Rigidbody2D::set_constraints(RigidbodyConstraints2D c) {
    constraints_ = c;
    kinds_.bump();
}

// Changes the rotation bit alone: with FreezePositionX (1) set, turning it on gives 5 and turning
// it off gives 1 again.
void Rigidbody2D::set_freeze_rotation(bool on) {
    int c = static_cast<int>(constraints_);
    int f = static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    set_constraints(static_cast<RigidbodyConstraints2D>(on ? (c | f) : (c & ~f)));
}

Vector2 Rigidbody2D::position() const {
    return Vector2(transform().position());
}

// The object's depth is kept, as the body knows only x and y.
void Rigidbody2D::set_position(const Vector2& p) {
    transform().set_position({p.x, p.y, transform().position().z});
}

float Rigidbody2D::rotation() const {
    return Affine2D::world_angle(transform()) * kRad2Deg;
}

// Turns by the difference about the world's z axis, so any tilt about other axes stays. From 30
// degrees to 90 it adds a turn of 60.
void Rigidbody2D::set_rotation(float degrees) {
    Transform& t = transform();
    t.set_rotation(Quaternion::angle_axis(degrees - rotation(), Vector3::forward()) * t.rotation());
}

// Only notes the target; a second call before it is used replaces the first.
void Rigidbody2D::move_position(const Vector2& p) {
    moves_.bump();
    move_pending_ = true;
    move_target_ = p;
}

void Rigidbody2D::move_rotation(float degrees) {
    moves_.bump();
    turn_pending_ = true;
    turn_target_ = degrees;
}

// An impulse of (2, 0) on a mass of 4 adds 0.5 to the x velocity here, while forces add up until
// the physics takes them.
void Rigidbody2D::add_force(const Vector2& force, ForceMode2D mode) {
    if (body_type_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse)
        velocity_ += force / mass_;
    else
        force_ += force;
}

void Rigidbody2D::add_relative_force(const Vector2& force, ForceMode2D mode) {
    add_force(Affine2D::rotation(Affine2D::world_angle(transform())).apply_linear(force), mode);
}

// Unlike a linear impulse, an angular one is stored rather than applied, since this class holds no
// moment of inertia to divide by.
void Rigidbody2D::add_torque(float torque, ForceMode2D mode) {
    if (body_type_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse)
        angular_impulse_ += torque;
    else
        torque_ += torque;
}

void Rigidbody2D::OnEnable() {
    PhysicsSystem::of(game_object().engine()).add_body(*this);
}

void Rigidbody2D::OnDisable() {
    if (system_) system_->remove_body(*this);
}

// ---- scene file values

namespace {
// The values are bits: FreezePosition is 1 | 2, and FreezeAll adds the 4 of FreezeRotation.
constexpr std::pair<const char*, int> kConstraintNames[] = {
    {"None", 0},           {"FreezePositionX", 1}, {"FreezePositionY", 2},
    {"FreezePosition", 3}, {"FreezeRotation", 4},  {"FreezeAll", 7}};

// Adds to bits instead of replacing them, so that the entries of an array combine. An unknown name
// or a number outside 0 to 7 returns false and adds nothing.
bool constraint_bits(const Json& j, int& bits) {
    if (j.is_number_integer()) {
        int v = j.get<int>();
        if (v < 0 || v > 7) return false;
        bits |= v;
        return true;
    }
    if (!j.is_string()) return false;
    for (auto& [name, value] : kConstraintNames)
        if (j.get<std::string>() == name) {
            bits |= value;
            return true;
        }
    return false;
}
}  // namespace

void FieldCodec<RigidbodyType2D>::read(const Json& j, RigidbodyType2D& out, FieldContext& ctx) {
    static constexpr const char* kNames[] = {"Dynamic", "Kinematic", "Static"};
    for (int i = 0; i < 3; ++i)
        if ((j.is_number_integer() && j.get<int>() == i) ||
            (j.is_string() && j.get<std::string>() == kNames[i])) {
            out = static_cast<RigidbodyType2D>(i);
            return;
        }
    ctx.error("expected \"Dynamic\", \"Kinematic\" or \"Static\" (or 0, 1, 2)");
}

// ["FreezePositionX", "FreezeRotation"] gives 5 and an empty array gives None. One bad entry
// rejects the whole value, and out keeps what it had.
void FieldCodec<RigidbodyConstraints2D>::read(const Json& j, RigidbodyConstraints2D& out, FieldContext& ctx) {
    int bits = 0;
    bool ok = true;
    if (j.is_array())
        for (const Json& e : j)
            ok = ok && constraint_bits(e, bits);
    else
        ok = constraint_bits(j, bits);
    if (!ok)
        return ctx.error(
            "expected constraint names (\"FreezePositionX\", \"FreezePositionY\", \"FreezeRotation\", ...) "
            "or 0..7");
    out = static_cast<RigidbodyConstraints2D>(bits);
}

}  // namespace engine
