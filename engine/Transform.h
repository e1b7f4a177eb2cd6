#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ChangeCount.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation (Euler degrees) and scale of an object, and its place in the hierarchy.
class Transform : public Component {
  public:
    Vector3 local_position() const { return local_position_; }
    void set_local_position(const Vector3& p) {
        local_position_ = p;
        changed();
    }
    Vector3 local_euler_angles() const { return local_euler_; }
    void set_local_euler_angles(const Vector3& e);
    Quaternion local_rotation() const { return local_rotation_; }
    void set_local_rotation(const Quaternion& q);
    Vector3 local_scale() const { return local_scale_; }
    void set_local_scale(const Vector3& s) {
        local_scale_ = s;
        changed();
    }

    Vector3 position() const;
    void set_position(const Vector3& p);
    Quaternion rotation() const;
    void set_rotation(const Quaternion& q);
    Vector3 euler_angles() const { return rotation().euler_angles(); }
    void set_euler_angles(const Vector3& e) { set_rotation(Quaternion::euler(e)); }
    Vector3 lossy_scale() const;

    Vector3 transform_point(const Vector3& local) const;
    Vector3 inverse_transform_point(const Vector3& world) const;
    Vector3 transform_direction(const Vector3& d) const { return rotation() * d; }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    void translate(const Vector3& d, Space space = Space::Self);
    void rotate(const Vector3& euler, Space space = Space::Self);

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale by default, as the game expects of re-parenting.
    void set_parent(Transform* parent, bool world_position_stays = true);
    Transform* root();
    int child_count() const { return static_cast<int>(children_.size()); }
    // Null when out of range.
    Transform* get_child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path "A/B/C" below this transform; inactive children included.
    Transform* find(std::string_view path) const;
    int sibling_index() const;
    void set_sibling_index(int index);
    void set_as_last_sibling();
    void set_as_first_sibling();
    bool is_child_of(const Transform* other) const;
    void detach_children();

    // Taken anew whenever the local position, rotation, scale or the parent is set, and never the same for
    // two settings of any transforms: a placement worked out from stamps that still hold would come out the
    // same.
    uint64_t change_stamp() const { return stamp_; }
    // A transform asked to counts its changes in reported_changes() from then on, so that what was worked
    // out from many such transforms is known to hold at one look while that count holds.
    void report_changes() const { reported_ = true; }
    static uint64_t reported_changes() { return reported_changes_.now(); }

    // Path from the scene root, "A/B/C".
    std::string path() const;

    // Engine-internal hierarchy edits that skip the world-position bookkeeping.
    void attach_child_raw(Transform* child, int index = -1);
    void detach_raw();

    // Scene files set "position", "rotation" (Euler degrees, or one number about z) and "scale" (one number
    // for all axes; [x, y] keeps z at 1); copies take the local placement.
    static void register_type();

  private:
    static uint64_t new_stamp();
    void changed() {
        stamp_ = new_stamp();
        if (reported_) reported_changes_.bump();
    }

    Vector3 local_position_{};
    Vector3 local_euler_{};
    Quaternion local_rotation_{};
    Vector3 local_scale_{1, 1, 1};
    mutable bool reported_ = false;
    static inline ChangeCount reported_changes_;
    // The stamp beside the parent: a check that nothing moved reads both, and one cache line.
    Transform* parent_ = nullptr;
    uint64_t stamp_ = new_stamp();
    std::vector<Transform*> children_;
};

}  // namespace engine
