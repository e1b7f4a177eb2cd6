#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace kit {

// Shows or hides an object a scene may leave unset: a level whose scene lacks an optional part goes on
// without it.
inline void set_active(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->set_active(on);
}

}  // namespace kit
