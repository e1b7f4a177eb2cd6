#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ChangeCount.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class PhysicsSystem;
class Rigidbody2D;
void register_physics_types();

// A 2D collider, trigger or solid. Its shape is given in its object's local space and follows the transform:
// position, rotation and lossy scale. Disabled or inactive colliders take no part in physics.
class Collider2D : public Behaviour {
  public:
    static constexpr int kMaxPoints = 8;

    // One convex piece of a collider in its object's local space.
    struct Shape {
        bool circle = false;
        Vector2 center{};
        float radius = 0;
        int count = 0;
        std::array<Vector2, kMaxPoints> points{};
    };

    Collider2D();
    ~Collider2D() override;

    bool is_trigger() const { return is_trigger_; }
    void set_is_trigger(bool on) {
        is_trigger_ = on;
        changed();
    }
    Vector2 offset() const { return offset_; }
    void set_offset(const Vector2& o) {
        offset_ = o;
        changed();
    }

    // World-space axis-aligned bounds of the shape as it stands now (x, y is the minimum corner).
    Rect bounds() const;
    // The rigid body this collider moves with: on its object or the nearest ancestor, if active.
    Rigidbody2D* attached_rigidbody() const;
    // Whether the world point lies inside this collider (false while it takes no part in physics).
    bool overlap_point(const Vector2& point) const;
    // Colliders made earlier have smaller numbers; contact callbacks follow this order.
    uint64_t creation_order() const { return creation_order_; }

    // The convex pieces of the shape in local space (a cached list, valid until the shape changes).
    virtual const std::vector<Shape>& local_shapes() const = 0;
    // Changes whenever local_shapes() builds a new list, so that the physics need not compare the pieces.
    uint64_t shape_version() const { return shape_version_; }
    // Counts the calls of every collider's setters, so that the physics can tell that no collider changed
    // without a look at each. Scene data writes the fields directly, but only before the collider joins.
    static uint64_t changes() { return changes_.now(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    void reshaped() const { ++shape_version_; }
    static void changed() { changes_.bump(); }

    Vector2 offset_{};
    bool is_trigger_ = false;

  private:
    friend class PhysicsSystem;
    friend void register_physics_types();
    uint64_t creation_order_;
    mutable uint64_t shape_version_ = 0;
    static inline ChangeCount changes_;
    PhysicsSystem* system_ = nullptr;
};

}  // namespace engine
