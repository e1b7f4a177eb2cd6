/*
 * Stops the exit popup that on_start found before the screen darkens; a scene without one fades
 * all the same.
 */
#include "mother/frame/FadeAtSceneStart.h"

#include "engine/Reflection.h"

namespace Mother_Module {

void FadeAtSceneStart::before_fade_in() {
    if (exit) exit->StopIEnum();
}

void FadeAtSceneStart::register_type() {
    engine::Registry::instance()
        .add<FadeAtSceneStart>("Mother_Module.FadeAtSceneStart")
        .base<kit::SceneFade>();
}

}  // namespace Mother_Module
