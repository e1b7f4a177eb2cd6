#pragma once

#include "engine/GameObject.h"

namespace engine {

// Pointer events go only to enabled behaviours on active objects.
template <class H>
bool handles_pointer(Component* c) {
    if (!c || !c->alive() || !component_cast<H>(c)) return false;
    if (auto* b = as_behaviour(c)) return b->is_active_and_enabled();
    return c->game_object().active_in_hierarchy();
}

// The object on or above `o` with a component of type H that takes pointer events; null when none.
template <class H>
GameObject* pointer_handler_of(GameObject* o) {
    for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->game_object().components())
            if (handles_pointer<H>(c.get())) return &t->game_object();
    return nullptr;
}

}  // namespace engine
