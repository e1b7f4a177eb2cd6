/*
 * Keeps the object tree and derives world position, rotation and scale by walking the parent links
 * on each call. World setters convert their value into the parent's space and store it as a local
 * one. A link has two halves, parent_ and the parent's children_, which the raw attach and detach
 * functions change together. set_parent() builds on them and also keeps the root lists, the world
 * pose and the active state in step.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <atomic>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/JsonNumber.h"
#include "engine/Reflection.h"
#include "engine/internal/World.h"

namespace engine {

uint64_t Transform::new_stamp() {
    // Shared by every engine, so that a transform made where another one was freed never reuses its stamps.
    static std::atomic<uint64_t> next{0};
    // The first stamp is 1, so 0 is never handed out at the start. Relaxed order is enough because
    // only uniqueness matters.
    return next.fetch_add(1, std::memory_order_relaxed) + 1;
}

// The angles are stored as given beside the quaternion made from them, whereas
// set_local_rotation() derives them from the quaternion. Both fields must be set together.
void Transform::set_local_euler_angles(const Vector3& e) {
    local_euler_ = e;
    local_rotation_ = Quaternion::euler(e);
    changed();
}

void Transform::set_local_rotation(const Quaternion& q) {
    local_rotation_ = q;
    local_euler_ = q.euler_angles();
    changed();
}

Quaternion Transform::rotation() const {
    Quaternion q = local_rotation_;
    // Each ancestor multiplies from the left, giving root * ... * parent * local; the order
    // matters because quaternion products do not commute.
    for (Transform* p = parent_; p; p = p->parent_)
        q = p->local_rotation_ * q;
    return q;
}

void Transform::set_rotation(const Quaternion& q) {
    // Since world = parent * local, the local rotation is the parent's inverse times q.
    set_local_rotation(parent_ ? parent_->rotation().inverse() * q : q);
}

// Multiplies scales axis by axis and ignores rotations, so under a rotated, unevenly scaled parent
// the result is only approximate.
Vector3 Transform::lossy_scale() const {
    Vector3 s = local_scale_;
    for (Transform* p = parent_; p; p = p->parent_)
        s = Vector3::scale(p->local_scale_, s);
    return s;
}

Vector3 Transform::transform_point(const Vector3& local) const {
    Vector3 p = local;
    // Each level scales, then rotates, then moves the point, starting here and ending at the root.
    for (const Transform* t = this; t; t = t->parent_)
        p = t->local_rotation_ * Vector3::scale(t->local_scale_, p) + t->local_position_;
    return p;
}

namespace {
// Per-axis division that leaves a zero-scale axis at 0 instead of producing NaN.
Vector3 safe_divide(const Vector3& v, const Vector3& s) {
    return {s.x != 0 ? v.x / s.x : 0.0f, s.y != 0 ? v.y / s.y : 0.0f, s.z != 0 ? v.z / s.z : 0.0f};
}
}  // namespace

Vector3 Transform::inverse_transform_point(const Vector3& world) const {
    // The recursion undoes the root first and this transform last, the reverse of
    // transform_point(). Each level subtracts the position, unrotates and then divides: with
    // position 1, scale 2 and no rotation, world x 5 becomes 4, then 2.
    Vector3 p = parent_ ? parent_->inverse_transform_point(world) : world;
    return safe_divide(local_rotation_.inverse() * (p - local_position_), local_scale_);
}

Vector3 Transform::position() const {
    // An object's own scale and rotation do not move its origin, so the parent does the
    // conversion.
    return parent_ ? parent_->transform_point(local_position_) : local_position_;
}

void Transform::set_position(const Vector3& p) {
    local_position_ = parent_ ? parent_->inverse_transform_point(p) : p;
    changed();
}

void Transform::translate(const Vector3& d, Space space) {
    // Self turns the offset by the world rotation but does not scale it, so a step of 1 stays 1
    // world unit long.
    if (space == Space::Self)
        set_position(position() + rotation() * d);
    else
        set_position(position() + d);
}

void Transform::rotate(const Vector3& euler, Space space) {
    Quaternion q = Quaternion::euler(euler);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        set_local_rotation(local_rotation_ * q);
    else
        set_rotation(q * rotation());
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

Transform* Transform::get_child(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[index];
}

// Walks the path one name at a time, looking at direct children only and taking the first living
// match. For "a/b" it finds a, then b among a's children. A missing part gives null, and so does
// an empty path, which would otherwise return this transform.
Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->game_object().alive() && c->game_object().name() == part) {
                next = c;
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

int Transform::sibling_index() const {
    // Roots have no parent list, so their order comes from the engine's persistent or scene roots;
    // one not listed there reports 0.
    if (!parent_) {
        auto roots = game_object().persistent() ? game_object().engine().persistent_roots()
                                                : game_object().engine().scene_roots();
        auto it = std::find(roots.begin(), roots.end(), &game_object());
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::set_sibling_index(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the erase, so the size no longer counts this transform: among three siblings
    // the highest index is 2, which is the end. Larger values such as the one from
    // set_as_last_sibling() land there too.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::set_as_last_sibling() {
    set_sibling_index(1 << 30);
}
void Transform::set_as_first_sibling() {
    set_sibling_index(0);
}

// Counts a transform as its own child, so passing itself returns true.
bool Transform::is_child_of(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::detach_children() {
    // set_parent() removes each child from children_, so the loop needs a copy.
    auto copy = children_;
    for (Transform* c : copy)
        c->set_parent(nullptr, true);
}

std::string Transform::path() const {
    std::string p = game_object().name();
    for (Transform* t = parent_; t; t = t->parent_)
        p = t->game_object().name() + "/" + p;
    return p;
}

// Only links the two sides; root lists, world pose and activation are left to the caller. The
// child must already be detached, or its old parent would keep listing it. A negative or too large
// index appends.
void Transform::attach_child_raw(Transform* child, int index) {
    child->parent_ = this;
    child->changed();
    GameObject::hierarchy_changed();
    if (index < 0 || index >= static_cast<int>(children_.size()))
        children_.push_back(child);
    else
        children_.insert(children_.begin() + index, child);
}

void Transform::detach_raw() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    parent_ = nullptr;
    changed();
    GameObject::hierarchy_changed();
}

void Transform::set_parent(Transform* parent, bool world_position_stays) {
    // Refuses a parent that is this transform or lies below it, since the resulting cycle would
    // make every walk up the parents endless.
    if (parent == parent_ || parent == this || (parent && parent->is_child_of(this))) return;
    GameObject& go = game_object();
    // The active state and world pose must be read before detaching, while the old ancestors still
    // count.
    bool was_active = go.active_in_hierarchy();
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossy_scale();
    if (!parent_) internal::World::unregister_root(go.engine(), go);
    detach_raw();
    if (parent)
        parent->attach_child_raw(this);
    else
        internal::World::register_root(go.engine(), go);
    if (world_position_stays) {
        set_position(wp);
        set_rotation(wr);
        // Dividing the old world scale by the new parent's gives the local one: 6 under a parent
        // of 2 becomes 3. An axis where the parent's scale is 0 becomes 0.
        Vector3 ps = parent_ ? parent_->lossy_scale() : Vector3::one();
        set_local_scale(safe_divide(ws, ps));
    }
    // Moving under another parent can change whether the object is active, so the subtree is
    // switched only when the state really differs.
    bool now_active = go.active_in_hierarchy();
    if (!was_active && now_active)
        internal::World::activate_subtree(go.engine(), go);
    else if (was_active && !now_active)
        internal::World::deactivate_subtree(go.engine(), go);
}

void Transform::register_type() {
    Registry::instance()
        .add<Transform>("Transform")
        .field(
            "position",
            [](Transform& t, const Json& j, FieldContext& ctx) {
                // Starts from the current value, so an axis the codec leaves untouched keeps it.
                Vector3 p = t.local_position();
                FieldCodec<Vector3>::read(j, p, ctx);
                t.set_local_position(p);
            },
            [](Transform& d, const Transform& s) { d.set_local_position(s.local_position()); })
        .field(
            "rotation",
            [](Transform& t, const Json& j, FieldContext& ctx) {
                Vector3 e = t.local_euler_angles();
                // A single number is a turn about z, as 2D scenes need: 90 gives (0, 0, 90).
                if (j.is_number()) {
                    std::optional<float> z = json_number<float>(j);
                    if (!z) return ctx.error("rotation: the number is out of range");
                    e = {0, 0, *z};
                } else
                    FieldCodec<Vector3>::read(j, e, ctx);
                t.set_local_euler_angles(e);
            },
            [](Transform& d, const Transform& s) { d.set_local_rotation(s.local_rotation()); })
        .field(
            "scale",
            [](Transform& t, const Json& j, FieldContext& ctx) {
                Vector3 s = t.local_scale();
                // One number scales all axes evenly, and a two-element array sets x and y with z
                // held at 1: 2 gives (2, 2, 2), [2, 3] gives (2, 3, 1).
                bool flat = j.is_array() && j.size() == 2;
                if (j.is_number()) {
                    std::optional<float> k = json_number<float>(j);
                    if (!k) return ctx.error("scale: the number is out of range");
                    s = {*k, *k, *k};
                } else {
                    if (flat) s.z = 1;
                    FieldCodec<Vector3>::read(j, s, ctx);
                    if (flat) s.z = 1;
                }
                t.set_local_scale(s);
            },
            [](Transform& d, const Transform& s) { d.set_local_scale(s.local_scale()); });
}

}  // namespace engine
