/*
 * Runs blinks as a repeated call that starts a named sequence, which plays the steps a subclass
 * supplies. Closing has to end both the call and the sequence.
 */
#include "mother/frame/Blinker.h"

#include "engine/Reflection.h"

namespace Mother_Module {

void Blinker::Start() {
    invoke_repeating("eyeBlink", 0.5f, period());
}

void Blinker::eyeBlink() {
    start_sequence("Blink");
}

void Blinker::show(engine::Ref<engine::Image>& lid, bool on) {
    if (lid) lid->set_enabled(on);
}

engine::Sequence Blinker::Blink() {
    // Waits add up: steps waiting 0, 0.1 and 0.1 s switch at 0, 0.1 and 0.2 s. A zero wait
    // switches in the same frame.
    for (const Step& step : blink_steps()) {
        if (step.wait > 0) co_await engine::Wait{step.wait};
        show(this->*step.lid, step.on);
    }
}

void Blinker::closeEyes() {
    cancel_invoke("eyeBlink");
    // A blink already under way would otherwise go on switching lids after the eyes are closed.
    stop_sequence("Blink");
    show(eyeHalfClose, false);
    if (close_delay() > 0)
        start_sequence(close());
    else
        show(eyeFullClose, true);
}

engine::Sequence Blinker::close() {
    co_await engine::Wait{close_delay()};
    show(eyeFullClose, true);
}

void Blinker::resumeBlink() {
    invoke_repeating("eyeBlink", 0.5f, 3);
}

void Blinker::register_type() {
    engine::Registry::instance()
        .add<Blinker>("Mother_Module.Blinker")
        .method("eyeBlink", &Blinker::eyeBlink)
        .method("closeEyes", &Blinker::closeEyes)
        .method("resumeBlink", &Blinker::resumeBlink)
        .sequence("Blink", &Blinker::Blink);
}

}  // namespace Mother_Module
