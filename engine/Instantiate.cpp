// Copies of objects (instantiate) and prefab instances.
#include <functional>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/SceneLoader.h"

namespace engine {

namespace {
// Starts at the most derived class and follows the base links, so inherited fields are copied too.
// A field without a copy function keeps the value the new component was created with.
void copy_fields(Component& to, const Component& from) {
    for (const ClassInfo* k = from.class_info(); k; k = k->base)
        for (auto& f : k->fields)
            if (f.copy) f.copy(to, from);
}
}  // namespace

GameObject* Engine::instantiate(const GameObject& original, Transform* parent) {
    return instantiate(original, original.transform().position(), original.transform().rotation(), parent);
}

// Works in two passes. The clone lambda builds the whole tree and records each original beside its
// copy; then the remap step turns references between originals into references between copies.
// Only then is the root attached or registered, placed and activated.
GameObject* Engine::instantiate(const GameObject& original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
    std::unordered_map<Object*, Object*> map;
    std::vector<std::pair<Component*, const Component*>> copies;
    bool ok = true;
    std::function<GameObject&(const GameObject&, Transform*)> clone = [&](const GameObject& src,
                                                                          Transform* into) -> GameObject& {
        const Transform& st = src.transform();
        GameObject& dst = new_object(src.name(), st.class_info_);
        dst.tag_ = src.tag_;
        dst.layer_ = src.layer_;
        dst.active_self_ = src.active_self_;
        GameObject::hierarchy_changed();
        map[const_cast<GameObject*>(&src)] = &dst;
        map[&src.transform()] = &dst.transform();
        Transform& dt = dst.transform();
        // Placed before it joins the parent, so a UI element's anchors keep its local position as it is.
        if (st.class_info_)
            copy_fields(dt, st);
        else
            log_error("Instantiate: Transform is not registered (engine::register_core_types); the copy of " +
                      src.name() + " is not placed like it");
        if (into) into->attach_child_raw(&dt);
        for (size_t i = 1; i < src.components_.size(); ++i) {
            const Component* sc = src.components_[i].get();
            // A dead component gets no copy and no map entry, so a reference to it keeps its old
            // target.
            if (!sc->alive()) continue;
            const ClassInfo* info = sc->class_info_;
            if (!info || !info->create) {
                log_error("Instantiate: " + src.name() +
                          " holds an unregistered component that cannot be copied");
                // The rest of the object is still copied; the flag only leads to the warning at
                // the end.
                ok = false;
                continue;
            }
            auto c = info->create();
            c->game_object_ = &dst;
            c->class_info_ = info;
            copy_fields(*c, *sc);
            if (auto* b = as_behaviour(c.get())) {
                // The cast holds because c was created from sc's own class info, so if one is a
                // behaviour, so is the other.
                b->enabled_ = static_cast<const Behaviour*>(sc)->enabled_;
                enlist(b);
            }
            // Recorded before the move below, after which c no longer holds the component.
            map[const_cast<Component*>(sc)] = c.get();
            copies.emplace_back(c.get(), sc);
            dst.adopt_component(std::move(c));
        }
        // Each child joins dt inside its own call, through the second argument.
        for (Transform* child : st.children())
            clone(child->game_object(), &dt);
        return dst;
    };
    GameObject& copy = clone(original, nullptr);
    copy.set_name(original.name() + "(Clone)");
    // A target outside the copied tree is not in the map, so original and copy share it.
    RemapFn remap = [&](Object* o) -> Object* {
        auto it = map.find(o);
        return it == map.end() ? o : it->second;
    };
    // Waits until the whole tree is cloned, because a component can refer to an object that is
    // cloned after it.
    for (auto& [c, sc] : copies)
        for (const ClassInfo* k = c->class_info_; k; k = k->base)
            for (auto& f : k->fields)
                f.remap(*c, remap);
    if (parent)
        parent->attach_child_raw(&copy.transform());
    else
        register_root(copy);
    copy.transform().set_position(position);
    copy.transform().set_rotation(rotation);
    if (!ok) log_warning("Instantiate: the copy of " + original.name() + " is missing components");
    // Comes last, so that activation finds the references remapped and the root in its place.
    if (copy.active_in_hierarchy()) activate_subtree(copy);
    return &copy;
}

GameObject* Engine::instantiate_prefab(std::string_view name, Transform* parent) {
    SceneLoader loader(*this);
    GameObject* o = loader.build_prefab(name, parent);
    if (!o) return nullptr;
    // With a parent, the loader has already been given it; only a parentless prefab is registered
    // as a root here.
    if (!parent) register_root(*o);
    if (o->active_in_hierarchy()) activate_subtree(*o);
    return o;
}

}  // namespace engine
