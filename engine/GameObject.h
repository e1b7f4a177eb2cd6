#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {

class Engine;
struct ClassInfo;

class GameObject : public Object {
  public:
    // Objects are made by the engine (scene files, instantiate, Engine::create_object).
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string t) { tag_ = std::move(t); }
    bool compare_tag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void set_layer(int l) { layer_ = l; }

    bool active_self() const { return active_self_; }
    bool active_in_hierarchy() const {
        return active_epoch_ == hierarchy_epoch_ ? active_cached_ : refresh_active_in_hierarchy();
    }
    // Every answer of active_in_hierarchy() is asked again: an object's active flag or a parent changed.
    static void hierarchy_changed() { ++hierarchy_epoch_; }
    // Activation runs Awake/OnEnable inside the call; deactivation runs OnDisable and ends the sequences
    // below.
    void set_active(bool on);

    Transform& transform() const { return *transform_; }

    template <class T, class... A>
    T& add_component(A&&... args);
    // By registered type name; null when the name is unknown.
    Component* add_component(std::string_view type_name);

    template <class T>
    T* get_component() const;
    template <class T>
    std::vector<T*> get_components() const;
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const;
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const;
    template <class T>
    T* get_component_in_parent() const;
    // By registered type name (a base class name matches its derived classes too).
    Component* get_component(std::string_view type_name) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Delivers a method call to every component that has it, enabled or not, if this object is active.
    // A sequence of that name is started. Without a receiver nothing happens, unless one is required.
    void send_message(std::string_view method, const Arg& arg = {}, bool require_receiver = false);
    // The same, to this object and every active object below it.
    void broadcast_message(std::string_view method, const Arg& arg = {}, bool require_receiver = false);

    bool persistent() const { return persistent_; }
    bool destroy_requested() const { return destroy_requested_; }
    // Hidden from lookups (destroyed during its own Awake).
    bool hidden() const { return hidden_; }

    Engine& engine() const { return *engine_; }

    // The frame and contact callbacks its behaviours override, and those of behaviours it has lost: a contact
    // passes by an object none of whose behaviours would hear it.
    uint16_t callbacks_heard() const { return heard_; }
    // Changes whenever some object's callbacks_heard() gains a callback, so that what was worked out from
    // them can be kept until then.
    static uint64_t listeners_epoch() { return listeners_epoch_; }

  private:
    friend class Engine;
    friend class Transform;
    friend class SceneLoader;
    friend class Component;
    friend class Behaviour;
    // Every component joins its object through this, whoever builds it.
    void adopt_component(std::unique_ptr<Component> c) {
        if (const Behaviour* b = as_behaviour(c.get())) hear(b->frame_callbacks());
        components_.push_back(std::move(c));
    }
    void hear(uint16_t callbacks) {
        if ((heard_ | callbacks) == heard_) return;
        heard_ |= callbacks;
        ++listeners_epoch_;
    }
    // The transform is made from `transform_type` (a registered Transform class); a plain one without it.
    GameObject(Engine& e, std::string name, const ClassInfo* transform_type);
    void attach(std::unique_ptr<Component> c, const ClassInfo* info);
    bool refresh_active_in_hierarchy() const;

    // What a walk over many objects reads of each (a frame's callbacks, a step's contacts) comes first, on
    // the fewest cache lines.
    Engine* engine_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // active_in_hierarchy() is asked every frame of every behaviour: its answer is kept until the hierarchy
    // changes.
    mutable uint64_t active_epoch_ = 0;
    static inline uint64_t hierarchy_epoch_ = 1;
    mutable bool active_cached_ = true;
    uint16_t heard_ = 0;
    static inline uint64_t listeners_epoch_ = 1;
    bool active_self_ = true;
    bool persistent_ = false;
    bool destroy_requested_ = false;
    bool hidden_ = false;
    bool listed_root_ = false;  // in the engine's scene or persistent roots
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
};

// ---- templates

template <class T, class... A>
T& GameObject::add_component(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    if constexpr (std::is_base_of_v<Behaviour, T>) c->set_frame_callbacks(Behaviour::frame_callbacks_of<T>());
    T& ref = *c;
    attach(std::move(c), nullptr);
    return ref;
}

template <class T>
T* GameObject::get_component() const {
    for (auto& c : components_)
        if (auto* t = component_cast<T>(c.get()); t && c->alive()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::get_components() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = component_cast<T>(c.get()); t && c->alive()) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::get_component_in_children(bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy()) return nullptr;
    if (auto* t = get_component<T>()) return t;
    for (Transform* child : transform_->children())
        if (auto* t = child->game_object().get_component_in_children<T>(include_inactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::get_components_in_children(bool include_inactive) const {
    std::vector<T*> out;
    if (!include_inactive && !active_in_hierarchy()) return out;
    for (auto* t : get_components<T>())
        out.push_back(t);
    for (Transform* child : transform_->children()) {
        auto sub = child->game_object().get_components_in_children<T>(include_inactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <class T>
T* GameObject::get_component_in_parent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (auto* c = t->game_object().get_component<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::get_component() const {
    return game_object_->get_component<T>();
}
template <class T>
T* Component::get_component_in_children(bool include_inactive) const {
    return game_object_->get_component_in_children<T>(include_inactive);
}
template <class T>
T* Component::get_component_in_parent() const {
    return game_object_->get_component_in_parent<T>();
}

}  // namespace engine
