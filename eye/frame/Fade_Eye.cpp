#include "eye/frame/Fade_Eye.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "frame/Exit_HeartInjection.h"

namespace eye {

void Fade_Eye::Awake() {
    instance = this;
}

void Fade_Eye::on_start() {
    exit = engine::find_object_of_type<frame::Exit_HeartInjection>();
    set_alpha_now(0);
}

void Fade_Eye::before_fade_in_fade_out() {
    if (exit) exit->StopIEnum();
}

void Fade_Eye::after_fade_in_fade_out() {
    // The live popup, whichever scene made it: with none at all the back key stays as it is.
    if (engine::Ref<frame::Exit_HeartInjection> live = frame::Exit_HeartInjection::exit)
        start_sequence(reArmExit(live->exitDelay));
}

engine::Sequence Fade_Eye::reArmExit(float delay) {
    engine::log_info(frame::Exit_HeartInjection::stopAtLoading ? "True" : "False");
    co_await engine::Wait{delay};
    frame::Exit_HeartInjection::stopAtLoading = false;
    engine::log_info("After False");
}

void Fade_Eye::register_type() {
    engine::Registry::instance().add<Fade_Eye>("Fade_Eye").base<kit::SceneFade>();
}

}  // namespace eye
