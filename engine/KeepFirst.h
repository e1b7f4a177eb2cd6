#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Ref.h"

namespace engine {

// What becomes of a later copy of an object that must exist once.
enum class Duplicate {
    DestroyObject,    // the copy's whole object goes
    RemoveComponent,  // only the component goes, disabled at once so that it never starts
};

// For an Awake: the first instance to wake takes `slot` and lives on across scene loads; a later one, as a
// scene that holds it is loaded again, is discarded as `duplicate` says. True for the instance kept.
template <class T>
bool keep_first(Ref<T>& slot, T& self, Duplicate duplicate) {
    if (slot && slot.get() != &self) {
        if (duplicate == Duplicate::DestroyObject) {
            destroy(&self.game_object());
        } else {
            self.set_enabled(false);
            destroy(&self);
        }
        return false;
    }
    slot = &self;
    dont_destroy_on_load(self.game_object());
    return true;
}

}  // namespace engine
