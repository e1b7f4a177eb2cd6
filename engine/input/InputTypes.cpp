#include "engine/input/InputTypes.h"

#include "engine/Reflection.h"
#include "engine/RunStatics.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace engine {

void register_input_types() {
    auto& r = Registry::instance();
    RunStatics::add("engine.Screen", &Screen::reset);
    if (r.find("Camera")) return;
    r.add<Camera>("Camera")
        .field("orthographic", &Camera::orthographic)
        .field("orthographic_size", &Camera::orthographic_size)
        .field("field_of_view", &Camera::field_of_view)
        .field("near_clip_plane", &Camera::near_clip_plane)
        .field("far_clip_plane", &Camera::far_clip_plane)
        .field("depth", &Camera::depth)
        .field("culling_mask", &Camera::culling_mask)
        .field("background_color", &Camera::background_color);
}

}  // namespace engine
