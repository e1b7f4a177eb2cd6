#pragma once

#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/MissingReference.h"

// The lookups the heart scenes rely on. A part the scene lacks reads as a missing reference, which the engine
// logs and survives, as the game's own lookups do.
namespace heart {

template <class T>
T& need(const engine::GameObject& go) {
    if (T* c = go.get_component<T>()) return *c;
    engine::throw_missing_reference(typeid(T).name());
}

engine::GameObject& child(const engine::GameObject& go, int index);
engine::GameObject& parent(const engine::GameObject& go);

}  // namespace heart
