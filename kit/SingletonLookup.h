#pragma once

#include "engine/Engine.h"
#include "engine/Ref.h"

namespace kit {

// The lazy lookup all singleton bases share: keep the stored object while it lives, otherwise take the first
// active object of type T in the loaded scenes (persistent ones included); empty when there is none.
template <class T>
engine::Ref<T> lookup_instance(engine::Ref<T>& slot) {
    if (!slot) slot.reset(engine::find_object_of_type<T>());
    return slot;
}

}  // namespace kit
