/*
 * Turns a null child or parent into a thrown missing reference, so callers get a reference they
 * need not check.
 */
#include "heart/Lookup.h"

#include "engine/Transform.h"

namespace heart {

engine::GameObject& child(const engine::GameObject& go, int index) {
    if (engine::Transform* t = go.transform().get_child(index)) return t->game_object();
    engine::throw_missing_reference("child object");
}

engine::GameObject& parent(const engine::GameObject& go) {
    if (engine::Transform* t = go.transform().parent()) return t->game_object();
    engine::throw_missing_reference("parent object");
}

}  // namespace heart
