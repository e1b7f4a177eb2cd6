/*
 * Moves a playhead along a clip and collects the events each step crosses. The time is never
 * wrapped, so the loop count comes from dividing it by the length; once a clip has finished, only
 * start() gets it moving again.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A tiny looping clip under a long frame would otherwise repeat its events without bound.
constexpr long kMaxLoopsPerStep = 1000;
}  // namespace

void ClipPlayer::start(float time) {
    time_ = std::isfinite(time) ? std::max(0.0f, time) : 0.0f;
    from_inclusive_ = true;
    finished_ = false;
}

float ClipPlayer::normalized_time(const AnimationClip& clip) const {
    if (clip.length <= 0) return 1.0f;
    return time_ / clip.length;
}

ClipPlayer::Step ClipPlayer::advance(const AnimationClip& clip, float dt) {
    Step step;
    if (finished_) return step;
    // Written this way round so that NaN also counts as 0.
    if (!(dt > 0)) dt = 0;
    float from = time_;
    float to = time_ + dt;
    float len = clip.length;
    // Without a length all events fire together, once, on the first step.
    if (len <= 0) {
        if (from_inclusive_) step.events = clip.events;
        from_inclusive_ = false;
        if (!clip.loop) finished_ = step.finished = true;
        return step;
    }
    if (!clip.loop && to >= len) {
        to = len;
        finished_ = step.finished = true;
    }
    // Open at the start and closed at the end, so an event on the border of two steps fires once.
    auto passes = [&](float t) { return (t > from || (from_inclusive_ && t == from)) && t <= to; };
    if (!clip.events.empty()) {
        // With length 1 and an event at 0.5, a step from 0.8 to 2.6 covers cycles 0 to 2 and fires
        // at 1.5 and 2.5.
        long first = clip.loop ? static_cast<long>(std::floor(from / len)) : 0;
        long last = clip.loop ? static_cast<long>(std::floor(to / len)) : 0;
        last = std::min(last, first + kMaxLoopsPerStep);
        for (long cycle = first; cycle <= last; ++cycle)
            for (const AnimationEvent& e : clip.events) {
                float t = static_cast<float>(cycle) * len + std::min(e.time, len);
                if (passes(t)) step.events.push_back(e);
            }
    }
    time_ = to;
    from_inclusive_ = false;
    return step;
}

}  // namespace engine
