/*
 * Keeps one process-wide listener state, a volume and a pause, and passes both to the current
 * backend when either is set. Audio time is derived from the same state as unscaled engine time
 * less all time spent paused, so whatever measures against clock() freezes and resumes without
 * being touched itself.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/RunStatics.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

namespace {

struct ListenerState {
    float volume = 1;
    bool paused = false;
    double paused_since = 0;
    double paused_total = 0;
};

ListenerState& state() {
    static ListenerState s;
    static bool registered = (RunStatics::add("engine::AudioListener", [] { s = ListenerState{}; }), true);
    (void)registered;
    return s;
}

}  // namespace

float AudioListener::volume() {
    return state().volume;
}

void AudioListener::set_volume(float v) {
    state().volume = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
    AudioBackend::current().set_listener(state().volume, state().paused);
}

bool AudioListener::pause() {
    return state().paused;
}

void AudioListener::set_pause(bool paused) {
    ListenerState& s = state();
    // A repeated pause would move paused_since forward, and a repeated resume would add the same
    // span twice.
    if (s.paused == paused) return;
    double now = Engine::current().time().unscaled_time;
    if (paused)
        s.paused_since = now;
    else
        s.paused_total += now - s.paused_since;
    s.paused = paused;
    AudioBackend::current().set_listener(s.volume, s.paused);
}

double AudioListener::clock(const Engine& engine) {
    const ListenerState& s = state();
    double now = engine.time().unscaled_time;
    // Paused from 10 to 14, the clock reads 10 throughout and 16 at time 20.
    return now - s.paused_total - (s.paused ? now - s.paused_since : 0.0);
}

void AudioListener::register_type() {
    Registry::instance().add<AudioListener>("AudioListener");
}

}  // namespace engine
