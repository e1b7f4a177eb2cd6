#pragma once

#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

// Where a playing clip is, and which of its events a step of time passes.
class ClipPlayer {
  public:
    struct Step {
        bool finished = false;  // a non-looping clip reached its end in this step
        std::vector<AnimationEvent> events;
    };

    // From `time` seconds into the clip; an event exactly at that time fires on the next step.
    void start(float time = 0);
    // Advances by dt seconds of clip time (negative counts as 0). Events come in time order, once per pass.
    Step advance(const AnimationClip& clip, float dt);

    // Seconds since the start, not wrapped by loops.
    float time() const { return time_; }
    // Time over length: a looping clip counts up through 1, 2, ... as it repeats.
    float normalized_time(const AnimationClip& clip) const;

  private:
    float time_ = 0;
    bool from_inclusive_ = true;
    bool finished_ = false;
};

}  // namespace engine
