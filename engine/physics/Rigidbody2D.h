#pragma once

#include <cstdint>

#include "engine/ChangeCount.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

namespace engine {

class PhysicsSystem;
void register_physics_types();

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class RigidbodyConstraints2D {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool has_constraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A body that moves its object (and the colliders on it and below it) in the physics world. Dynamic bodies
// move under gravity, forces and contacts; kinematic bodies move by velocity or by their transform; static
// bodies only by their transform. The state lives here; the physics system copies it in and out every step.
class Rigidbody2D : public Behaviour {
  public:
    ~Rigidbody2D() override;

    RigidbodyType2D body_type() const { return body_type_; }
    void set_body_type(RigidbodyType2D t);
    bool is_kinematic() const { return body_type_ == RigidbodyType2D::Kinematic; }
    void set_is_kinematic(bool on) {
        set_body_type(on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }
    // A body that is not simulated takes no part in physics, nor do its colliders.
    bool simulated() const { return simulated_; }
    void set_simulated(bool on);

    float mass() const { return mass_; }
    void set_mass(float m);
    float gravity_scale() const { return gravity_scale_; }
    void set_gravity_scale(float s) { gravity_scale_ = s; }
    float drag() const { return drag_; }
    void set_drag(float d) { drag_ = d; }
    float angular_drag() const { return angular_drag_; }
    void set_angular_drag(float d) { angular_drag_ = d; }
    RigidbodyConstraints2D constraints() const { return constraints_; }
    void set_constraints(RigidbodyConstraints2D c);
    bool freeze_rotation() const {
        return has_constraint(constraints_, RigidbodyConstraints2D::FreezeRotation);
    }
    void set_freeze_rotation(bool on);

    Vector2 velocity() const { return velocity_; }
    void set_velocity(const Vector2& v) { velocity_ = v; }
    // Degrees per second, counter-clockwise.
    float angular_velocity() const { return angular_velocity_; }
    void set_angular_velocity(float degrees_per_second) { angular_velocity_ = degrees_per_second; }

    // The body's place: its object's world position and z angle in degrees.
    Vector2 position() const;
    void set_position(const Vector2& p);
    float rotation() const;
    void set_rotation(float degrees);
    // Moves the body there during the next physics step (sweeping through contacts, keeping its velocity).
    void move_position(const Vector2& p);
    void move_rotation(float degrees);

    // A force acts during the next step; an impulse changes the velocity at once. Dynamic bodies only.
    void add_force(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
    // A force in the body's own axes.
    void add_relative_force(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
    void add_torque(float torque, ForceMode2D mode = ForceMode2D::Force);

    void OnEnable() override;
    void OnDisable() override;

    // Count, over every body of every engine, the changes of a type, simulated flag, mass or constraints,
    // and the moves asked (move_position, move_rotation), so that the physics can keep what it read from
    // all its bodies. Scene data writes those fields only before a body joins the physics, which notes every
    // body it takes.
    static uint64_t kind_changes() { return kinds_.now(); }
    static uint64_t moves_asked() { return moves_.now(); }

  private:
    friend class PhysicsSystem;
    friend void register_physics_types();

    RigidbodyType2D body_type_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float mass_ = 1;
    float gravity_scale_ = 1;
    float drag_ = 0;
    float angular_drag_ = 0.05f;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    Vector2 velocity_{};
    float angular_velocity_ = 0;

    Vector2 force_{};
    float torque_ = 0;
    float angular_impulse_ = 0;
    bool move_pending_ = false;
    Vector2 move_target_{};
    bool turn_pending_ = false;
    float turn_target_ = 0;
    PhysicsSystem* system_ = nullptr;
    static inline ChangeCount kinds_, moves_;
};

// Scene files give body types and constraints by number or by name ("Kinematic", ["FreezeRotation"]).
template <>
struct FieldCodec<RigidbodyType2D> {
    static void read(const Json& j, RigidbodyType2D& out, FieldContext& ctx);
    static void remap(RigidbodyType2D&, const RemapFn&) {}
};
template <>
struct FieldCodec<RigidbodyConstraints2D> {
    static void read(const Json& j, RigidbodyConstraints2D& out, FieldContext& ctx);
    static void remap(RigidbodyConstraints2D&, const RemapFn&) {}
};

}  // namespace engine
