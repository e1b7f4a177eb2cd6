/*
 * Clears the start delay of the tray's position tween 2.171 s after Awake; the first slide must
 * have begun by then, because it still needs that delay.
 */
#include "mother/frame/trayInitializer.h"

#include "engine/Reflection.h"

namespace Mother_Module {

engine::Sequence trayInitializer::normalize() {
    co_await engine::Wait{2.171f};
    tweenPoisitonOfTray->delay = 0;
}

void trayInitializer::register_type() {
    engine::Registry::instance()
        .add<trayInitializer>("Mother_Module.trayInitializer")
        .field("tweenPoisitonOfTray", &trayInitializer::tweenPoisitonOfTray)
        .sequence("normalize", &trayInitializer::normalize);
}

}  // namespace Mother_Module
