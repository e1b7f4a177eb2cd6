/*
 * Gives the shared warning its alarm sound; the controller that play_alarm needs is looked up in
 * Awake, after the base class's own Awake.
 */
#include "heart/checkup/SP_Slowdown.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"

namespace heart {

void SP_Slowdown::Awake() {
    kit::SlowdownWarning::Awake();
    _sc = engine::find_object_of_type<SoundController>();
}

void SP_Slowdown::play_alarm() {
    _sc->PlayAlarm();
}

void SP_Slowdown::register_type() {
    engine::Registry::instance().add<SP_Slowdown>("SP_Slowdown").base<kit::SlowdownWarning>();
}

}  // namespace heart
