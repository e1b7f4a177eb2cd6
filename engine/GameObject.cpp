/*
 * Implements how an object gains components, switches on and off, and passes messages by method
 * name. Components built here or by the header's template go through one attach step, which links
 * them to the object before the engine hears of them. Activity is the object's own flag combined
 * with its ancestors', cached until the hierarchy epoch moves on; a change in the combined answer
 * is what starts activation or deactivation of the subtree.
 */
#include "engine/GameObject.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/internal/World.h"

namespace engine {

GameObject::GameObject(Engine& e, std::string name, const ClassInfo* transform_type)
    : engine_(&e), name_(std::move(name)) {
    std::unique_ptr<Component> t;
    if (transform_type && transform_type->create) {
        t = transform_type->create();
        // A registered class that is not a Transform is dropped, and the plain one below takes its
        // place.
        if (!dynamic_cast<Transform*>(t.get())) t.reset();
    }
    if (!t) t = std::make_unique<Transform>();
    transform_ = static_cast<Transform*>(t.get());
    t->game_object_ = this;
    t->class_info_ = Registry::instance().find(std::type_index(typeid(*t)));
    // The transform bypasses attach(), so it is marked awake here and component_added() is not
    // called for it.
    t->awoken_ = true;
    adopt_component(std::move(t));
}

GameObject::~GameObject() = default;

// Asking the parent refreshes its cache too, so siblings asked later in the same epoch stop at the
// parent.
bool GameObject::refresh_active_in_hierarchy() const {
    const Transform* parent = transform_->parent();
    active_cached_ = active_self_ && (!parent || parent->game_object().active_in_hierarchy());
    active_epoch_ = hierarchy_epoch_;
    return active_cached_;
}

void GameObject::set_active(bool on) {
    if (active_self_ == on || !alive()) return;
    bool was = active_in_hierarchy();
    active_self_ = on;
    // Must come between the two queries: without the new epoch, the second would return the cached
    // old answer. Under an inactive parent both are false, so only the flag changes.
    hierarchy_changed();
    bool now = active_in_hierarchy();
    if (!was && now)
        internal::World::activate_subtree(*engine_, *this);
    else if (was && !now)
        internal::World::deactivate_subtree(*engine_, *this);
}

void GameObject::attach(std::unique_ptr<Component> c, const ClassInfo* info) {
    c->game_object_ = this;
    c->class_info_ = info ? info : Registry::instance().find(std::type_index(typeid(*c)));
    Component& ref = *c;
    adopt_component(std::move(c));
    // Comes last because waking the component may run its code, which needs its object and class
    // info in place.
    internal::World::component_added(*engine_, ref);
}

Component* GameObject::add_component(std::string_view type_name) {
    const ClassInfo* info = Registry::instance().find(type_name);
    if (!info || !info->create) {
        log_error("AddComponent: unknown component type \"" + std::string(type_name) + "\" on " + name_);
        return nullptr;
    }
    auto c = info->create();
    Component* raw = c.get();
    attach(std::move(c), info);
    return raw;
}

Component* GameObject::get_component(std::string_view type_name) const {
    const ClassInfo* wanted = Registry::instance().find(type_name);
    if (!wanted) return nullptr;
    for (auto& c : components_)
        if (c->alive() && c->class_info_ && c->class_info_->is_a(wanted)) return c.get();
    return nullptr;
}

void GameObject::send_message(std::string_view method, const Arg& arg, bool require_receiver) {
    if (!alive() || !active_in_hierarchy()) return;
    bool received = false;
    // Weak references are gathered first, since a called method may add components and reallocate
    // the list, or destroy ones still to be called.
    std::vector<Ref<Component>> targets;
    for (auto& c : components_)
        targets.emplace_back(c.get());
    for (auto& r : targets) {
        Component* c = r.get();
        if (!c || !c->has_method(method)) continue;
        // Set before the call, so a method that throws still counts as a receiver.
        received = true;
        engine_->guarded(c, "message", [&] { c->call(method, arg); });
    }
    if (!received && require_receiver)
        log_error("SendMessage " + std::string(method) + " has no receiver on " + name_ + "!");
}

void GameObject::broadcast_message(std::string_view method, const Arg& arg, bool require_receiver) {
    if (!alive() || !active_in_hierarchy()) return;
    send_message(method, arg, require_receiver);
    std::vector<Ref<GameObject>> kids;
    for (Transform* t : transform_->children())
        kids.emplace_back(&t->game_object());
    // Children never require a receiver: the demand is checked against this object alone, even if
    // a child handles the message.
    for (auto& k : kids)
        if (k) k->broadcast_message(method, arg, false);
}

}  // namespace engine
