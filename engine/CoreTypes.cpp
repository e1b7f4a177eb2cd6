/*
 * Fills the type registry with the engine's own component types, Transform first and then each
 * subsystem's group, so that code looking a type up by name, such as "RectTransform", can find it.
 */
#include "engine/CoreTypes.h"

#include "engine/Transform.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void register_core_types() {
    Transform::register_type();
    register_physics_types();
    register_input_types();
    register_ui_types();
    register_render_types();
    register_anim_types();
    register_audio_types();
    register_tween_types();
}

}  // namespace engine
