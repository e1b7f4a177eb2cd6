#include "engine/CoreTypes.h"

#include "engine/Reflection.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void register_core_types() {
    auto& r = Registry::instance();
    if (!r.find("Transform")) {
        r.add<Transform>("Transform");
        r.add<RectTransform>("RectTransform").base<Transform>();
    }
    register_physics_types();
    register_input_types();
    register_ui_types();
}

}  // namespace engine
